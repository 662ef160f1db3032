/*
 * Converts channel map rows between their list form and the fixed-size RF and IP entry bytes,
 * along with the attribute, zone and label text rules both forms share. The encoders check each
 * field's range and throw through fail, while the decoders read whatever bytes they are given.
 * Byte 0 of every entry holds both the attribute bits (32, 64 and 128) and the high bits of the
 * logical channel, so putLogical and decodeCommon must stay in step with Attrib_Value and
 * Attrib_Text. Map_Entries applies the decoders to a whole packet, choosing RF or IP and the entry
 * size from Packet_Kind.
 */
#include "format/ChannelFields.h"

#include "format/Packets.h"
#include "format/Tokens.h"

#include <QStringList>

namespace tavro {

QString Encode_Label(const QString& text)
{
    // The result is always exactly kLabelLength characters: cut when longer, padded with NUL
    // characters when shorter. Display_Text undoes the padding.
    QString label = Trim_Blanks(text).left(kLabelLength);
    label.append(QString(kLabelLength - label.size(), QChar(0)));
    return label;
}

QString Display_Text(const QString& stored)
{
    const qsizetype nul = stored.indexOf(QChar(0));
    return Trim_Blanks(nul < 0 ? stored : stored.left(nul));
}

bool Label_Char_Allowed(QChar c)
{
    const char16_t u = c.unicode();
    // Allows printable ASCII and the printable upper half of Latin-1; control characters are
    // refused.
    return (u >= 0x20 && u <= 0x7E) || (u >= 0xA0 && u <= 0xFF);
}

bool Label_Text_Allowed(const QString& text, const QString& stored)
{
    // A character outside that set passes only when the stored label already holds it, so an edit
    // can keep what the label came with.
    for (QChar c : text)
        if (!Label_Char_Allowed(c) && !stored.contains(c))
            return false;
    return true;
}

QString Encode_Attrib(const Attributes& a)
{
    QString s;
    if (a.encrypted)
        s += QLatin1Char('E');
    if (a.osd)
        s += QLatin1Char('O');
    if (a.blankVideo)
        s += QLatin1Char('B');
    return s;
}

Attributes Decode_Attrib(const QString& attrib)
{
    // Only the exact E, O, B order that Encode_Attrib writes is recognised: "EO" decodes, while
    // "OE" or any unknown text gives no attributes.
    for (int bits = 1; bits < 8; ++bits) {
        const Attributes a{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
        if (attrib == Encode_Attrib(a))
            return a;
    }
    return {};
}

QString Encode_Zones(const Zones& zones)
{
    bool any = false;
    QStringList tokens;
    // For example, zones 1 and 3 give "1 _ 3 _ _ _ _ _". No zone at all gives an empty text rather
    // than eight underscores.
    for (int z = 1; z <= 8; ++z) {
        const bool on = zones[static_cast<size_t>(z - 1)];
        any = any || on;
        tokens << (on ? QString::number(z) : QStringLiteral("_"));
    }
    return any ? tokens.join(QLatin1Char(' ')) : QString();
}

Zones Decode_Zones(const QString& restrictZones)
{
    Zones zones{};
    // Read token by token without copies: a text of any length costs no more than itself.
    for (const QStringView token : QStringView(restrictZones).tokenize(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const long long z = Numeric_Value(token.toString());
        // A token whose value is not 1 to 8 leaves the zones unchanged.
        if (z >= 1 && z <= 8)
            zones[static_cast<size_t>(z - 1)] = true;
    }
    return zones;
}

namespace tlx {

using detail::byteAt;
using detail::digits;
using detail::fail;

namespace {

void checkRange(long long v, long long hi, const QString& what)
{
    if (v < 0 || v > hi)
        fail(QStringLiteral("%1 %2 is outside 0 to %3").arg(what).arg(v).arg(hi));
}

// The zones' byte of a row; a text longer than any list of zones is refused unread.
quint8 zoneByte(const QString& restrictZones)
{
    // The length is checked before Zone_Mask tokenizes the text.
    if (restrictZones.size() > kMaxZonesText)
        fail(QStringLiteral("the restricted zones' text has %1 characters, more than any list of zones (at most %2)")
                 .arg(restrictZones.size())
                 .arg(kMaxZonesText));
    return Zone_Mask(restrictZones);
}

void put16(QByteArray& out, qsizetype at, long long v)
{
    // Writes the high byte first; get16 reads it back in the same order.
    out[at] = static_cast<char>((v >> 8) & 0xFF);
    out[at + 1] = static_cast<char>(v & 0xFF);
}

int get16(QByteArrayView v, qsizetype at)
{
    return byteAt(v, at) << 8 | byteAt(v, at + 1);
}

// A dotted address as four bytes; "" stands for 0.0.0.0.
QByteArray addressBytes(const QString& text, const QString& what)
{
    if (text.isEmpty())
        return QByteArray(4, '\0');
    const QStringList parts = text.split(QLatin1Char('.'));
    QByteArray out;
    for (const QString& p : parts) {
        const auto v = digits(p);
        // Fails on any part that is not digits or is above 255, and whenever the text does not
        // split into exactly four parts.
        if (!v || *v > 255 || parts.size() != 4)
            fail(QStringLiteral("%1 \"%2\" is not four numbers from 0 to 255 joined by \".\"").arg(what, text));
        out.append(static_cast<char>(*v));
    }
    return out;
}

QString addressText(QByteArrayView v)
{
    return QStringLiteral("%1.%2.%3.%4").arg(byteAt(v, 0)).arg(byteAt(v, 1)).arg(byteAt(v, 2)).arg(byteAt(v, 3));
}

// Attribute bits and logical channel high bits (byte 0) and low byte (byte 1).
void putLogical(QByteArray& out, const ChannelRow& row)
{
    checkRange(row.Logical, kMaxLogical, QStringLiteral("the logical channel"));
    // For example, Logical 700 with "E" gives byte 0 = 2 + 32 = 34 and byte 1 = 188. decodeCommon
    // reads this back as (34 & 3) << 8 | 188 = 700, and Attrib_Text(34) gives "E".
    out[0] = static_cast<char>(((row.Logical / 256) & 0xFF) + Attrib_Value(row.Attrib));
    out[1] = static_cast<char>(row.Logical & 0xFF);
}

void putLabel(QByteArray& out, qsizetype at, const QString& label)
{
    // Bytes past the label's length stay 0 from the zeroed entry.
    const QByteArray bytes = Latin1_Bytes(Trim_Blanks(label).left(kLabelBytes), QStringLiteral("the label"));
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[at + i] = bytes[i];
}

QString labelText(QByteArrayView v)
{
    return Trim_Blanks(QString::fromLatin1(v.data(), v.size()));
}

void decodeCommon(ChannelRow& r, QByteArrayView e, qsizetype labelAt)
{
    r.Attrib = Attrib_Text(byteAt(e, 0));
    // Only the two low bits of byte 0 belong to the channel number; bits 5 to 7 are the
    // attributes.
    r.Logical = (byteAt(e, 0) & 0x03) << 8 | byteAt(e, 1);
    r.label = labelText(e.sliced(labelAt, kLabelBytes));
    r.logo_num = byteAt(e, labelAt + kLabelBytes);
    r.RestrictZones = Zone_Text(byteAt(e, labelAt + kLabelBytes + 1));
}

} // namespace

int Attrib_Value(const QString& attrib)
{
    const Attributes a = Decode_Attrib(attrib);
    return (a.encrypted ? 32 : 0) + (a.osd ? 64 : 0) + (a.blankVideo ? 128 : 0);
}

QString Attrib_Text(quint8 byte0)
{
    // When no attribute bit is set, the result is a single space, not the empty text Encode_Attrib
    // would give.
    if (byte0 < 32)
        return QStringLiteral(" ");
    return Encode_Attrib({(byte0 & 32) != 0, (byte0 & 64) != 0, (byte0 & 128) != 0});
}

quint8 Zone_Mask(const QString& restrictZones)
{
    const Zones zones = Decode_Zones(restrictZones);
    quint8 mask = 0;
    for (size_t i = 0; i < zones.size(); ++i) {
        if (zones[i])
            mask |= static_cast<quint8>(1u << i);
    }
    return mask;
}

QString Zone_Text(quint8 mask)
{
    Zones zones{};
    for (size_t i = 0; i < zones.size(); ++i)
        zones[i] = (mask & (1u << i)) != 0;
    return Encode_Zones(zones);
}

QByteArray Encode_RF_Entry(const ChannelRow& row)
{
    // Layout: bytes 0-1 logical channel and attributes, 2 physical, 3-4 major, 5-6 minor, 7 onward
    // the label, 24 icon, 25 zones. Bytes not filled stay 0.
    QByteArray e(kRFEntryBytes, '\0');
    putLogical(e, row);
    checkRange(row.Physical, 255, QStringLiteral("the physical channel"));
    e[2] = static_cast<char>(row.Physical);
    checkRange(row.Major, 65535, QStringLiteral("the major number"));
    put16(e, 3, row.Major);
    checkRange(row.Minor, 65535, QStringLiteral("the minor number"));
    put16(e, 5, row.Minor);
    putLabel(e, 7, row.label);
    checkRange(row.logo_num, 255, QStringLiteral("the icon number"));
    e[24] = static_cast<char>(row.logo_num);
    e[25] = static_cast<char>(zoneByte(row.RestrictZones));
    return e;
}

QByteArray Encode_IP_Entry(const ChannelRow& row, bool withSource)
{
    // Layout: bytes 0-1 logical channel and attributes, 2-5 address, 6-7 port, 8-9 program, 10
    // broadcast, 11 onward the label, 28 icon, 29 zones, and 30-33 source in the longer form.
    QByteArray e(withSource ? kIPSrcEntryBytes : kIPEntryBytes, '\0');
    putLogical(e, row);
    e.replace(2, 4, addressBytes(row.IP_Addr, QStringLiteral("the IP address")));
    checkRange(row.Port_Addr, 65535, QStringLiteral("the port"));
    put16(e, 6, row.Port_Addr);
    checkRange(row.Prog_Num, 65535, QStringLiteral("the program number"));
    put16(e, 8, row.Prog_Num);
    // Any Broadcast other than "RTP" is written as 0, which decodes as "UDP".
    e[10] = row.Broadcast == QLatin1String("RTP") ? 1 : 0;
    putLabel(e, 11, row.label);
    checkRange(row.logo_num, 255, QStringLiteral("the icon number"));
    e[28] = static_cast<char>(row.logo_num);
    e[29] = static_cast<char>(zoneByte(row.RestrictZones));
    if (withSource)
        e.replace(30, 4, addressBytes(row.Src_Addr, QStringLiteral("the source address")));
    return e;
}

ChannelRow Decode_RF_Entry(QByteArrayView e)
{
    ChannelRow r;
    decodeCommon(r, e, 7);
    r.Physical = byteAt(e, 2);
    r.Major = get16(e, 3);
    r.Minor = get16(e, 5);
    return r;
}

ChannelRow Decode_IP_Entry(QByteArrayView e, bool withSource)
{
    ChannelRow r;
    decodeCommon(r, e, 11);
    r.IP_Addr = addressText(e.sliced(2, 4));
    r.Port_Addr = get16(e, 6);
    r.Prog_Num = get16(e, 8);
    const quint8 b = byteAt(e, 10);
    // A byte other than 0 or 1 gives an empty Broadcast.
    r.Broadcast = b == 0 ? QStringLiteral("UDP") : (b == 1 ? QStringLiteral("RTP") : QString());
    // An entry without a source still reports one, as 0.0.0.0.
    r.Src_Addr = withSource ? addressText(e.sliced(30, 4)) : QStringLiteral("0.0.0.0");
    return r;
}

std::vector<MapEntry> Map_Entries(int type, QByteArrayView data)
{
    std::vector<MapEntry> out;
    const PacketKind kind = Packet_Kind(type);
    // Unknown packet types, and packets that do not carry channel entries, give no entries.
    if (!kind.known || kind.payload != Payload::ChannelEntries)
        return out;
    const bool ip = kind.listTable == ListTable::IP_Channel_Map;
    // The entry size alone tells the IP form with a source from the one without.
    const bool withSource = kind.entryBytes == kIPSrcEntryBytes;
    // Only whole entries are read; trailing bytes shorter than an entry are ignored.
    for (qsizetype at = 0; at + kind.entryBytes <= data.size(); at += kind.entryBytes) {
        const QByteArrayView e = data.sliced(at, kind.entryBytes);
        out.push_back({ip ? Decode_IP_Entry(e, withSource) : Decode_RF_Entry(e), e});
    }
    return out;
}

} // namespace tlx

} // namespace tavro
