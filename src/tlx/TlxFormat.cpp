/*
 * Encodes list rows and text forms into TLX packet bytes and decodes bytes back into them.
 * Encoders throw EncodeError through fail() at the first value that does not fit, so a caller gets
 * either a whole result or a reason. Decoders never throw: they read what is present and mark
 * records, entries and frames incomplete where the bytes run out. Profile, setup and bonus data
 * use space-separated numbers as text, and Wi-Fi uses tokens separated by 0x00. Walk_Frames
 * returns frames whose data and payload views point into the image, so the image must outlive
 * them.
 */
#include "tlx/TlxFormat.h"

#include "channelmap/ChannelMap.h"
#include "configlist/ListRowText.h"

#include <QStringList>

namespace tavro::tlx {

namespace {

quint8 byteAt(QByteArrayView v, qsizetype i)
{
    return static_cast<quint8>(v[i]);
}

[[noreturn]] void fail(const QString& reason)
{
    throw EncodeError{reason};
}

// A whole decimal number made of digits only, or nothing.
std::optional<long long> digits(QStringView t)
{
    // Up to 12 digits keeps the value far inside long long. A sign, a blank or empty text gives
    // nothing, and every caller then fails with its own message.
    if (t.isEmpty() || t.size() > 12)
        return std::nullopt;
    long long v = 0;
    for (QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

quint8 byteToken(QStringView t)
{
    const auto v = digits(t);
    // For example, "255" gives 255, while "256" and "-1" fail.
    if (!v || *v > 255)
        fail(QStringLiteral("the value \"%1\" is not a number from 0 to 255").arg(t.toString()));
    return static_cast<quint8>(*v);
}

// A bonus value: a number 0 to 255, or "-n" (n 1 to 255) stored as 256 - n.
quint8 bonusToken(QStringView t)
{
    // For example, "-3" stores 253 and "-0" fails; a token without the sign is read as a plain
    // byte.
    if (t.startsWith(QLatin1Char('-'))) {
        const auto n = digits(t.mid(1));
        if (!n || *n < 1 || *n > 255)
            fail(QStringLiteral("the value \"%1\" does not fit in one byte").arg(t.toString()));
        return static_cast<quint8>(256 - *n);
    }
    return byteToken(t);
}

void checkRange(long long v, long long hi, const QString& what)
{
    if (v < 0 || v > hi)
        fail(QStringLiteral("%1 %2 is outside 0 to %3").arg(what).arg(v).arg(hi));
}

void put16(QByteArray& out, qsizetype at, long long v)
{
    // Big-endian: 1000 is written as 0x03 then 0xE8.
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
    // For example, logical 600 with encrypted and OSD set gives 600 / 256 = 2, plus 32 + 64, so
    // byte 0 is 98 and byte 1 is 600 & 0xFF = 88. Only the low two bits of byte 0 belong to the
    // channel, since 1023 is the largest allowed.
    out[0] = static_cast<char>(((row.Logical / 256) & 0xFF) + Attrib_Value(row.Attrib));
    out[1] = static_cast<char>(row.Logical & 0xFF);
}

void putLabel(QByteArray& out, qsizetype at, const QString& label)
{
    // Blanks are trimmed before the label is cut to 17 characters. A shorter label leaves the rest
    // of the field as 0x00 from the zero-filled entry.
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
    // This is the inverse of putLogical: (98 & 3) << 8 | 88 gives 600 again.
    r.Logical = (byteAt(e, 0) & 0x03) << 8 | byteAt(e, 1);
    // Label, icon and zone mask follow one another from labelAt (7 for RF, 11 for IP), so the icon
    // is at labelAt + 17 and the mask one byte after it.
    r.label = labelText(e.sliced(labelAt, kLabelBytes));
    r.logo_num = byteAt(e, labelAt + kLabelBytes);
    r.RestrictZones = Zone_Text(byteAt(e, labelAt + kLabelBytes + 1));
}

QStringList spaceTokens(const QString& data)
{
    const QString t = Trim_Blanks(data);
    if (t.isEmpty())
        return {};
    return t.split(QLatin1Char(' '));
}

} // namespace

QByteArray Zero_Mapped_Channels_File()
{
    return QByteArray("TLX\x00\x00\x01\x00\xFF\xFF", 9);
}

bool Has_Zone_Byte(int type)
{
    return type == kIMZoned6 || type == kBonusZoned || type == kSetupZoned || type == kWiFi || type == kIMZoned11;
}

int Header_Bytes(int type)
{
    // Zoned types carry chassis, version and zone bytes; types 3, 4 and 5 carry only chassis and
    // version; channel maps and the marker have no header.
    if (Has_Zone_Byte(type))
        return 3;
    if (type == kIMProfile || type == kBonus || type == kSetup)
        return 2;
    return 0;
}

quint16 Checksum(QByteArrayView data)
{
    quint32 sum = 0;
    for (char c : data)
        sum += static_cast<quint8>(c);
    // For example, data bytes 1 and 2 sum to 3; first is ~0 & 0xFF = 0xFF and second is ~3 & 0xFF
    // = 0xFC, giving 0xFFFC. Bits of the sum above 16 are dropped.
    const quint32 first = ~(sum >> 8) & 0xFF;
    const quint32 second = ~sum & 0xFF;
    return static_cast<quint16>(first << 8 | second);
}

int Attrib_Value(const QString& attrib)
{
    const Attributes a = Decode_Attrib(attrib);
    return (a.encrypted ? 32 : 0) + (a.osd ? 64 : 0) + (a.blankVideo ? 128 : 0);
}

QString Attrib_Text(quint8 byte0)
{
    // Below 32, none of the three attribute bits is set.
    if (byte0 < 32)
        return QStringLiteral(" ");
    return Encode_Attrib({(byte0 & 32) != 0, (byte0 & 64) != 0, (byte0 & 128) != 0});
}

quint8 Zone_Mask(const QString& restrictZones)
{
    const Zones zones = Decode_Zones(restrictZones);
    quint8 mask = 0;
    // Zone index i sets bit i, so zones 1 and 3 give the mask 0b101 = 5.
    for (size_t i = 0; i < zones.size(); ++i) {
        if (zones[i])
            mask |= static_cast<quint8>(1u << i);
    }
    return mask;
}

QString Zone_Text(quint8 mask)
{
    Zones zones{};
    // This is the inverse of Zone_Mask; mask bits beyond the zone count are ignored.
    for (size_t i = 0; i < zones.size(); ++i)
        zones[i] = (mask & (1u << i)) != 0;
    return Encode_Zones(zones);
}

QByteArray Latin1_Bytes(const QString& text, const QString& what)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        // Only code points up to 0xFF have a Latin-1 byte, so an accented e passes while a euro
        // sign fails.
        if (c.unicode() > 0xFF)
            fail(QStringLiteral("%1 \"%2\" holds the character \"%3\", which a TLX file cannot carry").arg(what, text, QString(c)));
        out.append(static_cast<char>(c.unicode()));
    }
    return out;
}

QByteArray Encode_RF_Entry(const ChannelRow& row)
{
    // The entry starts zero-filled. Layout: logical 0-1, physical 2, major 3-4, minor 5-6, label
    // 7-23, icon 24, zones 25.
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
    e[25] = static_cast<char>(Zone_Mask(row.RestrictZones));
    return e;
}

QByteArray Encode_IP_Entry(const ChannelRow& row, bool withSource)
{
    // Layout: logical 0-1, address 2-5, port 6-7, program 8-9, broadcast 10, label 11-27, icon 28,
    // zones 29, and the source address 30-33 only in the 34-byte form.
    QByteArray e(withSource ? kIPSrcEntryBytes : kIPEntryBytes, '\0');
    putLogical(e, row);
    e.replace(2, 4, addressBytes(row.IP_Addr, QStringLiteral("the IP address")));
    checkRange(row.Port_Addr, 65535, QStringLiteral("the port"));
    put16(e, 6, row.Port_Addr);
    checkRange(row.Prog_Num, 65535, QStringLiteral("the program number"));
    put16(e, 8, row.Prog_Num);
    // Only the exact text RTP gives 1; UDP and any other text give 0.
    e[10] = row.Broadcast == QLatin1String("RTP") ? 1 : 0;
    putLabel(e, 11, row.label);
    checkRange(row.logo_num, 255, QStringLiteral("the icon number"));
    e[28] = static_cast<char>(row.logo_num);
    e[29] = static_cast<char>(Zone_Mask(row.RestrictZones));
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
    // Bytes other than 0 and 1 give an empty text.
    r.Broadcast = b == 0 ? QStringLiteral("UDP") : (b == 1 ? QStringLiteral("RTP") : QString());
    r.Src_Addr = withSource ? addressText(e.sliced(30, 4)) : QStringLiteral("0.0.0.0");
    return r;
}

QString Bytes_Text(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size() * 4);
    // For example, bytes 0, 12, 255 give "0 12 255", which Text_Bytes reads back into the same
    // bytes.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i)
            out += QLatin1Char(' ');
        out += QString::number(byteAt(bytes, i));
    }
    return out;
}

