#pragma once
// Channel-map rows as the working, list and report databases store them, and the text
// encodings of their fields.
#include "store/StoreUtils.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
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

// Every row of an RF-shaped (`RF_Channel_Map`, `RPT_RF_Map`) or IP-shaped
// (`IP_Channel_Map`, `RPT_IP_Map`) table, in ascending logical channel order.
std::vector<ChannelRow> Read_RF_Rows(const QString& dbPath, const QString& table = QStringLiteral("RF_Channel_Map"));
std::vector<ChannelRow> Read_IP_Rows(const QString& dbPath, const QString& table = QStringLiteral("IP_Channel_Map"));

// The row of one logical channel of a working map (`RF_Channel_Map`, `IP_Channel_Map`), or
// nothing.
std::optional<ChannelRow> Read_Channel(const QString& dbPath, MapKind kind, int logical);

// The text without the blanks at either end. Only blanks: a no-break space is one of the
// label characters a TV shows.
QString Trim_Blanks(const QString& text);

// A stored label or icon text as shown: up to the first NUL, blanks trimmed.
QString Display_Text(const QString& stored);

// The texts a row shows in a map list or a report line, one per column: the logical
// channel, then RF: `Physical`, `Major`, `Minor`; IP: `Broadcast`, `IP_Addr`, `Port_Addr`,
// `Prog_Num`, `Src_Addr`; then label, icon text, `Attrib` and `RestrictZones`.
QStringList Cell_Texts(MapKind kind, const ChannelRow& r);

// ---- field encodings ----

inline constexpr int kLabelLength = 17;
inline constexpr int kNoIcon = 255;

// A label as stored: the text with blanks trimmed at both ends, NUL characters appended up
// to 17 characters. A longer text (which the label box never gives) is cut at 17.
QString Encode_Label(const QString& text);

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

// The description part of an icon's display text ("12 - Marine Weather" gives
// "Marine Weather"): the text between the first hyphen and the next one (or the end),
// trimmed; empty without a hyphen.
QString Icon_Description(const QString& logoText);

// The numeric value of a typed text: leading blanks skipped, then the leading decimal
// digits; a text without leading digits counts as 0. Values too large for any field stay
// above every limit.
long long Numeric_Value(const QString& text);

} // namespace tavro
