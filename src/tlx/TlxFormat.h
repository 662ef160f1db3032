#pragma once
// The bytes of a TLX file: packet framing, checksums, channel entries, profile bytes,
// bonus category records and Wi-Fi entries, and the text forms the list database keeps
// for each packet. Pure functions; nothing here touches a database or a file.
//
// A file is "TLX" followed by packets, back to back. Every packet is a type byte, a
// big-endian 16-bit data length L, L data bytes and a two-byte checksum of the data.
#include "channelmap/ChannelMap.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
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

// The two checksum bytes of a packet's data, first byte in the high half.
quint16 Checksum(QByteArrayView data);

// Attributes: the text "E", "O", "EO", "B", "EB", "OB" or "EOB" as the top three bits of
// an entry's first byte; any other text is 0.
int Attrib_Value(const QString& attrib);
// A first byte below 32 reads as " ".
QString Attrib_Text(quint8 byte0);

// Zone mask: bit z-1 for each token of value 1 to 8.
quint8 Zone_Mask(const QString& restrictZones);
// "" for 0, otherwise eight tokens (digit or "_") separated by single spaces.
QString Zone_Text(quint8 mask);

// Raised when a list value cannot be written as the format requires. `reason` says
// which value and why, in a user's words.
struct EncodeError {
    QString reason;
};

// Channel entries. The writers take list rows and throw EncodeError for a value that does
// not fit; `label` is the stored label text, whole (NUL padding included).
QByteArray Encode_RF_Entry(const ChannelRow& row);
QByteArray Encode_IP_Entry(const ChannelRow& row, bool withSource);

// The readers take exactly one entry. `label` keeps the 0x00 padding (spaces trimmed);
// `logo_num` is the byte as stored; `logo_text` is left empty.
ChannelRow Decode_RF_Entry(QByteArrayView entry);
ChannelRow Decode_IP_Entry(QByteArrayView entry, bool withSource);

// ISO-8859-1 bytes of a text; throws EncodeError naming `what` when a character has no
// byte of its own.
QByteArray Latin1_Bytes(const QString& text, const QString& what);

// Profile and setup payloads: numbers 0 to 255 separated by single spaces.
QString Bytes_Text(QByteArrayView bytes);
QByteArray Text_Bytes(const QString& data);

// Bonus category records. The text form is, per record, CategoryID, N and the values,
// separated by single spaces; the category-8 domain name (from the third value on) and the
// category-9 text (every value) are one token of characters; a token "-n" is 256 - n.
QByteArray Encode_Bonus_Records(const QString& data);
QString Bonus_Records_Text(QByteArrayView records);
// The records without the record of `category` (header and values left out).
QByteArray Drop_Category(QByteArrayView records, int category);

struct CategoryRecord {
    qsizetype offset = 0; // of the CategoryID byte within the records
    int category = 0;
    int count = 0;        // N, the number of value bytes
    bool complete = true; // header and values lie within the records
    QByteArrayView values;
    // The values split into the numeric ones and the text that ends the record (the
    // category-8 domain name from the third value on, every value of category 9).
    QByteArrayView numbers;
    QByteArrayView text;
};
// Every record, walking N + 2 bytes at a time; the last may be incomplete.
std::vector<CategoryRecord> Category_Records(QByteArrayView records);

// The category of the first record that breaks the structure rules (category 1 with N other
// than 4, 2 with N other than 7, 5 with N other than 6, 7 with N other than 7, or a record
// that runs past the end of the records), or nothing when every record is well formed.
std::optional<int> Bad_Category(QByteArrayView records);

// Wi-Fi entries. The text form is, per entry, WiFiZone, n, SSID, Security and (when
// Security is not 0) Key, each token followed by one 0x00 character except the last.
QByteArray Encode_WiFi_Entries(const QString& data);
QString WiFi_Entries_Text(QByteArrayView entries);

struct WiFiEntry {
    int zone = 0;
    int length = 0; // n, as stored
    QByteArray ssid;
    int security = 0;
    QByteArray key;
    bool complete = true;
};
// Every entry; an entry that runs past the end is cut there and marked incomplete.
std::vector<WiFiEntry> WiFi_Entries(QByteArrayView entries);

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

// The first of `frames` of `type` whose chassis, version and zone are the given ones (-1:
// any), or nothing.
const Frame* Find_Frame(const std::vector<Frame>& frames, int type, int chassis = -1, int version = -1, int zone = -1);

} // namespace tavro::tlx