QByteArray Text_Bytes(const QString& data)
{
    QByteArray out;
    for (const QString& t : spaceTokens(data))
        out.append(static_cast<char>(byteToken(t)));
    return out;
}

QByteArray Encode_Bonus_Records(const QString& data)
{
    const QStringList tokens = spaceTokens(data);
    QByteArray out;
    qsizetype p = 0;
    // Each record is a category, a count, then values until count bytes are used. For example, "5
    // 2 1 -1" gives the bytes 5, 2, 1, 255.
    while (p < tokens.size()) {
        const quint8 category = byteToken(tokens[p]);
        if (p + 1 >= tokens.size())
            fail(QStringLiteral("the record of category %1 has no value count").arg(category));
        const quint8 count = byteToken(tokens[p + 1]);
        out.append(static_cast<char>(category));
        out.append(static_cast<char>(count));
        p += 2;
        int used = 0;
        // k counts tokens within the record. The token at the category's text position is written
        // as characters and uses one count per character; every other token uses one byte.
        for (int k = 1; used < count; ++k) {
            if (p >= tokens.size())
                fail(QStringLiteral("category %1 has fewer values than its count %2").arg(category).arg(count));
            const QString& t = tokens[p++];
            if (k == Bonus_Text_Position(category)) {
                const QByteArray text = Latin1_Bytes(t, QStringLiteral("the text of category %1").arg(category));
                out.append(text);
                used += static_cast<int>(text.size());
            } else {
                out.append(static_cast<char>(bonusToken(t)));
                ++used;
            }
        }
        // A text token longer than the remaining count overshoots and fails here; a count of 0
        // takes no tokens at all.
        if (used > count)
            fail(QStringLiteral("category %1 holds more bytes than its count %2").arg(category).arg(count));
    }
    return out;
}

