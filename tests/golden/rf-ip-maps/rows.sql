-- RF and IP maps: attributes, restricted zones, labels (cut at 17, ISO-8859-1), icons,
-- UDP and RTP, with and without a source address; rows stored out of logical order.
INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, Attrib, RestrictZones) VALUES (515, 44, 515, 65535, 'Sports' || char(0,0,0,0,0,0,0,0,0,0,0), 255, '', 'EB', '1 _ 3 _ _ _ _ 8');
INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, Attrib, RestrictZones) VALUES (2, 3, 3, 1, 'News' || char(0,0,0,0,0,0,0,0,0,0,0,0,0), 17, '', 'E', '');
INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, Attrib, RestrictZones) VALUES (1023, 255, 0, 0, 'Très longue étiquette', 0, '', 'OB', '2 _ 4');
INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, Attrib, RestrictZones) VALUES (7, 12, 7, 2, ' Weather ' || char(0,0,0,0,0,0,0,0), 212, '', 'BE', '9 x 5');
INSERT INTO IP_Channel_Map (Logical, Broadcast, IP_Addr, Port_Addr, Prog_Num, label, logo_num, logo_text, Attrib, RestrictZones, Src_Addr) VALUES (101, 'RTP', '239.1.1.11', 65535, 300, 'Kids' || char(0,0,0,0,0,0,0,0,0,0,0,0,0), 40, '', 'O', '5', '10.0.0.1');
INSERT INTO IP_Channel_Map (Logical, Broadcast, IP_Addr, Port_Addr, Prog_Num, label, logo_num, logo_text, Attrib, RestrictZones, Src_Addr) VALUES (100, 'UDP', '239.1.1.10', 5000, 1, 'Films' || char(0,0,0,0,0,0,0,0,0,0,0,0), 12, '', '', '', '0.0.0.0');
INSERT INTO IP_Channel_Map (Logical, Broadcast, IP_Addr, Port_Addr, Prog_Num, label, logo_num, logo_text, Attrib, RestrictZones, Src_Addr) VALUES (640, 'UDP', '', 0, 65535, 'Radio Zürich' || char(0,0,0,0,0), 255, '', 'EOB', '1 2 3 4 5 6 7 8', '');
