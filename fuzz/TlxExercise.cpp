#include "fuzz/TlxExercise.h"

#include "configlist/ConfigList.h"
#include "format/BonusRecords.h"
#include "format/ChannelFields.h"
#include "format/Packets.h"
#include "format/Text.h"
#include "format/WiFiEntries.h"
#include "tlx/TlxDump.h"
#include "tlx/TlxImport.h"
#include "tlx/TlxRead.h"
#include "tlx/TlxWords.h"
#include "tlx/TlxWrite.h"

#include <map>
#include <optional>

namespace tavro::fuzzing {

namespace {

// Opens `bytes`, copies every item into an empty list and writes the list. Returns the
// written bytes, or nothing when the list cannot be written.
std::optional<QByteArray> copyAndBuild(Session& s, const QByteArray& bytes)
{
    s.tlx.File_Image = bytes;
    if (Check_TLX_File(s))
        return std::nullopt;
    const std::vector<ContentsItem> items = TLX_File_Contents(s);
    Clear_List_Database(s);
    Copy_All(s, items);
    s.list.List_Has_Items = true;
    const TlxBuild b = Build_TLX_Image(s);
    if (!b.ok())
        return std::nullopt;
    return b.image.bytes;
}

QString hexText(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex(' '));
}

// Every field of a channel row as one text, for comparing rows.
QString rowText(const ChannelRow& r)
{
    return QStringList{QString::number(r.Logical), QString::number(r.Physical), QString::number(r.Major),
                       QString::number(r.Minor), r.Broadcast, r.IP_Addr, QString::number(r.Port_Addr),
                       QString::number(r.Prog_Num), r.Src_Addr, r.label, QString::number(r.logo_num), r.Attrib,
                       r.RestrictZones}
        .join(QLatin1Char('|'));
}

// `text` is the text form of `bytes`; `encode` writes a text form as bytes and `read` reads
// bytes as text. A text may change once on its way through the bytes (a value the file
// cannot carry as it stands, such as an IP type other than UDP and RTP, is written as one it
// can), but then it must settle: the text of the written bytes is written as the same bytes.
// A text that cannot be written at all (a value the list keeps but a file cannot carry) is no
// finding.
template <typename Encode, typename Read>
QString textRoundTrip(const char* form, QByteArrayView bytes, const QString& text, Encode&& encode, Read&& read)
{
    QByteArray written;
    try {
        written = encode(text);
    } catch (const tlx::EncodeError&) {
        return {};
    }
    QByteArray again;
    try {
        again = encode(read(written));
    } catch (const tlx::EncodeError& e) {
        return QStringLiteral("the %1 of %2 written back reads as a text that cannot be written: %3")
            .arg(QLatin1String(form), hexText(bytes), e.reason);
    }
    if (again != written)
        return QStringLiteral("the %1 of %2 does not settle: written back it is %3, then %4")
            .arg(QLatin1String(form), hexText(bytes), hexText(written), hexText(again));
    return {};
}

// The channel entries of a map packet, decoded, encoded and decoded again.
QString entriesRoundTrip(const tlx::Frame& f, EntryMemo* memo)
{
    const tlx::PacketKind kind = tlx::Packet_Kind(f.type);
    const bool ip = kind.listTable == tlx::ListTable::IP_Channel_Map;
    const bool withSource = kind.entryBytes == tlx::kIPSrcEntryBytes;
    for (const tlx::MapEntry& m : tlx::Map_Entries(f.type, f.data)) {
        const QByteArrayView e = m.bytes;
        QByteArray key;
        if (memo) {
            key = char(f.type) + e.toByteArray();
            if (memo->seen.contains(key))
                continue;
        }
        const auto decode = [&](QByteArrayView b) { return ip ? tlx::Decode_IP_Entry(b, withSource) : tlx::Decode_RF_Entry(b); };
        const ChannelRow row = m.row;
        Display_Text(row.label);
        Decode_Zones(row.RestrictZones);
        Decode_Attrib(row.Attrib);
        // The text of an entry is its row; rows are written through the entry encoders.
        std::map<QString, ChannelRow> rows{{rowText(row), row}};
        const QString finding = textRoundTrip(
            "channel entry", e, rowText(row),
            [&](const QString& text) {
                const ChannelRow& r = rows.at(text);
                return ip ? tlx::Encode_IP_Entry(r, withSource) : tlx::Encode_RF_Entry(r);
            },
            [&](const QByteArray& b) {
                const ChannelRow r = decode(b);
                rows.emplace(rowText(r), r);
                return rowText(r);
            });
        if (!finding.isEmpty())
            return finding;
        if (memo) {
            if (memo->seen.size() >= EntryMemo::kMostEntries)
                memo->seen.clear();
            memo->seen.insert(key);
        }
    }
    return {};
}

// One complete packet through the decoders and text forms of its type.
QString packetRoundTrip(const tlx::Frame& f, EntryMemo* memo)
{
    const tlx::PacketKind kind = tlx::Packet_Kind(f.type);
    switch (kind.known ? kind.payload : tlx::Payload::Marker) {
    case tlx::Payload::ChannelEntries:
        return entriesRoundTrip(f, memo);
    case tlx::Payload::CategoryRecords: {
        tlx::Bad_Category(f.payload);
        tlx::Category_Records(f.payload, tlx::CategoryZero::Marker);
        tlx::Category_Records(tlx::Drop_Category(f.payload, 6));
        Parse_Bonus_Bytes(f.payload);
        const QString text = tlx::Bonus_Records_Text(f.payload);
        Parse_Bonus_Data(text);
        return textRoundTrip("bonus records", f.payload, text, tlx::Encode_Bonus_Records,
                             [](const QByteArray& b) { return tlx::Bonus_Records_Text(b); });
    }
    case tlx::Payload::WiFiEntries: {
        const QString text = tlx::WiFi_Entries_Text(f.payload);
        const WiFiEntries parsed = Parse_WiFi_Data(text);
        WiFi_Data_Text(parsed.entries);
        return textRoundTrip("Wi-Fi entries", f.payload, text, tlx::Encode_WiFi_Entries,
                             [](const QByteArray& b) { return tlx::WiFi_Entries_Text(b); });
    }
    case tlx::Payload::Marker:
    case tlx::Payload::ProfileBytes:
    case tlx::Payload::SetupBytes: {
        // Profiles, setup entries, the marker and packets of unknown types: numbers, one a byte.
        const QString text = tlx::Bytes_Text(f.payload);
        Parse_Profile_Data(text);
        const QByteArray again = tlx::Text_Bytes(text);
        if (again != f.payload)
            return QStringLiteral("the payload %1 written back from its text is %2").arg(hexText(f.payload), hexText(again));
        return {};
    }
    }
    return {};
}

// The open file's contents in words (keys shown): an item is its heading and one line per
// content line, none holding a control character, whatever bytes the file brought into them;
// and the file compared with itself is equal.
QString wordsFinding(Session& s)
{
    const std::vector<ItemWords> words = TLX_File_Words(s, true);
    for (const ItemWords& w : words) {
        Item_Words_Json(w);
        const QString text = Item_Words_Text(w);
        if (text.count(QLatin1Char('\n')) != 1 + static_cast<qsizetype>(w.lines.size()) || !text.endsWith(QLatin1Char('\n')))
            return QStringLiteral("the words of item %1 are not one line per content line: %2").arg(w.item.key, text);
        for (const QChar c : text) {
            if ((c.unicode() < 0x20 && c != QLatin1Char('\n')) || c.unicode() == 0x7F)
                return QStringLiteral("the words of item %1 hold the control character %2").arg(w.item.key).arg(c.unicode());
        }
    }
    const WordsComparison self = Compare_TLX_Words(words, words);
    if (!self.equal())
        return QStringLiteral("the contents compared with themselves differ: ") + self.text;
    return {};
}

Exercise formatExercise(Session& s, const QByteArray& input, EntryMemo* memo)
{
    Exercise e;
    s.tlx.File_Image = input;
    const std::optional<TlxReport> report = Check_TLX_File(s);
    Dump_TLX_File(input, report);
    e.verdict = report ? QStringLiteral("rejected: ") + report->title
                       : QStringLiteral("accepted, %1 packet%2").arg(s.tlx.Packet_Count).arg(s.tlx.Packet_Count == 1 ? "" : "s");
    for (const tlx::Frame& f : tlx::Walk_Frames(input)) {
        if (!f.complete)
            break;
        e.finding = packetRoundTrip(f, memo);
        if (!e.finding.isEmpty())
            break;
    }
    return e;
}

} // namespace