std::vector<CategoryRecord> Category_Records(QByteArrayView records)
{
    std::vector<CategoryRecord> out;
    qsizetype p = 0;
    while (p < records.size()) {
        CategoryRecord r;
        r.offset = p;
        r.category = byteAt(records, p);
        // Only the category byte remains, so the record has no count and is marked incomplete.
        if (p + 1 >= records.size()) {
            r.complete = false;
            out.push_back(r);
            break;
        }
        r.count = byteAt(records, p + 1);
        const qsizetype available = records.size() - (p + 2);
        // For example, count 6 with only 4 bytes left: complete is false and values takes the 4
        // bytes, yet p still moves on by 8, past the end, which ends the walk.
        r.complete = r.count <= available;
        r.values = records.sliced(p + 2, std::min<qsizetype>(r.count, available));
        const int textAt = Bonus_Text_Position(r.category);
        // With text position t, the first t - 1 values are numbers and the rest is text; a
        // position of 0 means every value is a number. For example, t = 3 with 5 values gives 2
        // numbers and 3 text bytes.
        r.numbers = r.values.first(textAt ? std::min<qsizetype>(textAt - 1, r.values.size()) : r.values.size());
        r.text = r.values.sliced(r.numbers.size());
        out.push_back(r);
        p += 2 + r.count;
    }
    return out;
}

