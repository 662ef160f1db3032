#pragma once
// A channel row as the working, list and report databases store it, the text encodings of
// its fields (label, attributes, restricted zones), and the RF and IP entries of a TLX
// channel map packet that carry it, both directions.
#include "format/Text.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <vector>

namespace tavro {

struct ChannelRow {
    int Logical = 0;
    // RF channels
    int Physical = 0;
    int Major = 0;
    int Minor = 0;
    // IP channels
    QString Broadcast;
    QString IP_Addr;
    long Port_Addr = 0;
    long Prog_Num = 0;
    QString Src_Addr;
    // both
    QString label;     // as stored: trimmed text NUL-padded to 17 characters
    int logo_num = 255;
    QString logo_text;
    QString Attrib;
    QString RestrictZones;
};

inline constexpr int kLabelLength = 17;
inline constexpr int kNoIcon = 255;

// A label as stored: the text with blanks trimmed at both ends, NUL characters appended up
// to 17 characters. A longer text (which the label box never gives) is cut at 17.
QString Encode_Label(const QString& text);

// A stored label or icon text as shown: up to the first NUL, blanks trimmed.
QString Display_Text(const QString& stored);

// Whether a TV can show the character in a label: the printable characters of ISO-8859-1
// (blank to tilde, no-break space to y-diaeresis). Every byte of a label reaches the TLX
// file as one ISO-8859-1 byte, so nothing else may be typed.
bool Label_Char_Allowed(QChar c);
// Whether every character of a typed label may stand: one a TV can show, or one that the
// label read from the map (`stored`) already holds, so that a label from an older file can
// be edited without losing what it carries.
bool Label_Text_Allowed(const QString& text, const QString& stored = {});

struct Attributes {
    bool encrypted = false;
    bool osd = false;
    bool blankVideo = false;
    bool operator==(const Attributes&) const = default;
};
// "E", "O", "B" in this order, for the attributes set.
QString Encode_Attrib(const Attributes& a);
// The exact stored values only: any text that is not one of the eight encodings sets none.
Attributes Decode_Attrib(const QString& attrib);

using Zones = std::array<bool, 8>; // [i] = zone i + 1 restricted
// "" for no zone; otherwise eight tokens (the zone's digit or "_") joined by single blanks.
QString Encode_Zones(const Zones& zones);
// Every blank-separated token whose numeric value is 1..8 restricts that zone.
Zones Decode_Zones(const QString& restrictZones);

// The longest text of restricted zones taken: "1 2 3 4 5 6 7 8" has 15 characters, and room
// is left for extra blanks and leading zeros. A longer text is refused before it is read.
inline constexpr qsizetype kMaxZonesText = 64;

namespace tlx {

// Attributes: the text "E", "O", "EO", "B", "EB", "OB" or "EOB" as the top three bits of
// an entry's first byte; any other text is 0.
int Attrib_Value(const QString& attrib);
// A first byte below 32 reads as " ".
QString Attrib_Text(quint8 byte0);

// Zone mask: bit z-1 for each token of value 1 to 8.
quint8 Zone_Mask(const QString& restrictZones);
// "" for 0, otherwise eight tokens (digit or "_") separated by single spaces.
QString Zone_Text(quint8 mask);

// Channel entries. The writers take list rows and throw EncodeError for a value that does
// not fit; `label` is the stored label text, whole (NUL padding included).
QByteArray Encode_RF_Entry(const ChannelRow& row);
QByteArray Encode_IP_Entry(const ChannelRow& row, bool withSource);

// The readers take exactly one entry. `label` keeps the 0x00 padding (spaces trimmed);
// `logo_num` is the byte as stored; `logo_text` is left empty.
ChannelRow Decode_RF_Entry(QByteArrayView entry);
ChannelRow Decode_IP_Entry(QByteArrayView entry, bool withSource);

// Every whole entry of a channel map packet's data (of type 1, 2 or 10), each with its bytes;
// nothing for a packet of another type.
struct MapEntry {
    ChannelRow row;
    QByteArrayView bytes;
};
std::vector<MapEntry> Map_Entries(int type, QByteArrayView data);

} // namespace tlx

} // namespace tavro
