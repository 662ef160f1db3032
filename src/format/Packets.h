#pragma once
// The frame of a TLX file: "TLX" followed by packets, back to back. Every packet is a type
// byte, a big-endian 16-bit data length L, L data bytes and a two-byte checksum of the data.
// The packet types, their data lengths and the profile header bytes (ChassisID, PTCNVRAMver
// and, for zoned types, Zone) are named here and nowhere else.
#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <vector>

namespace tavro::tlx {

// Packet types.
enum PacketType : int {
    kZeroMapped = 0, // Zero Mapped Channels marker
    kRFMap = 1,      // RF channel map
    kIPMap = 2,      // IP channel map without source addresses
    kIMProfile = 3,  // Installer Menu profile without zone
    kBonus = 4,      // bonus profile without zone
    kSetup = 5,      // TV Setup Menu without zone
    kIMZoned6 = 6,   // Installer Menu profile with zone (older chassis)
    kBonusZoned = 7, // bonus profile with zone
    kSetupZoned = 8, // TV Setup Menu with zone
    kWiFi = 9,       // Wi-Fi zone set (always with zone)
    kIPMapSrc = 10,  // IP channel map with source addresses
    kIMZoned11 = 11, // Installer Menu profile with zone
};

inline constexpr int kFrameBytes = 5;     // type, length (2), checksum (2)
inline constexpr int kRFEntryBytes = 26;
inline constexpr int kIPEntryBytes = 30;   // type 2
inline constexpr int kIPSrcEntryBytes = 34; // type 10
inline constexpr int kLabelBytes = 17;
inline constexpr int kProfileBytes = 128;  // MenuItemZero and items 1 to 127
inline constexpr int kMaxLogical = 1023;

// The whole file written for an empty configuration list.
QByteArray Zero_Mapped_Channels_File();

// Whether the packet's data carries a zone byte after ChassisID and PTCNVRAMver.
bool Has_Zone_Byte(int type);
// Data bytes in front of the payload: ChassisID, PTCNVRAMver and, for zoned types, Zone.
int Header_Bytes(int type);
// The data length L of a packet of `type` whose payload has `payloadBytes` bytes: an
// Installer Menu profile of type 3 has 130, of types 6 and 11 131.
int Data_Length(int type, qsizetype payloadBytes);

// Installer Menu profile types: 3, 6 and 11.
bool Is_Installer_Type(int type);
// The bonus packet type that goes with an Installer Menu type: 4 for type 3, otherwise 7.
int Bonus_Packet_Type(int installerType);

// The two checksum bytes of a packet's data, first byte in the high half.
quint16 Checksum(QByteArrayView data);

// A frame found while walking a file: where it starts, its type and data length, and
// whether its data and checksum lie inside the file.
struct Frame {
    qsizetype offset = 0;
    int type = 0;
    int length = 0;
    bool complete = false; // the whole frame (5 + L bytes) lies inside the file
    QByteArrayView data;   // the data bytes (empty when incomplete)
    bool checksumGood = false;
    // ChassisID, PTCNVRAMver and Zone of a profile packet, -1 where the packet has none.
    int chassis = -1;
    int version = -1;
    int zone = -1;
    QByteArrayView payload; // the data after the chassis, version and zone bytes
};

// Walks the packets from offset 3 while at least two bytes remain, as the readers do, and
// stops after `limit` frames or at the first incomplete one (which is included).
std::vector<Frame> Walk_Frames(QByteArrayView image, qsizetype limit = -1);

// The same walk, one frame at a time, without keeping them: `visit` returns whether to go on.
void For_Each_Frame(QByteArrayView image, const std::function<bool(const Frame&)>& visit);

// The first of `frames` of `type` whose chassis, version and zone are the given ones (-1:
// any), or nothing.
const Frame* Find_Frame(const std::vector<Frame>& frames, int type, int chassis = -1, int version = -1, int zone = -1);

} // namespace tavro::tlx
