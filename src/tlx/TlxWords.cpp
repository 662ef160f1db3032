#include "tlx/TlxWords.h"

#include "channelmap/MapEditing.h"
#include "channelmap/IconIndex.h"
#include "format/ChannelFields.h"
#include "format/Packets.h"
#include "format/Text.h"
#include "format/WiFiEntries.h"
#include "installer/MenuCatalogue.h"
#include "installer/ProfileWords.h"
#include "shell/Reference.h"
#include "store/Db.h"

#include <QStringList>

#include <algorithm>
#include <deque>
#include <map>
#include <set>

namespace tavro {

using tlx::Frame;

namespace {

using Shown = WordsField::Shown;

// A masked key: words that no key can be mistaken for, and that do not end in the " *" of a
// marked value.
const QString kMasked = QStringLiteral("(masked)");

// A text that came from a file, as one line of words can show it: a control character (a
// line break would end the line, or start one that reads like another difference) is
// written as \xNN; inside quotes a quote and a backslash get a backslash in front.
QString escaped(const QString& text, bool inQuotes)
{
    QString out = text;
    if (inQuotes) {
        out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        out.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    }
    return Escape_Controls(out);
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + escaped(text, true) + QLatin1Char('"');
}

// A label as the TV shows it: the 0x00 bytes that pad it to 17 and the blanks at its ends
// left out; anything else it holds stays (escaped where shown).
QString labelText(QString label)
{
    while (label.endsWith(QChar(0)))
        label.chop(1);
    return Trim_Blanks(label);
}

void add(ContentLine& l, const QString& name, const QString& value, Shown shown = Shown::Always,
         const std::optional<QString>& compared = std::nullopt)
{
    l.fields.push_back({name, value, compared.value_or(value), shown});
}

// The icon texts of the reference database by number, read once per operation.
using IconTexts = std::map<int, QString>;

IconTexts iconTexts(const Session& s)
{
    return Remember_Reference<IconTexts>(s, "words: icon texts", [](SQLite::Database& db) {
        IconTexts texts;
        SQLite::Statement q(db, "SELECT logo_num, logo FROM Logo ORDER BY rowid");
        while (q.executeStep()) {
            const std::optional<int> n = db::optInt(q.getColumn(0));
            if (n)
                texts.emplace(*n, db::text(q.getColumn(1)).trimmed());
        }
        return texts;
    });
}

QString iconWords(int number, const IconTexts& icons, QJsonObject& j)
{
    if (number == kNoIcon) {
        j.insert("icon", QJsonValue());
        return QStringLiteral("none");
    }
    j.insert("icon", number);
    const auto known = icons.find(number);
    if (known == icons.end())
        return QStringLiteral("%1 (not in the icon list)").arg(number);
    // The description the map editor shows beside the number.
    const QString description = Split_Icon_Text(known->second).description;
    j.insert("iconName", description);
    return description.isEmpty() ? QString::number(number) : QStringLiteral("%1 (%2)").arg(number).arg(escaped(description, false));
}

QString attributeWords(const QString& attrib, QJsonObject& j)
{
    const Attributes a = Decode_Attrib(attrib);
    QStringList words;
    if (a.encrypted)
        words << QStringLiteral("Encrypted");
    if (a.osd)
        words << QStringLiteral("OSD");
    if (a.blankVideo)
        words << QStringLiteral("Blank Video");
    j.insert("attributes", QJsonArray::fromStringList(words));
    return words.isEmpty() ? QStringLiteral("none") : words.join(QStringLiteral(", "));
}

QString zoneWords(const QString& restrictZones, QJsonObject& j)
{
    const Zones zones = Decode_Zones(restrictZones);
    QStringList words;
    QJsonArray numbers;
    for (size_t i = 0; i < zones.size(); ++i) {
        if (zones[i]) {
            words << QString::number(i + 1);
            numbers.append(static_cast<int>(i + 1));
        }
    }
    j.insert("restrictedZones", numbers);
    return words.isEmpty() ? QStringLiteral("none") : words.join(QStringLiteral(", "));
}

// One channel of a map packet, with every field the map editor shows for it. The icon number
// is the one copying the map into the list keeps (254 becomes 0).
ContentLine channelLine(const tlx::MapEntry& e, int type, const IconTexts& icons)
{
    const tlx::PacketKind kind = tlx::Packet_Kind(type);
    const bool ip = kind.listTable == tlx::ListTable::IP_Channel_Map;
    const bool withSource = kind.entryBytes == tlx::kIPSrcEntryBytes;
    const QByteArrayView entry = e.bytes;
    ChannelRow r = e.row;
    if (r.logo_num == 254)
        r.logo_num = 0;

    ContentLine l;
    l.group = QStringLiteral("channels");
    l.id = QStringLiteral("channel %1").arg(r.Logical);
    l.label = QStringLiteral("Channel %1").arg(r.Logical);
    QJsonObject& j = l.json;
    j.insert("logical", r.Logical);
    if (!ip) {
        add(l, QStringLiteral("RF Channel"), QString::number(r.Physical));
        add(l, QStringLiteral("Major-Minor"), QStringLiteral("%1-%2").arg(r.Major).arg(r.Minor));
        j.insert("physical", r.Physical);
        j.insert("major", r.Major);
        j.insert("minor", r.Minor);
    } else {
        const int broadcast = static_cast<quint8>(entry[10]);
        const QString ipType = r.Broadcast.isEmpty() ? QStringLiteral("unknown (%1)").arg(broadcast) : r.Broadcast;
        add(l, QStringLiteral("IP Type"), ipType);
        add(l, QStringLiteral("IP Address"), r.IP_Addr);
        add(l, QStringLiteral("IP Port"), QString::number(r.Port_Addr));
        add(l, QStringLiteral("Prog #"), QString::number(r.Prog_Num));
        j.insert("ipType", ipType);
        j.insert("ipAddress", r.IP_Addr);
        j.insert("port", static_cast<int>(r.Port_Addr));
        j.insert("program", static_cast<int>(r.Prog_Num));
        if (withSource) {
            add(l, QStringLiteral("Source Address"), r.Src_Addr);
            j.insert("sourceAddress", r.Src_Addr);
        }
    }
    const QString label = labelText(r.label);
    add(l, QStringLiteral("Label"), quoted(label));
    j.insert("label", label);
    add(l, QStringLiteral("Icon"), iconWords(r.logo_num, icons, j));
    add(l, QStringLiteral("Attributes"), attributeWords(r.Attrib, j));
    add(l, QStringLiteral("Restricted Zones"), zoneWords(r.RestrictZones, j));
    return l;
}

std::vector<ContentLine> mapLines(const Frame& f, const IconTexts& icons)
{
    std::vector<ContentLine> lines;
    const std::vector<tlx::MapEntry> entries = tlx::Map_Entries(f.type, f.data);
    for (const tlx::MapEntry& e : entries)
        lines.push_back(channelLine(e, f.type, icons));
    const tlx::PacketKind kind = tlx::Packet_Kind(f.type);
    if (kind.listTable != tlx::ListTable::IP_Channel_Map)
        return lines;
    // The map editor's warnings about stream addresses, each channel against the others.
    std::vector<ChannelRow> rows;
    for (const tlx::MapEntry& e : entries)
        rows.push_back(e.row);
    for (size_t i = 0; i < rows.size(); ++i) {
        // A map without source addresses says nothing about them.
        ChannelRow r = rows[i];
        if (kind.entryBytes != tlx::kIPSrcEntryBytes)
            r.Src_Addr = QStringLiteral("0.0.0.0");
        const QStringList warnings = IP_Channel_Warnings(r, rows);
        if (warnings.isEmpty())
            continue;
        add(lines[i], QStringLiteral("Warning"), warnings.join(QLatin1Char(' ')), Shown::Note);
        lines[i].json.insert("warnings", QJsonArray::fromStringList(warnings));
    }
    return lines;
}

// The Wi-Fi zones of a profile as the zone list of the Installer Menu window shows them: zone,
// SSID, security type and (for a type other than "None") the key, masked unless `showKeys`.
std::vector<ContentLine> wifiLines(const Frame& f, bool showKeys)
{
    std::vector<ContentLine> lines;
    for (const WiFiEntry& e : tlx::WiFi_Entries(f.payload)) {
        ContentLine l;
        l.group = QStringLiteral("wifiZones");
        l.id = QStringLiteral("wifi %1").arg(e.zone);
        l.label = QStringLiteral("Wi-Fi Zone %1").arg(e.zone);
        QString security = im::WiFi_Security_List_Text(e.security);
        if (security.isEmpty())
            security = QStringLiteral("unknown (%1)").arg(e.security);
        add(l, QStringLiteral("SSID"), quoted(e.ssid));
        add(l, QStringLiteral("Security Type"), security);
        l.json = QJsonObject{{"zone", e.zone}, {"ssid", e.ssid}, {"security", e.security}, {"securityType", security}};
        if (e.security != 0) {
            const QString key = showKeys ? e.key : e.key.isEmpty() ? QString() : kMasked;
            add(l, QStringLiteral("Security Key"), showKeys || e.key.isEmpty() ? quoted(key) : key, Shown::Secret, e.key);
            // Scripts get the key only when asked; otherwise that there is one.
            if (showKeys || e.key.isEmpty())
                l.json.insert("key", key);
            else
                l.json.insert("keyMasked", true);
        }
        if (!e.complete) {
            add(l, QStringLiteral("Entry"), QStringLiteral("cut off by the end of the packet"));
            l.json.insert("complete", false);
        }
        lines.push_back(std::move(l));
    }
    return lines;
}

ContentLine setupLine(const Frame& f, int zone)
{
    ContentLine l;
    l.group = QStringLiteral("setupMenu");
    l.id = QStringLiteral("setup");
    l.label = QStringLiteral("Setup Menu");
    add(l, QStringLiteral("Zone"), QString::number(zone));
    add(l, QStringLiteral("Size"),
        f.payload.size() == 1 ? QStringLiteral("1 byte") : QStringLiteral("%1 bytes").arg(f.payload.size()));
    // The bytes themselves mean nothing to this system, but two entries that differ in them differ.
    add(l, QStringLiteral("Data"), {}, Shown::Never, QString::fromLatin1(f.payload.toByteArray().toHex()));
    l.json = QJsonObject{{"zone", zone}, {"bytes", static_cast<qint64>(f.payload.size())}};
    return l;
}

// A menu item or bonus frame of a profile in the Installer Menu window's words.
ContentLine wordsLine(const WordsLine& w, const QString& group)
{
    ContentLine l;
    l.group = group;
    l.id = w.id;
    // The meaning may carry a text of the file (a domain name).
    l.label = escaped(w.label, false);
    add(l, {}, escaped(w.meaning, false));
    l.differs = w.differs;
    l.json = QJsonObject{{"id", w.id}, {"label", w.label}, {"meaning", w.meaning}, {"differs", w.differs}};
    return l;
}

// A profile: its menu items and bonus frames (with the bonus packet of its chassis, version
// and, for a zoned profile, zone), then its Wi-Fi zones from the Wi-Fi packet of the same.
void profileLines(const Session& s, const std::vector<Frame>& frames, const Frame& f, const ContentsItem& item,
                  bool showKeys, ItemWords& w)
{
    const bool zoned = tlx::Has_Zone_Byte(f.type);
    const Frame* bonus =
        tlx::Find_Frame(frames, tlx::Bonus_Packet_Type(f.type), f.chassis, f.version, zoned ? item.zone : -1);
    const ProfileWords words = Describe_Profile_Packet(
        s, f.chassis, f.version, f.payload, bonus ? std::optional<QByteArrayView>(bonus->payload) : std::nullopt);
    w.registered = words.registered;
    for (const WordsLine& l : words.items)
        w.lines.push_back(wordsLine(l, QStringLiteral("menuItems")));
    for (const WordsLine& l : words.bonus)
        w.lines.push_back(wordsLine(l, QStringLiteral("bonus")));
    if (!zoned)
        return;
    if (const Frame* wifi = tlx::Find_Frame(frames, tlx::kWiFi, f.chassis, f.version, item.zone)) {
        for (ContentLine& l : wifiLines(*wifi, showKeys))
            w.lines.push_back(std::move(l));
    }
}

// The frame of an item; frames are in file order.
const Frame* frameOf(const std::vector<Frame>& frames, const ContentsItem& item)
{
    const auto f = std::lower_bound(frames.begin(), frames.end(), item.offset,
                                    [](const Frame& frame, qsizetype offset) { return frame.offset < offset; });
    return f != frames.end() && f->offset == item.offset ? &*f : nullptr;
}

ItemWords itemWords(Session& s, const std::vector<Frame>& frames, const ContentsItem& item, bool showKeys)
{
    ItemWords w;
    w.item = item;
    const Frame* f = frameOf(frames, item);
    if (!f)
        return w;
    const tlx::PacketKind kind = tlx::Packet_Kind(f->type);
    if (!kind.known)
        return w;
    switch (kind.item) {
    case tlx::ContentsKind::Map:
        w.lines = mapLines(*f, iconTexts(s));
        break;
    case tlx::ContentsKind::Profile:
        profileLines(s, frames, *f, item, showKeys, w);
        break;
    case tlx::ContentsKind::Setup:
        w.lines.push_back(setupLine(*f, item.zone));
        break;
    case tlx::ContentsKind::ZeroMapped:
    case tlx::ContentsKind::None:
        break;
    }
    return w;
}

// A session over the same files and the same open file that shows no message: the words of
// a file the File Manager already lists repeat none of the listing's warnings.
struct QuietSession {
    SilentPrompter silent;
    Session s;
    explicit QuietSession(const Session& from) : s(from) { s.ui = &silent; }
};

// Pairs the n-th element of an identity in `a` with the n-th of the same identity in `b`:
// every element of `a` in order with its partner or none, then the elements of `b` that
// have none, in order.
template <typename T, typename IdOf>
std::vector<std::pair<const T*, const T*>> pairUp(const std::vector<T>& a, const std::vector<T>& b, IdOf idOf)
{
    std::map<QString, std::deque<const T*>> waiting;
    for (const T& y : b)
        waiting[idOf(y)].push_back(&y);
    std::vector<std::pair<const T*, const T*>> pairs;
    std::set<const T*> paired;
    for (const T& x : a) {
        std::deque<const T*>& q = waiting[idOf(x)];
        const T* y = nullptr;
        if (!q.empty()) {
            y = q.front();
            q.pop_front();
            paired.insert(y);
        }
        pairs.emplace_back(&x, y);
    }
    for (const T& y : b) {
        if (!paired.count(&y))
            pairs.emplace_back(nullptr, &y);
    }
    return pairs;
}

// A menu item or bonus frame: one value without a name, which the window may mark.
bool isMeaning(const ContentLine& l)
{
    return l.fields.size() == 1 && l.fields.front().name.isEmpty();
}

QString meaningText(const ContentLine& l)
{
    return l.fields.front().value + (l.differs ? QStringLiteral(" *") : QString());
}

class Differences {
public:
    void add(const QString& line, QJsonObject json)
    {
        c_.text += line + QLatin1Char('\n');
        c_.differences.append(json);
    }
    WordsComparison take() { return std::move(c_); }

private:
    WordsComparison c_;
};

const WordsField* fieldNamed(const ContentLine& l, const QString& name)
{
    for (const WordsField& f : l.fields) {
        if (f.name == name)
            return &f;
    }
    return nullptr;
}

// The changes of the named values of a line, old -> new; for a secret or the opaque bytes of
// an entry only that they changed.
void compareFields(const QString& key, const ContentLine& x, const ContentLine& y, Differences& out)
{
    QStringList changes;
    QJsonArray fields;
    std::vector<QString> names;
    for (const WordsField& f : x.fields)
        names.push_back(f.name);
    for (const WordsField& f : y.fields) {
        if (!fieldNamed(x, f.name))
            names.push_back(f.name);
    }
    const QString none = QStringLiteral("(none)");
    for (const QString& name : names) {
        const WordsField* old = fieldNamed(x, name);
        const WordsField* now = fieldNamed(y, name);
        if ((old && now && old->compared == now->compared) || (old ? old : now)->shown == Shown::Note)
            continue;
        const Shown shown = (old ? old : now)->shown;
        if (shown != Shown::Always) {
            changes << name + QStringLiteral(" changed");
            fields.append(QJsonObject{{"name", name}, {"changed", true}});
        } else {
            const QString from = old ? old->value : none;
            const QString to = now ? now->value : none;
            changes << QStringLiteral("%1 %2 -> %3").arg(name, from, to);
            fields.append(QJsonObject{{"name", name}, {"old", from}, {"new", to}});
        }
    }
    if (changes.isEmpty())
        return;
    out.add(QStringLiteral("[%1] %2: %3").arg(key, x.label, changes.join(QStringLiteral("; "))),
            QJsonObject{{"change", "lineChanged"}, {"key", key}, {"id", x.id}, {"label", x.label}, {"fields", fields}});
}

void compareLine(const QString& key, const ContentLine& x, const ContentLine& y, Differences& out)
{
    if (isMeaning(x) && isMeaning(y)) {
        const QString from = meaningText(x);
        const QString to = meaningText(y);
        if (from == to)
            return;
        out.add(QStringLiteral("[%1] %2: %3 -> %4").arg(key, x.label, from, to),
                QJsonObject{{"change", "lineChanged"},
                            {"key", key},
                            {"id", x.id},
                            {"label", x.label},
                            {"old", x.fields.front().value},
                            {"new", y.fields.front().value},
                            {"oldDiffers", x.differs},
                            {"newDiffers", y.differs}});
        return;
    }
    compareFields(key, x, y, out);
}

void compareItem(const ItemWords& x, const ItemWords& y, Differences& out)
{
    const QString& key = x.item.key;
    if (x.item.text != y.item.text) {
        out.add(QStringLiteral("[%1] %2 -> %3").arg(key, x.item.text, y.item.text),
                QJsonObject{{"change", "text"}, {"key", key}, {"old", x.item.text}, {"new", y.item.text}});
    }
    for (const auto& [l, r] : pairUp(x.lines, y.lines, [](const ContentLine& c) { return c.id; })) {
        if (l && r)
            compareLine(key, *l, *r, out);
        else if (l)
            out.add(QStringLiteral("[%1] - %2").arg(key, Content_Line_Text(*l)),
                    QJsonObject{{"change", "lineRemoved"}, {"key", key}, {"line", l->json}});
        else
            out.add(QStringLiteral("[%1] + %2").arg(key, Content_Line_Text(*r)),
                    QJsonObject{{"change", "lineAdded"}, {"key", key}, {"line", r->json}});
    }
}

// The JSON arrays an item of `type` has, also when empty.
QStringList groupsOf(int type)
{
    const tlx::PacketKind kind = tlx::Packet_Kind(type);
    if (!kind.known)
        return {};
    switch (kind.item) {
    case tlx::ContentsKind::Map:
        return {QStringLiteral("channels")};
    case tlx::ContentsKind::Profile:
        // A profile with a zone has a Wi-Fi zone set beside its bonus values.
        if (kind.zone)
            return {QStringLiteral("menuItems"), QStringLiteral("bonus"), QStringLiteral("wifiZones")};
        return {QStringLiteral("menuItems"), QStringLiteral("bonus")};
    case tlx::ContentsKind::Setup:
        return {QStringLiteral("setupMenu")};
    case tlx::ContentsKind::ZeroMapped:
    case tlx::ContentsKind::None:
        return {};
    }
    return {};
}

} // namespace

std::vector<ItemWords> TLX_File_Words(Session& s, bool showKeys)
{
    const ReferenceScope reference(s);
    const std::vector<ContentsItem> items = TLX_File_Contents(s);
    // After the listing: it may have turned a profile's item-27 byte 254 into 2.
    const std::vector<Frame> frames = tlx::Walk_Frames(s.tlx.File_Image, s.tlx.Packet_Count);
    std::vector<ItemWords> words;
    words.reserve(items.size());
    for (const ContentsItem& item : items)
        words.push_back(itemWords(s, frames, item, showKeys));
    return words;
}

QString Content_Line_Text(const ContentLine& line)
{
    QStringList values;
    for (const WordsField& f : line.fields) {
        if (f.shown == Shown::Note)
            values << f.name + QStringLiteral(": ") + f.value;
        else if (f.shown != Shown::Never)
            values << (f.name.isEmpty() ? f.value : f.name + QLatin1Char(' ') + f.value);
    }
    return line.label + QStringLiteral(": ") + values.join(QStringLiteral("; ")) + (line.differs ? QStringLiteral(" *") : QString());
}

QString Item_Words_Text(const ItemWords& words)
{
    QString text = QStringLiteral("[%1] %2\n").arg(words.item.key, words.item.text);
    for (const ContentLine& l : words.lines)
        text += QStringLiteral("  ") + Content_Line_Text(l) + QLatin1Char('\n');
    return text;
}

QJsonObject Item_Words_Json(const ItemWords& words)
{
    const ContentsItem& item = words.item;
    QJsonObject o{{"key", item.key}, {"text", item.text}, {"type", item.type}};
    if (tlx::Packet_Kind(item.type).chassis) {
        o.insert("chassis", item.chassis);
        o.insert("version", item.version);
        o.insert("zone", item.zone);
    }
    if (words.registered)
        o.insert("registered", *words.registered);
    std::map<QString, QJsonArray> groups;
    for (const QString& g : groupsOf(item.type))
        groups[g];
    for (const ContentLine& l : words.lines)
        groups[l.group].append(l.json);
    for (const auto& [name, lines] : groups)
        o.insert(name, lines);
    return o;
}

WordsComparison Compare_TLX_Words(const std::vector<ItemWords>& a, const std::vector<ItemWords>& b)
{
    Differences out;
    for (const auto& [x, y] : pairUp(a, b, [](const ItemWords& w) { return w.item.key; })) {
        if (x && y)
            compareItem(*x, *y, out);
        else if (x)
            out.add(QStringLiteral("- [%1] %2").arg(x->item.key, x->item.text),
                    QJsonObject{{"change", "removed"}, {"key", x->item.key}, {"text", x->item.text}});
        else
            out.add(QStringLiteral("+ [%1] %2").arg(y->item.key, y->item.text),
                    QJsonObject{{"change", "added"}, {"key", y->item.key}, {"text", y->item.text}});
    }
    return out.take();
}

QString Contents_Item_Words(Session& s, const ContentsItem& item, bool showKeys)
{
    QuietSession quiet(s);
    const ReferenceScope reference(quiet.s);
    const std::vector<Frame> frames = tlx::Walk_Frames(quiet.s.tlx.File_Image, quiet.s.tlx.Packet_Count);
    return Item_Words_Text(itemWords(quiet.s, frames, item, showKeys));
}

QString Contents_Item_Words(Session& s, const QString& key, bool showKeys)
{
    QuietSession quiet(s);
    const ReferenceScope reference(quiet.s);
    for (const ContentsItem& item : TLX_File_Contents(quiet.s)) {
        if (item.key == key)
            return Contents_Item_Words(quiet.s, item, showKeys);
    }
    return {};
}

TlxComparison Compare_Open_File_With(Session& s, const QString& path)
{
    QuietSession open(s);
    QuietSession other(s);
    const TlxOpen o = Open_TLX_File(other.s, path);
    if (o.status == TlxOpen::Unreadable || o.status == TlxOpen::Rejected)
        return {o.report, {}};
    return {std::nullopt, Compare_TLX_Words(TLX_File_Words(open.s), TLX_File_Words(other.s)).text};
}

} // namespace tavro
