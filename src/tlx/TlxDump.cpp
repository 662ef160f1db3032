/*
 * Turns the bytes of a TLX file into JSON so its contents can be inspected. Each frame found by
 * the frame walkers becomes an object built by packet(), which picks a decoder by packet kind.
 * Channel entries, category records and Wi-Fi entries are split into named fields; other data
 * becomes arrays of byte values. fileFacts() heads both outputs. Dump_TLX_File builds the whole
 * document in memory, while Write_TLX_Dump writes the same layout as text one frame at a time.
 */
#include "tlx/TlxDump.h"

#include "format/BonusRecords.h"
#include "format/ChannelFields.h"
#include "format/Packets.h"
#include "format/WiFiEntries.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

namespace tavro {

namespace {

QString latin1(QByteArrayView v)
{
    // Latin-1 maps every byte to exactly one character, so text bytes that are not valid UTF-8
    // still show.
    return QString::fromLatin1(v.data(), v.size());
}

// Each byte appears as an unsigned number from 0 to 255; a plain char would turn bytes from 128 up
// into negative numbers.
QJsonArray numbers(QByteArrayView v)
{
    QJsonArray a;
    for (char c : v)
        a.append(static_cast<quint8>(c));
    return a;
}

QJsonArray channelEntries(const tlx::Frame& f)
{
    // Packet_Kind decides both the entry layout (RF or IP) and, through entryBytes, whether IP
    // entries carry a source address.
    const tlx::PacketKind kind = tlx::Packet_Kind(f.type);
    const bool ip = kind.listTable == tlx::ListTable::IP_Channel_Map;
    QJsonArray out;
    for (const tlx::MapEntry& m : tlx::Map_Entries(f.type, f.data)) {
        const ChannelRow& r = m.row;
        QJsonObject o{{"logical", r.Logical}, {"attrib", r.Attrib}, {"label", Display_Text(r.label)},
                      {"icon", r.logo_num},    {"restrictZones", r.RestrictZones}};
        if (!ip) {
            o.insert("physical", r.Physical);
            o.insert("major", r.Major);
            o.insert("minor", r.Minor);
        } else {
            // This is the raw broadcast byte rather than its UDP or RTP text, so any stored value
            // shows as its number.
            o.insert("broadcast", static_cast<quint8>(m.bytes[10]));
            o.insert("ipAddress", r.IP_Addr);
            o.insert("port", static_cast<int>(r.Port_Addr));
            o.insert("program", static_cast<int>(r.Prog_Num));
            // Only entries of the 34-byte layout hold a source address.
            if (kind.entryBytes == tlx::kIPSrcEntryBytes)
                o.insert("sourceAddress", r.Src_Addr);
        }
        out.append(o);
    }
    return out;
}

QJsonArray categoryRecords(QByteArrayView records)
{
    QJsonArray out;
    for (const tlx::CategoryRecord& r : tlx::Category_Records(records)) {
        // complete is false for a record whose count runs past the payload; its values then hold
        // only the bytes that are present.
        QJsonObject o{{"category", r.category}, {"count", r.count}, {"complete", r.complete}};
        o.insert("values", numbers(r.numbers));
        if (!r.text.isEmpty())
            o.insert("text", latin1(r.text));
        out.append(o);
    }
    return out;
}

QJsonArray wifiEntries(QByteArrayView entries)
{
    QJsonArray out;
    for (const WiFiEntry& e : tlx::WiFi_Entries(entries)) {
        out.append(QJsonObject{{"zone", e.zone},
                               {"length", e.length},
                               {"ssid", e.ssid},
                               {"security", e.security},
                               {"key", e.key},
                               {"complete", e.complete}});
    }
    return out;
}

QJsonObject packet(const tlx::Frame& f)
{
    QJsonObject o{{"offset", static_cast<qint64>(f.offset)}, {"type", f.type}, {"complete", f.complete}};
    // A frame cut off before its two length bytes has length -1, and that shows here as null.
    o.insert("length", f.length < 0 ? QJsonValue() : QJsonValue(f.length));
    // An incomplete frame has no data or checksum to show, so its object stops at the framing
    // facts.
    if (!f.complete)
        return o;
    o.insert("checksumGood", f.checksumGood);
    // -1 marks a header byte that the packet type lacks or that its data is too short to hold.
    if (f.chassis >= 0)
        o.insert("chassis", f.chassis);
    if (f.version >= 0)
        o.insert("version", f.version);
    if (f.zone >= 0)
        o.insert("zone", f.zone);
    const tlx::PacketKind kind = tlx::Packet_Kind(f.type);
    // An unknown type is shown as its raw data bytes, header bytes included, in the same way as a
    // marker.
    if (!kind.known) {
        o.insert("data", numbers(f.data));
        return o;
    }
    switch (kind.payload) {
    case tlx::Payload::Marker:
        o.insert("data", numbers(f.data));
        break;
    case tlx::Payload::ChannelEntries:
        o.insert("entries", channelEntries(f));
        break;
    // Profile, records, Wi-Fi and setup use payload, which is the data after the chassis, version
    // and zone bytes; channel entries and markers use the whole data.
    case tlx::Payload::ProfileBytes:
        o.insert("profile", numbers(f.payload));
        break;
    case tlx::Payload::CategoryRecords:
        o.insert("records", categoryRecords(f.payload));
        break;
    case tlx::Payload::WiFiEntries:
        o.insert("wifi", wifiEntries(f.payload));
        break;
    case tlx::Payload::SetupBytes:
        o.insert("setup", numbers(f.payload));
        break;
    }
    return o;
}

QJsonObject fileFacts(const QByteArray& image, const std::optional<TlxReport>& check)
{
    // magic only reports whether the first three bytes match; the packets are walked either way.
    QJsonObject out{{"size", static_cast<qint64>(image.size())}, {"magic", image.startsWith("TLX")}};
    out.insert("check", check ? QJsonObject{{"ok", false}, {"title", check->title}, {"text", check->text}}
                              : QJsonObject{{"ok", true}});
    return out;
}

} // namespace

void Write_TLX_Dump(QTextStream& out, const QByteArray& image, const std::optional<TlxReport>& check)
{
    // The document of the file's facts with an empty packet list, split where the packets go;
    // each packet is then written as its own document, indented to its place in the list.
    QJsonObject facts = fileFacts(image, check);
    facts.insert("packets", QJsonArray());
    const QByteArray whole = QJsonDocument(facts).toJson(QJsonDocument::Indented);
    const QByteArray opening = "    \"packets\": [\n";
    // at is the end of the opening line of the packets array. Everything before it is written now;
    // everything after it, meaning the closing bracket and any later keys, is written last.
    const qsizetype at = whole.indexOf(opening) + opening.size();
    out << QString::fromUtf8(whole.left(at));
    bool first = true;
    tlx::For_Each_Frame(image, [&](const tlx::Frame& f) {
        QByteArray text = QJsonDocument(packet(f)).toJson(QJsonDocument::Indented);
        text.chop(1); // the final line break
        // Each packet's own lines are pushed eight spaces in, so they sit inside the packets
        // array.
        text.replace("\n", "\n        ");
        // Commas go only between packets, so the first packet gets none.
        out << (first ? "" : ",\n") << "        " << QString::fromUtf8(text);
        first = false;
        return true;
    });
    // With no packets, nothing extra is written before the closing part.
    if (!first)
        out << "\n";
    out << QString::fromUtf8(whole.mid(at));
}

QJsonObject Dump_TLX_File(const QByteArray& image, const std::optional<TlxReport>& check)
{
    QJsonObject out = fileFacts(image, check);
    QJsonArray packets;
    // Also after a wrong magic: the bytes may still be worth a look.
    for (const tlx::Frame& f : tlx::Walk_Frames(image))
        packets.append(packet(f));
    out.insert("packets", packets);
    return out;
}

} // namespace tavro