std::optional<int> Bad_Category(QByteArrayView records)
{
    for (const CategoryRecord& r : Category_Records(records)) {
        // Fixed counts are checked only for categories 1, 2, 5 and 7; any other category is
        // checked only for running past the end.
        const int needed = r.category == 1 ? 4 : r.category == 2 ? 7 : r.category == 5 ? 6 : r.category == 7 ? 7 : -1;
        if (!r.complete || (needed >= 0 && r.count != needed))
            return r.category;
    }
    return std::nullopt;
}

QString Bonus_Records_Text(QByteArrayView records)
{
    QStringList tokens;
    for (const CategoryRecord& r : Category_Records(records)) {
        tokens << QString::number(r.category);
        // A record without its count byte writes just its category, as the last token.
        if (r.offset + 1 >= records.size())
            break;
        tokens << QString::number(r.count);
        for (char c : r.numbers)
            tokens << QString::number(static_cast<quint8>(c));
        if (!r.text.isEmpty())
            tokens << QString::fromLatin1(r.text.data(), r.text.size());
    }
    return tokens.join(QLatin1Char(' '));
}

QByteArray Drop_Category(QByteArrayView records, int category)
{
    QByteArray out;
    for (const CategoryRecord& r : Category_Records(records)) {
        if (r.category == category)
            continue;
        // A record that runs past the end is copied only up to the end of the records.
        const qsizetype end = std::min<qsizetype>(r.offset + 2 + r.count, records.size());
        out.append(records.sliced(r.offset, end - r.offset));
    }
    return out;
}

QByteArray Encode_WiFi_Entries(const QString& data)
{
    QByteArray out;
    if (data.isEmpty())
        return out;
    // Tokens are split on 0x00 characters; empty data yields no entries.
    const QStringList tokens = data.split(QChar(0));
    qsizetype p = 0;
    while (p < tokens.size()) {
        // Zone, length, SSID and security must all be present; a key token is needed only when
        // security is not 0.
        if (p + 3 >= tokens.size())
            fail(QStringLiteral("a Wi-Fi zone entry is incomplete"));
        const quint8 zone = byteToken(tokens[p]);
        const quint8 length = byteToken(tokens[p + 1]);
        const QByteArray ssid = Latin1_Bytes(tokens[p + 2], QStringLiteral("the SSID"));
        const quint8 security = byteToken(tokens[p + 3]);
        p += 4;
        QByteArray key;
        if (security != 0) {
            if (p >= tokens.size())
                fail(QStringLiteral("Wi-Fi zone %1 has no key").arg(zone));
            key = Latin1_Bytes(tokens[p++], QStringLiteral("the key"));
        }
        // The length covers the SSID's closing 0x00, the security byte and the key's closing 0x00.
        // For example, SSID "home" with key "pass1234" needs 4 + 8 + 3 = 15, making a 17-byte
        // entry with the zone and length bytes.
        if (length != ssid.size() + key.size() + 3)
            fail(QStringLiteral("Wi-Fi zone %1 gives the entry length %2, but its SSID and key need %3")
                     .arg(zone)
                     .arg(length)
                     .arg(ssid.size() + key.size() + 3));
        out.append(static_cast<char>(zone));
        out.append(static_cast<char>(length));
        out.append(ssid);
        out.append('\0');
        out.append(static_cast<char>(security));
        out.append(key);
        out.append('\0');
    }
    return out;
}

