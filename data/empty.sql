-- empty.mdb: the blank working database.
-- Every start-up copies this file over tavro.mdb, and resetting the profile copies its
-- Install and Bonus rows back over the working rows. Maps, Wi-Fi zones and raw stay empty.

-- Channel maps: one row per logical channel, unique across the table.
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

-- Installer Menu items #1..#127. BoxName and the built-in frame title (Caption) are fixed
-- per item; InsVal Null means no profile is loaded. The chassis template fills the rest.
CREATE TABLE Install (
  MenuNum    INTEGER,
  InsVal     INTEGER,
  InsDefault INTEGER,
  Iactive    INTEGER,
  BoxName    TEXT,
  Caption    TEXT,
  OptDisable TEXT,
  OptCaption TEXT
);
CREATE UNIQUE INDEX Install_MenuNum ON Install (MenuNum);

-- Blank items: no value, default 0, inactive. Items with a control carry their built-in
-- frame title so that loading greys every such item until its chassis makes it active.
INSERT INTO Install (MenuNum, InsVal, InsDefault, Iactive, BoxName, Caption, OptDisable, OptCaption) VALUES
  (1, NULL, 0, 0, 'cboPM', '#1 Power Management', NULL, NULL),
  (2, NULL, 0, 0, 'optAC', '#2 AC ON', NULL, NULL),
  (3, NULL, 0, 0, 'optBand', '#3 Tuning Band', NULL, NULL),
  (4, NULL, 0, 0, 'cboStartChannel', '#4 Start Channel', NULL, NULL),
  (5, NULL, 0, 0, 'optChLock', '#5 Channel Lock', NULL, NULL),
  (6, NULL, 0, 0, NULL, NULL, NULL, NULL),  -- carries the high parts of #4 and #104
  (7, NULL, 0, 0, 'sldStartVol', '#7 Start Volume', NULL, NULL),
  (8, NULL, 0, 0, 'sldMinVol', '#8 Minimum Volume', NULL, NULL),
  (9, NULL, 0, 0, 'sldMaxVol', '#9 Maximum Volume', NULL, NULL),
  (10, NULL, 0, 0, 'optMuteDis', '#10 Mute Disable', NULL, NULL),
  (11, NULL, 0, 0, 'optKeyDefeat', '#11 Key Defeat', NULL, NULL),
  (12, NULL, 0, 0, NULL, '#12 IR Banks', NULL, NULL),  -- shown but never loaded or stored
  (13, NULL, 0, 0, 'optScanMode', '#13 Scan Mode', NULL, NULL),
  (14, NULL, 0, 0, 'optStChInSm', '#14 Start CH, Scan Mode', NULL, NULL),
  (15, NULL, 0, 0, 'optSleep', '#15 Sleep Timer', NULL, NULL),
  (16, NULL, 0, 0, 'optOnOff', '#16 On/Off Timer', NULL, NULL),
  (17, NULL, 0, 0, 'optAlarm', '#17 Alarm', NULL, NULL),
  (18, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (19, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (20, NULL, 0, 0, 'optIR', '#20 IR Control', NULL, NULL),
  (21, NULL, 0, 0, 'optVchip', '#21 V- Chip', NULL, NULL),
  (22, NULL, 0, 0, 'cboMaxHours', '#22 V-Chip Hours', NULL, NULL),
  (23, NULL, 0, 0, 'optCC', '#23 Closed Caption', NULL, NULL),
  (24, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (25, NULL, 0, 0, NULL, '#25 Function Preview', NULL, NULL),  -- shown but never loaded or stored
  (26, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (27, NULL, 0, 0, 'optHosp', '#27 Hospital Mode', NULL, NULL),
  (28, NULL, 0, 0, 'optChOverride', '#28 Channel Override', NULL, NULL),
  (29, NULL, 0, 0, NULL, '#29 Old OCV', NULL, NULL),  -- shown but never loaded or stored
  (30, NULL, 0, 0, NULL, '#30 OCV Ack Mask', NULL, NULL),  -- shown but never loaded or stored
  (31, NULL, 0, 0, NULL, '#31 MPI Poll Rate', NULL, NULL),  -- shown but never loaded or stored
  (32, NULL, 0, 0, NULL, '#32 MPI Timing', NULL, NULL),  -- shown but never loaded or stored
  (33, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (34, NULL, 0, 0, 'optCamPort', '#34 AV2/CAM Port', NULL, NULL),
  (35, NULL, 0, 0, 'optCOMPPort', '#35 DVI/HDMI 1', NULL, NULL),
  (36, NULL, 0, 0, 'optFrntSVideo', '#36 Front S-Video', NULL, NULL),
  (37, NULL, 0, 0, 'optHDMI4', '#37 HDMI 4', NULL, NULL),
  (38, NULL, 0, 0, 'optComp1', '#38 Component 1', NULL, NULL),
  (39, NULL, 0, 0, 'optRearAux', '#39 AV1 Rear Aux', NULL, NULL),
  (40, NULL, 0, 0, 'optAutoCAM', '#40 Auto CAM Port', NULL, NULL),
  (41, NULL, 0, 0, 'optDORIVA', '#41 DORIVA', NULL, NULL),
  (42, NULL, 0, 0, 'chkAutoInputs', '#42 Auto Input Sensing', NULL, NULL),
  (43, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (44, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (45, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (46, NULL, 0, 0, 'optStAuxSrce', '#46 Starting Aux Source', NULL, NULL),
  (47, NULL, 0, 0, NULL, '#47 Aux Status', NULL, NULL),  -- shown but never loaded or stored
  (48, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (49, NULL, 0, 0, 'cboDisAudioMenu', '#49 Disable Audio Menu', NULL, NULL),
  (50, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (51, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (52, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (53, NULL, 0, 0, NULL, '#53 Channel/Time Display', NULL, NULL),  -- shown but never loaded or stored
  (54, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (55, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (56, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (57, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (58, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (59, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (60, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (61, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (62, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (63, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (64, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (65, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (66, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (67, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (68, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (69, NULL, 0, 0, NULL, '#69 Channel/Time Color', NULL, NULL),  -- shown but never loaded or stored
  (70, NULL, 0, 0, NULL, '#70 CH/T Foreground Color', NULL, NULL),  -- shown but never loaded or stored
  (71, NULL, 0, 0, NULL, '#71 CH/T Background Color', NULL, NULL),  -- shown but never loaded or stored
  (72, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (73, NULL, 0, 0, 'optChNA', '#73 Channel N/A', NULL, NULL),
  (74, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (75, NULL, 0, 0, NULL, '#75 MPI Revert', NULL, NULL),  -- shown but never loaded or stored
  (76, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (77, NULL, 0, 0, 'lstQuick', '#77 Quick Shutoff', NULL, NULL),
  (78, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (79, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (80, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (81, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (82, NULL, 0, 0, NULL, '#82 Checksum', NULL, NULL),  -- shown but never loaded or stored
  (83, NULL, 0, 0, NULL, '#83 Handshake Time ', NULL, NULL),  -- shown but never loaded or stored
  (84, NULL, 0, 0, 'optVchipPerm', '#84 V-Chip Permanent', NULL, NULL),
  (85, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (86, NULL, 0, 0, 'cboVideoMuteTime', '#86 Video Mute Time', NULL, NULL),
  (87, NULL, 0, 0, 'optRearRGB', '#87 RGB 1', NULL, NULL),
  (88, NULL, 0, 0, 'optNoiseMute', '#88 Noise Mute', NULL, NULL),
  (89, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (90, NULL, 0, 0, 'optKeyLock', '#90 Key Lock', NULL, NULL),
  (91, NULL, 0, 0, 'optComp2', '#91 Component 2', NULL, NULL),
  (92, NULL, 0, 0, 'optRGB2', '#92 RGB 2 ', NULL, NULL),
  (93, NULL, 0, 0, 'optRJP', '#93 Remote Jack Pack', NULL, NULL),
  (94, NULL, 0, 0, 'optSAP', '#94 SAP Menu', NULL, NULL),
  (95, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (96, NULL, 0, 0, 'lstAspRatio', '#96 Default Aspect Ratio', NULL, NULL),
  (97, NULL, 0, 0, 'optAudioOut', '#97 Audio Output', NULL, NULL),
  (98, NULL, 0, 0, 'optVantix', '#98 Vantix', NULL, NULL),
  (99, NULL, 0, 0, 'cboBacklight', '#99 Back Lighting', NULL, NULL),
  (100, NULL, 0, 0, 'optVideoInterface', '#100 Video Interface', NULL, NULL),
  (101, NULL, 0, 0, 'chkIRFeedback', '#101 IR Feedback', NULL, NULL),
  (102, NULL, 0, 0, NULL, '#102 ATSC Tuning Band', NULL, NULL),  -- shown but never loaded or stored
  (103, NULL, 0, 0, 'optATSCMode', '#103 ATSC Mode', NULL, NULL),
  (104, NULL, 0, 0, 'cboATSCMinor', '#104 Start Ch Minor ', NULL, NULL),
  (105, NULL, 0, 0, 'optFormat', '#105 Output Format', NULL, NULL),
  (106, NULL, 0, 0, 'optAspLock', '#106 Aspect Ratio Lock', NULL, NULL),
  (107, NULL, 0, 0, 'optBanner', '#107 Banner Mode', NULL, NULL),
  (108, NULL, 0, 0, 'optPComm', '#108 Panel Comm', NULL, NULL),
  (109, NULL, 0, 0, 'optPHandshake', '#109 Panel Handshake', NULL, NULL),
  (110, NULL, 0, 0, 'cboPDelay', '#110 Panel Delay', NULL, NULL),
  (111, NULL, 0, 0, 'sldPpreVol', '#111 Panel Preset Volume', NULL, NULL),
  (112, NULL, 0, 0, 'sldPStartVol', '#112 Panel Start Volume', NULL, NULL),
  (113, NULL, 0, 0, 'optPanelType', '#113 Panel Type', NULL, NULL),
  (114, NULL, 0, 0, 'sldPMinVol', '#114 Panel Minimum Volume', NULL, NULL),
  (115, NULL, 0, 0, 'sldPMaxVol', '#115 Panel Maximum Volume', NULL, NULL),
  (116, NULL, 0, 0, 'optVideoMute', '#116 Video Mute', NULL, NULL),
  (117, NULL, 0, 0, NULL, NULL, NULL, NULL),
  (118, NULL, 0, 0, 'chkPwrSave', '#118 Power Savings', NULL, NULL),
  (119, NULL, 0, 0, 'cboDataChannel', '#119 Data Channel', NULL, NULL),
  (120, NULL, 0, 0, 'sldPsdoPwrOff', '#120 Pseudo Power Off', NULL, NULL),
  (121, NULL, 0, 0, 'cboRFWakeHr', 'Vantix RF Wake for Update', NULL, NULL),
  (122, NULL, 0, 0, 'cboRFWakeMin', NULL, NULL, NULL),  -- shown in the frame of #121
  (123, NULL, 0, 0, NULL, NULL, NULL, NULL),  -- value carried in transfers only
  (124, NULL, 0, 0, NULL, NULL, NULL, NULL),  -- value carried in transfers only
  (125, NULL, 0, 0, NULL, NULL, NULL, NULL),  -- value carried in transfers only
  (126, NULL, 0, 0, NULL, NULL, NULL, NULL),  -- value carried in transfers only
  (127, NULL, 0, 0, NULL, NULL, NULL, NULL);  -- value carried in transfers only

-- Bonus values by (CategoryID, CateNum). FrameNum is set on the first row of each editor frame
-- (and on every pre-loaded app row, each of which is checked on its own); a Null FrameNum means
-- the row belongs to the frame of the nearest preceding row. objName names the control.
CREATE TABLE Bonus (
  CategoryID    INTEGER,
  CateNum       INTEGER,
  FrameNum      INTEGER,
  objName       TEXT,
  Caption       TEXT,
  CateVal       INTEGER,
  CateDefault   INTEGER,
  CateActive    INTEGER,
  ValidCategory INTEGER,
  OptDisable    TEXT,
  OptCaption    TEXT,
  CateTxt       TEXT
);
CREATE UNIQUE INDEX Bonus_Category ON Bonus (CategoryID, CateNum);

-- Category 1: wake-up and offsets, oldest generation (frames 1-4).
INSERT INTO Bonus (CategoryID, CateNum, FrameNum, objName, Caption, CateVal, CateDefault, CateActive, ValidCategory, OptDisable, OptCaption, CateTxt) VALUES
  (1, 1, 1, 'optWakeFrame', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- Wake On LAN: wake-up frame + 16 x magic packet
  (1, 2, 2, 'sldAudioOffset', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- Audio PTS offset (signed)
  (1, 3, 3, 'sldVideoOffset', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- Video PTS offset (signed)
  (1, 4, 4, 'sldPCROffset', NULL, 0, 0, 0, 0, NULL, NULL, NULL);  -- PCR offset (signed)

-- Category 2: Vantix server address and port (frames 6, 7).
INSERT INTO Bonus (CategoryID, CateNum, FrameNum, objName, Caption, CateVal, CateDefault, CateActive, ValidCategory, OptDisable, OptCaption, CateTxt) VALUES
  (2, 1, NULL, NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- 1 = data does not come over IP (follows item #119); no control
  (2, 2, 6, 'txtVantixIPaddr0', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- Vantix server address byte 1
  (2, 3, NULL, 'txtVantixIPaddr1', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- byte 2
  (2, 4, NULL, 'txtVantixIPaddr2', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- byte 3
  (2, 5, NULL, 'txtVantixIPaddr3', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- byte 4
  (2, 6, 7, 'txtVantixPortNum', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- Vantix port high byte
  (2, 7, NULL, NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL);  -- Vantix port low byte (shown with the high byte)

-- Category 3: Start IP Channel (frame 8). Rows 10..13 have no value until a chassis from 94 up
-- gives them a default, so older profiles carry nine values.
INSERT INTO Bonus (CategoryID, CateNum, FrameNum, objName, Caption, CateVal, CateDefault, CateActive, ValidCategory, OptDisable, OptCaption, CateTxt) VALUES
  (3, 1, 8, 'txtSTIPaddr0', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- Start IP channel address byte 1
  (3, 2, NULL, 'txtSTIPaddr1', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- byte 2
  (3, 3, NULL, 'txtSTIPaddr2', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- byte 3
  (3, 4, NULL, 'txtSTIPaddr3', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- byte 4
  (3, 5, NULL, 'txtSTPortAddr', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- port high byte
  (3, 6, NULL, NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- port low byte
  (3, 7, NULL, 'txtSTProgNum', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- program number high byte
  (3, 8, NULL, NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- program number low byte
  (3, 9, NULL, 'cboSTIPType', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- stream type: 0 UDP, 1 RTP
  (3, 10, NULL, 'txtSrcSTIPaddr0', NULL, NULL, NULL, 0, 0, NULL, NULL, NULL),  -- source address byte 1 (chassis 94 and up)
  (3, 11, NULL, 'txtSrcSTIPaddr1', NULL, NULL, NULL, 0, 0, NULL, NULL, NULL),  -- source address byte 2
  (3, 12, NULL, 'txtSrcSTIPaddr2', NULL, NULL, NULL, 0, 0, NULL, NULL, NULL),  -- source address byte 3
  (3, 13, NULL, 'txtSrcSTIPaddr3', NULL, NULL, NULL, 0, 0, NULL, NULL, NULL);  -- source address byte 4

-- Category 5: wake-up, offsets, IGMP and Media Share, middle generation (frames 1-4, 9, 10).
INSERT INTO Bonus (CategoryID, CateNum, FrameNum, objName, Caption, CateVal, CateDefault, CateActive, ValidCategory, OptDisable, OptCaption, CateTxt) VALUES
  (5, 1, 1, 'optWakeFrame', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- Wake On LAN
  (5, 2, 2, 'sldAudioOffset', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- Audio PTS offset
  (5, 3, 3, 'sldVideoOffset', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- Video PTS offset
  (5, 4, 4, 'sldPCROffset', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- PCR offset
  (5, 5, 9, 'optIGMPver', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- IGMP version (2 or 3)
  (5, 6, 10, 'cboMediaShare', NULL, 0, 0, 0, 0, NULL, NULL, NULL);  -- Media Share bits

-- Category 6: pre-loaded apps (frame 11), one row per app; the chassis names them in OptCaption.
INSERT INTO Bonus (CategoryID, CateNum, FrameNum, objName, Caption, CateVal, CateDefault, CateActive, ValidCategory, OptDisable, OptCaption, CateTxt) VALUES
  (6, 1, 11, 'lstPreloadApps', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- pre-loaded app 1
  (6, 2, 11, 'lstPreloadApps', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- pre-loaded app 2
  (6, 3, 11, 'lstPreloadApps', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- pre-loaded app 3
  (6, 4, 11, 'lstPreloadApps', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- pre-loaded app 4
  (6, 5, 11, 'lstPreloadApps', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- pre-loaded app 5
  (6, 6, 11, 'lstPreloadApps', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- pre-loaded app 6
  (6, 7, 11, 'lstPreloadApps', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- pre-loaded app 7
  (6, 8, 11, 'lstPreloadApps', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- pre-loaded app 8
  (6, 9, 11, 'lstPreloadApps', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- pre-loaded app 9
  (6, 10, 11, 'lstPreloadApps', NULL, 0, 0, 0, 0, NULL, NULL, NULL);  -- pre-loaded app 10

-- Category 7: Wake On Wi-Fi plus the category-5 settings, newest generation (frames 12, 1-4, 9, 10).
INSERT INTO Bonus (CategoryID, CateNum, FrameNum, objName, Caption, CateVal, CateDefault, CateActive, ValidCategory, OptDisable, OptCaption, CateTxt) VALUES
  (7, 1, 12, 'optWiFiMagicPacket', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- Wake On Wi-Fi
  (7, 2, 1, 'optWakeFrame', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- Wake On LAN
  (7, 3, 2, 'sldAudioOffset', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- Audio PTS offset
  (7, 4, 3, 'sldVideoOffset', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- Video PTS offset
  (7, 5, 4, 'sldPCROffset', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- PCR offset
  (7, 6, 9, 'optIGMPver', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- IGMP version
  (7, 7, 10, 'cboMediaShare', NULL, 0, 0, 0, 0, NULL, NULL, NULL);  -- Media Share bits

-- Category 8: server port and domain name, sent instead of category 2 in domain-name mode (frames 7, 13).
INSERT INTO Bonus (CategoryID, CateNum, FrameNum, objName, Caption, CateVal, CateDefault, CateActive, ValidCategory, OptDisable, OptCaption, CateTxt) VALUES
  (8, 1, 7, 'txtVantixPortNum', NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- Vantix port high byte
  (8, 2, NULL, NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL),  -- Vantix port low byte
  (8, 3, 13, 'txtVantixDomainName', NULL, 0, 0, 0, 0, NULL, NULL, 'Type_DNS_Entry');  -- Vantix server domain name (CateTxt)

-- Category 9: one text value, kept and passed on but not shown in the editor.
INSERT INTO Bonus (CategoryID, CateNum, FrameNum, objName, Caption, CateVal, CateDefault, CateActive, ValidCategory, OptDisable, OptCaption, CateTxt) VALUES
  (9, 1, NULL, NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL);  -- text value carried in transfers only; no control

-- Wi-Fi zone set of the profile: one row per zone 1..100.
CREATE TABLE WiFi (
  WiFiZone INTEGER,
  SSID     TEXT,
  Security INTEGER,
  Key      TEXT
);
CREATE UNIQUE INDEX WiFi_WiFiZone ON WiFi (WiFiZone);

-- Chassis identification of a profile inside a project file; in the working database it is
-- only ever emptied. Project layouts are told apart by its column count, which is 38 here.
CREATE TABLE raw (
  Command      INTEGER,
  page         INTEGER,
  Data0        INTEGER,
  Data1        INTEGER,
  Data2        INTEGER,
  Data3        INTEGER,
  Data4        INTEGER,
  Data5        INTEGER,
  Data6        INTEGER,
  Data7        INTEGER,
  Data8        INTEGER,
  Data9        INTEGER,
  Data10       INTEGER,
  Data11       INTEGER,
  Data12       INTEGER,
  Data13       INTEGER,
  Data14       INTEGER,
  Data15       INTEGER,
  Data16       INTEGER,
  Data17       INTEGER,
  Data18       INTEGER,
  Data19       INTEGER,
  Data20       INTEGER,
  Data21       INTEGER,
  Data22       INTEGER,
  Data23       INTEGER,
  Data24       INTEGER,
  Data25       INTEGER,
  Data26       INTEGER,
  Data27       INTEGER,
  Data28       INTEGER,
  Data29       INTEGER,
  Data30       INTEGER,
  Data31       INTEGER,
  MenuItemZero INTEGER,
  ChassisID    INTEGER,
  PTCNVRAMver  INTEGER,
  Reserved     INTEGER
);