Exercise Exercise_TLX_Format(Session& s, const QByteArray& input)
{
    return formatExercise(s, input, nullptr);
}

Exercise Exercise_TLX_Format_Remembering(Session& s, const QByteArray& input, EntryMemo& memo)
{
    return formatExercise(s, input, &memo);
}

namespace {

// An accepted file copied into an empty list and written, and the written file the same way.
Exercise copiedAndWritten(Session& s, const QByteArray& input)
{
    Exercise e;
    const std::optional<QByteArray> first = copyAndBuild(s, input);
    if (!first) {
        e.verdict = QStringLiteral("accepted, not written");
        return e;
    }
    e.verdict = QStringLiteral("accepted, written %1 bytes").arg(first->size());
    s.tlx.File_Image = *first;
    if (const auto again = Check_TLX_File(s)) {
        e.finding = QStringLiteral("a file written from copied items is rejected: ") + again->text;
        return e;
    }
    const std::optional<QByteArray> second = copyAndBuild(s, *first);
    if (!second)
        e.finding = QStringLiteral("a file written from copied items cannot be copied and written again: ") + hexText(*first);
    else if (*second != *first)
        e.finding = QStringLiteral("copying a written file and writing it again changes its bytes: ") + hexText(*first) +
                    QStringLiteral("\n  became\n") + hexText(*second);
    return e;
}

} // namespace

Exercise Exercise_TLX_Input(Session& s, const QByteArray& input)
{
    s.tlx.File_Image = input;
    const std::optional<TlxReport> report = Check_TLX_File(s);
    Dump_TLX_File(input, report);
    if (report)
        return {QStringLiteral("rejected: ") + report->title, {}};
    const QString words = wordsFinding(s);
    Exercise e = copiedAndWritten(s, input);
    if (e.finding.isEmpty())
        e.finding = words;
    return e;
}

QByteArray With_Good_Checksums(QByteArray bytes)
{
    for (const tlx::Frame& f : tlx::Walk_Frames(bytes)) {
        if (!f.complete)
            break;
        const quint16 sum = tlx::Checksum(f.data);
        const qsizetype at = f.offset + 3 + f.length;
        bytes[at] = static_cast<char>(sum >> 8);
        bytes[at + 1] = static_cast<char>(sum & 0xFF);
    }
    return bytes;
}

} // namespace tavro::fuzzing
