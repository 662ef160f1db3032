#pragma once
// The frame of a TLX file: "TLX" followed by packets, back to back. Every packet is a type
// byte, a big-endian 16-bit data length L, L data bytes and a two-byte checksum of the data.
//
// The packet kinds are one table (Packet_Kind): per kind its header bytes (chassis, version
// and zone), its length rule, its entry size, what its data holds, the list-database table
// that keeps it, the contents item it makes and its place in a written file. Readers,
// checks, the dump, the importer, the words, the list and the writer ask the table, or
// switch over PacketType (or a field of the table) without a default, so that a kind added
// to PacketType is a compile error (-Werror=switch) until every place handles it.
#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace tavro::tlx {

// The packet kinds of the format, by their type byte.
enum class PacketType : quint8 {
    ZeroMapped = 0, // Zero Mapped Channels marker
    RFMap = 1,      // RF channel map
    IPMap = 2,      // IP channel map without source addresses
    IMProfile = 3,  // Installer Menu profile without zone
    Bonus = 4,      // bonus profile without zone
    Setup = 5,      // TV Setup Menu without zone
    IMZoned6 = 6,   // Installer Menu profile with zone (older chassis)
    BonusZoned = 7, // bonus profile with zone
    SetupZoned = 8, // TV Setup Menu with zone
    WiFi = 9,       // Wi-Fi zone set (always with zone)
    IPMapSrc = 10,  // IP channel map with source addresses
    IMZoned11 = 11, // Installer Menu profile with zone
};

constexpr int Type_Byte(PacketType t)
{
    return static_cast<int>(t);
}

// The type bytes, for code that builds or takes apart raw packets.
inline constexpr int kZeroMapped = Type_Byte(PacketType::ZeroMapped);
inline constexpr int kRFMap = Type_Byte(PacketType::RFMap);
inline constexpr int kIPMap = Type_Byte(PacketType::IPMap);
inline constexpr int kIMProfile = Type_Byte(PacketType::IMProfile);
inline constexpr int kBonus = Type_Byte(PacketType::Bonus);
inline constexpr int kSetup = Type_Byte(PacketType::Setup);
inline constexpr int kIMZoned6 = Type_Byte(PacketType::IMZoned6);
inline constexpr int kBonusZoned = Type_Byte(PacketType::BonusZoned);
inline constexpr int kSetupZoned = Type_Byte(PacketType::SetupZoned);
inline constexpr int kWiFi = Type_Byte(PacketType::WiFi);
inline constexpr int kIPMapSrc = Type_Byte(PacketType::IPMapSrc);
inline constexpr int kIMZoned11 = Type_Byte(PacketType::IMZoned11);

inline constexpr int kFrameBytes = 5;     // type, length (2), checksum (2)
inline constexpr int kRFEntryBytes = 26;
inline constexpr int kIPEntryBytes = 30;   // type 2
inline constexpr int kIPSrcEntryBytes = 34; // type 10
inline constexpr int kLabelBytes = 17;
inline constexpr int kProfileBytes = 128;  // MenuItemZero and items 1 to 127
inline constexpr int kMaxLogical = 1023;

// The rule a reader applies to a kind's data length L.
enum class LengthRule {
    Any,             // none
    EntryMultiple,   // a multiple of the entry size
    Profile,         // exactly the header and the 128 profile bytes
    ProfileUnlessOld // the same, but any length for a ChassisID below 83
};

// What a kind's data holds after its header.
enum class Payload { Marker, ChannelEntries, ProfileBytes, CategoryRecords, WiFiEntries, SetupBytes };

// The list-database tables, and their names in the same order (the order the list is cleared
// and checked in).
enum class ListTable { RF_Channel_Map, IP_Channel_Map, Installer_Menu, Bonus_Menu, Setup_Menu, WiFi_Zones };
inline constexpr std::initializer_list<const char*> kListTableNames = {"RF_Channel_Map", "IP_Channel_Map", "Installer_Menu",
                                                                       "Bonus_Menu",     "Setup_Menu",     "WiFi_Zones"};
constexpr const char* List_Table_Name(ListTable table)
{
    return kListTableNames.begin()[static_cast<int>(table)];
}
// Whether the table holds packet rows (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength,
// Data) rather than channel rows.
bool Is_Packet_Table(ListTable table);

// The item a kind makes in the contents view of a TLX file.
enum class ContentsKind {
    None,       // no item of its own (bonus and Wi-Fi packets go with their profile)
    ZeroMapped, // "Zero Mapped Channels"
    Map,        // "<entries> <itemText>"
    Profile,    // "Z<zone> IMS (...) <model>"
    Setup,      // "Z<zone> <itemText><model>"
};

struct PacketKind {
    bool known = false; // a kind of the format; the rest of the entry is then meaningless
    PacketType type = PacketType::ZeroMapped;
    bool chassis = false; // data begins with ChassisID and PTCNVRAMver
    bool zone = false;    // ... and Zone
    LengthRule length = LengthRule::Any;
    int entryBytes = 0; // the size of a channel entry (EntryMultiple)
    Payload payload = Payload::Marker;
    std::optional<ListTable> listTable; // where the list keeps it; none for the marker
    ContentsKind item = ContentsKind::None;
    const char* itemText = "";
    int writeOrder = 0; // its place in a written file (1 first; kinds of one list table share it); 0: none
};

// The entry of a kind.
PacketKind Packet_Kind(PacketType type);
// The entry of a type byte; not `known` for a byte the format does not define (12 to 255).
PacketKind Packet_Kind(int typeByte);

// The kinds a writer puts into a file, one per place in the written order (the kind that
// stands for the list table there): RF map, IP map (type 2, then 10), profiles, bonus
// values, Wi-Fi zones, TV Setup Menu entries.
std::vector<PacketType> Write_Order();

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
    int type = 0; // the type byte as it stands, also one the format does not define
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

// Whether a complete frame's data length keeps its kind's rule (and leaves room for its
// chassis, version and zone bytes). A type the format does not define has no rule.
bool Length_Accepted(const Frame& f);

// Walks the packets from offset 3 while at least two bytes remain, as the readers do, and
// stops after `limit` frames or at the first incomplete one (which is included).
std::vector<Frame> Walk_Frames(QByteArrayView image, qsizetype limit = -1);

// The same walk, one frame at a time, without keeping them: `visit` returns whether to go on.
void For_Each_Frame(QByteArrayView image, const std::function<bool(const Frame&)>& visit);

// The first of `frames` of `type` whose chassis, version and zone are the given ones (-1:
// any), or nothing.
const Frame* Find_Frame(const std::vector<Frame>& frames, int type, int chassis = -1, int version = -1, int zone = -1);

} // namespace tavro::tlx