std::vector<WiFiEntry> WiFi_Entries(QByteArrayView entries)
{
    std::vector<WiFiEntry> out;
    qsizetype p = 0;
    while (p < entries.size()) {
        WiFiEntry e;
        e.zone = byteAt(entries, p);
        if (p + 1 >= entries.size()) {
            e.complete = false;
            out.push_back(e);
            break;
        }
        e.length = byteAt(entries, p + 1);
        // end is where the next entry starts. It comes from the stored length, even when that runs
        // past the data.
        const qsizetype end = p + 2 + e.length;
        e.complete = end <= entries.size();
        const QByteArrayView body = entries.sliced(p + 2, std::min(end, entries.size()) - (p + 2));
        // The first 0x00 ends the SSID, and the security byte follows it.
        const qsizetype nul = body.indexOf('\0');
        e.ssid = (nul < 0 ? body : body.first(nul)).toByteArray();
        if (nul >= 0 && nul + 1 < body.size()) {
            e.security = byteAt(body, nul + 1);
            // The key runs to the entry's closing 0x00.
            const QByteArrayView rest = body.sliced(nul + 2);
            // The last byte of the body is taken as the key's closing 0x00 and dropped, so an
            // entry whose last byte is the security byte gets an empty key.
            e.key = (rest.isEmpty() ? rest : rest.first(rest.size() - 1)).toByteArray();
        } else {
            // With no 0x00, or no byte after it, there is no security byte, so the entry counts as
            // incomplete.
            e.complete = false;
        }
        out.push_back(e);
        p = end;
    }
    return out;
}

QString WiFi_Entries_Text(QByteArrayView entries)
{
    QStringList tokens;
    for (const WiFiEntry& e : WiFi_Entries(entries)) {
        tokens << QString::number(e.zone) << QString::number(e.length) << QString::fromLatin1(e.ssid)
               << QString::number(e.security);
        // A key token is written only when security is not 0, which is what Encode_WiFi_Entries
        // expects.
        if (e.security != 0)
            tokens << QString::fromLatin1(e.key);
    }
    return tokens.join(QChar(0));
}

std::vector<Frame> Walk_Frames(QByteArrayView image, qsizetype limit)
{
    std::vector<Frame> out;
    // Offset 3 skips the "TLX" magic, and the loop needs at least the type byte and one more byte.
    qsizetype off = 3;
    while (off < image.size() - 1 && (limit < 0 || static_cast<qsizetype>(out.size()) < limit)) {
        Frame f;
        f.offset = off;
        f.type = byteAt(image, off);
        // A type byte with fewer than two length bytes after it gets length -1 and is marked
        // incomplete.
        if (off + 3 > image.size()) {
            f.length = -1;
            out.push_back(f);
            break;
        }
        f.length = get16(image, off + 1);
        // A frame needs 5 + L bytes: the type, two length bytes, L data bytes and two checksum
        // bytes.
        f.complete = off + kFrameBytes + f.length <= image.size();
        if (!f.complete) {
            out.push_back(f);
            break;
        }
        f.data = image.sliced(off + 3, f.length);
        // The stored checksum is compared with one computed over the data bytes only.
        f.checksumGood = get16(image, off + 3 + f.length) == Checksum(f.data);
        const int header = Header_Bytes(f.type);
        if (header > 0) {
            if (f.length > 0)
                f.chassis = byteAt(f.data, 0);
            if (f.length > 1)
                f.version = byteAt(f.data, 1);
            if (header == 3 && f.length > 2)
                f.zone = byteAt(f.data, 2);
            // When the data is shorter than the header, the header takes every byte and the
            // payload is empty. Types with no header leave the payload empty and all three fields
            // at -1.
            f.payload = f.data.sliced(std::min<qsizetype>(header, f.length));
        }
        out.push_back(f);
        off += kFrameBytes + f.length;
    }
    return out;
}

const Frame* Find_Frame(const std::vector<Frame>& frames, int type, int chassis, int version, int zone)
{
    for (const Frame& f : frames) {
        // -1 matches any value. The returned pointer points into frames, so it is only usable
        // while that vector is unchanged.
        if (f.type == type && (chassis < 0 || f.chassis == chassis) && (version < 0 || f.version == version) &&
            (zone < 0 || f.zone == zone))
            return &f;
    }
    return nullptr;
}

} // namespace tavro::tlx
