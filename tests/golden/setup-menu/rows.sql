-- TV Setup Menu entries only: a zone-less one and a zoned one, bytes kept as they are.
INSERT INTO Setup_Menu (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) VALUES (5, 42, 11, 0, 8, '1 2 3 255 0 128');
INSERT INTO Setup_Menu (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) VALUES (8, 94, 1, 2, 65, '0 0 0 17 34 51 200 201 202 203 204 205 206 207 208 209 210 211 212 213 214 215 216 217 218 219 220 221 222 223 224 225 226 227 228 229 230 231 232 233 234 235 236 237 238 239 240 241 242 243 244 245 246 247 248 249 250 251 252 253 254 255');
INSERT INTO Setup_Menu (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) VALUES (8, 94, 1, 0, 4, '9');
