-- TLX.mdb: the configuration list, one row per channel or per TLX packet. Emptied at start-up.

-- The channel maps of the list.
CREATE TABLE RF_Channel_Map (
  Logical       INTEGER,
  Physical      INTEGER,
  Major         INTEGER,
  Minor         INTEGER,
  label         TEXT,
  logo_num      INTEGER,
  logo_text     TEXT,
  Attrib        TEXT,
  RestrictZones TEXT
);
CREATE UNIQUE INDEX RF_Channel_Map_Logical ON RF_Channel_Map (Logical);

CREATE TABLE IP_Channel_Map (
  Logical       INTEGER,
  Broadcast     TEXT,
  IP_Addr       TEXT,
  Port_Addr     INTEGER,
  Prog_Num      INTEGER,
  label         TEXT,
  logo_num      INTEGER,
  logo_text     TEXT,
  Attrib        TEXT,
  RestrictZones TEXT,
  Src_Addr      TEXT
);
CREATE UNIQUE INDEX IP_Channel_Map_Logical ON IP_Channel_Map (Logical);

-- Packet rows: Data is the packet payload as text (numbers separated by blanks; Wi-Fi zone
-- tokens separated by NUL characters). One row per chassis, NVRAM version and zone.
CREATE TABLE Installer_Menu (
  PacketType  INTEGER,
  ChassisID   INTEGER,
  PTCNVRAMver INTEGER,
  Zone        INTEGER,
  DataLength  INTEGER,
  Data        TEXT
);
CREATE UNIQUE INDEX Installer_Menu_ChassisWithZone ON Installer_Menu (ChassisID, PTCNVRAMver, Zone);

CREATE TABLE Bonus_Menu (
  PacketType  INTEGER,
  ChassisID   INTEGER,
  PTCNVRAMver INTEGER,
  Zone        INTEGER,
  DataLength  INTEGER,
  Data        TEXT
);
CREATE UNIQUE INDEX Bonus_Menu_ChassisWithZone ON Bonus_Menu (ChassisID, PTCNVRAMver, Zone);

CREATE TABLE Setup_Menu (
  PacketType  INTEGER,
  ChassisID   INTEGER,
  PTCNVRAMver INTEGER,
  Zone        INTEGER,
  DataLength  INTEGER,
  Data        TEXT
);
CREATE UNIQUE INDEX Setup_Menu_ChassisWithZone ON Setup_Menu (ChassisID, PTCNVRAMver, Zone);

CREATE TABLE WiFi_Zones (
  PacketType  INTEGER,
  ChassisID   INTEGER,
  PTCNVRAMver INTEGER,
  Zone        INTEGER,
  DataLength  INTEGER,
  Data        TEXT
);
CREATE UNIQUE INDEX WiFi_Zones_ChassisWithZone ON WiFi_Zones (ChassisID, PTCNVRAMver, Zone);
