-- report.mdb: scratch copies of the two channel maps that the printed reports read.

CREATE TABLE RPT_RF_Map (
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

CREATE TABLE RPT_IP_Map (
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
