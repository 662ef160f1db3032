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

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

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

// A line's JSON object, made by `make` when it is asked for.
template <typename F>
class LazyJson final : public LineJson {
public:
    explicit LazyJson(F make) : make_(std::move(make)) {}
    QJsonObject object() const override { return make_(); }

private:
    F make_;
};

template <typename F>
std::shared_ptr<const LineJson> lazyJson(F make)
{
    return std::make_shared<const LazyJson<F>>(std::move(make));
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

// An icon number in words, and the name scripts get for it: the description the map editor
// shows beside the number, for a number of the icon list.
struct IconWords {
    QString text;
    std::optional<QString> name;
};

QStringList attributeList(const QString& attrib)
{
    const Attributes a = Decode_Attrib(attrib);
    QStringList words;
    if (a.encrypted)
        words << QStringLiteral("Encrypted");
    if (a.osd)
        words << QStringLiteral("OSD");
    if (a.blankVideo)
        words << QStringLiteral("Blank Video");
    return words;
}

QJsonArray zoneNumbers(const QString& restrictZones)
{
    const Zones zones = Decode_Zones(restrictZones);
    QJsonArray numbers;
    for (size_t i = 0; i < zones.size(); ++i) {
        if (zones[i])
            numbers.append(static_cast<int>(i + 1));
    }
    return numbers;
}

QString zoneWords(const QString& restrictZones)
{
    const Zones zones = Decode_Zones(restrictZones);
    QString words;
    for (size_t i = 0; i < zones.size(); ++i) {
        if (!zones[i])
            continue;
        if (!words.isEmpty())
            words += QStringLiteral(", ");
        words += QString::number(i + 1);
    }
    return words.isEmpty() ? QStringLiteral("none") : words;
}

// The attributes and the restricted zones of a channel: in words, and as scripts get them.
struct AttributeWords {
    QString text;
    QJsonArray json;
};
struct ZoneWords {
    QString text;
    QJsonArray json;
};

// The words of the icon numbers, attributes and restricted zones of one map: the channels of
// a map mostly share them, and each value is put into words once.
class MapWords {
public:
    explicit MapWords(const IconTexts& icons) : icons_(icons) {}

    const IconWords& icon(int number)
    {
        auto known = iconWords_.find(number);
        if (known == iconWords_.end())
            known = iconWords_.emplace(number, iconWords(number)).first;
        return known->second;
    }
    const AttributeWords& attributes(const QString& attrib)
    {
        auto known = attributes_.find(attrib);
        if (known == attributes_.end()) {
            const QStringList list = attributeList(attrib);
            AttributeWords words{list.isEmpty() ? QStringLiteral("none") : list.join(QStringLiteral(", ")),
                                 QJsonArray::fromStringList(list)};
            known = attributes_.emplace(attrib, std::move(words)).first;
        }
        return known->second;
    }
    const ZoneWords& zones(const QString& restrictZones)
    {
        auto known = zones_.find(restrictZones);
        if (known == zones_.end())
            known = zones_.emplace(restrictZones, ZoneWords{zoneWords(restrictZones), zoneNumbers(restrictZones)})
                        .first;
        return known->second;
    }

private:
    IconWords iconWords(int number) const
    {
        if (number == kNoIcon)
            return {QStringLiteral("none"), std::nullopt};
        const auto known = icons_.find(number);
        if (known == icons_.end())
            return {QStringLiteral("%1 (not in the icon list)").arg(number), std::nullopt};
        const QString description = Split_Icon_Text(known->second).description;
        return {description.isEmpty() ? QString::number(number)
                                      : QStringLiteral("%1 (%2)").arg(number).arg(escaped(description, false)),
                description};
    }

    const IconTexts& icons_;
    std::map<int, IconWords> iconWords_;
    std::map<QString, AttributeWords> attributes_;
    std::map<QString, ZoneWords> zones_;
};

// One channel of a map packet, with every field the map editor shows for it, and the editor's
// warnings about it. The icon number is the one copying the map into the list keeps (254
// becomes 0).
ContentLine channelLine(const tlx::MapEntry& e, int type, MapWords& words, const QStringList& warnings)
{
    const tlx::PacketKind kind = tlx::Packet_Kind(type);
    const bool ip = kind.listTable == tlx::ListTable::IP_Channel_Map;
    const bool withSource = kind.entryBytes == tlx::kIPSrcEntryBytes;
    ChannelRow r = e.row;
    if (r.logo_num == 254)
        r.logo_num = 0;

    ContentLine l;
    l.group = QStringLiteral("channels");
    const QString number = QString::number(r.Logical);
    l.id = QStringLiteral("channel ") + number;
    l.label = QStringLiteral("Channel ") + number;
    l.fields.reserve(10);
    QString ipType;
    if (!ip) {
        add(l, QStringLiteral("RF Channel"), QString::number(r.Physical));
        add(l, QStringLiteral("Major-Minor"), QString::number(r.Major) + QLatin1Char('-') + QString::number(r.Minor));
    } else {
        const int broadcast = static_cast<quint8>(e.bytes[10]);
        ipType = r.Broadcast.isEmpty() ? QStringLiteral("unknown (%1)").arg(broadcast) : r.Broadcast;
        add(l, QStringLiteral("IP Type"), ipType);
        add(l, QStringLiteral("IP Address"), r.IP_Addr);
        add(l, QStringLiteral("IP Port"), QString::number(r.Port_Addr));
        add(l, QStringLiteral("Prog #"), QString::number(r.Prog_Num));
        if (withSource)
            add(l, QStringLiteral("Source Address"), r.Src_Addr);
    }
    const QString label = labelText(r.label);
    add(l, QStringLiteral("Label"), quoted(label));
    const IconWords& icon = words.icon(r.logo_num);
    add(l, QStringLiteral("Icon"), icon.text);
    const AttributeWords& attributes = words.attributes(r.Attrib);
    add(l, QStringLiteral("Attributes"), attributes.text);
    const ZoneWords& zones = words.zones(r.RestrictZones);
    add(l, QStringLiteral("Restricted Zones"), zones.text);
    if (!warnings.isEmpty())
        add(l, QStringLiteral("Warning"), warnings.join(QLatin1Char(' ')), Shown::Note);

    l.json = lazyJson([r, ip, withSource, ipType, label, iconName = icon.name, attributes = attributes.json,
                       zones = zones.json, warnings] {
        // Keys in their order in the object: each goes in at its end.
        QJsonObject j;
        j.insert(QLatin1String("attributes"), attributes);
        if (r.logo_num == kNoIcon)
            j.insert(QLatin1String("icon"), QJsonValue());
        else
            j.insert(QLatin1String("icon"), r.logo_num);
        if (iconName)
            j.insert(QLatin1String("iconName"), *iconName);
        if (ip) {
            j.insert(QLatin1String("ipAddress"), r.IP_Addr);
            j.insert(QLatin1String("ipType"), ipType);
        }
        j.insert(QLatin1String("label"), label);
        j.insert(QLatin1String("logical"), r.Logical);
        if (!ip) {
            j.insert(QLatin1String("major"), r.Major);
            j.insert(QLatin1String("minor"), r.Minor);
            j.insert(QLatin1String("physical"), r.Physical);
        } else {
            j.insert(QLatin1String("port"), static_cast<int>(r.Port_Addr));
            j.insert(QLatin1String("program"), static_cast<int>(r.Prog_Num));
        }
        j.insert(QLatin1String("restrictedZones"), zones);
        if (withSource)
            j.insert(QLatin1String("sourceAddress"), r.Src_Addr);
        if (!warnings.isEmpty())
            j.insert(QLatin1String("warnings"), QJsonArray::fromStringList(warnings));
        return j;
    });
    return l;
}

// The map editor's warnings about the stream addresses of an IP map, each channel against the
// others. A channel is checked against the channels of its own address and port alone, in map
// order: no other can share them with it, since every address of a packet is written as the
// four numbers of its bytes, so that equal addresses are equal texts. The check so costs a map
// of n channels some n steps rather than n * n.
std::vector<QStringList> ipWarnings(const std::vector<tlx::MapEntry>& entries, bool withSource)
{
    std::map<std::pair<long, QString>, std::vector<ChannelRow>> sharing;
    for (const tlx::MapEntry& e : entries)
        sharing[{e.row.Port_Addr, e.row.IP_Addr}].push_back(e.row);
    std::vector<QStringList> warnings;
    warnings.reserve(entries.size());
    for (const tlx::MapEntry& e : entries) {
        ChannelRow r = e.row;
        // A map without source addresses says nothing about them.
        if (!withSource)
            r.Src_Addr = QStringLiteral("0.0.0.0");
        warnings.push_back(IP_Channel_Warnings(r, sharing.at({r.Port_Addr, r.IP_Addr})));
    }
    return warnings;
}

std::vector<ContentLine> mapLines(const Frame& f, const IconTexts& iconTexts)
{
    const tlx::PacketKind kind = tlx::Packet_Kind(f.type);
    const std::vector<tlx::MapEntry> entries = tlx::Map_Entries(f.type, f.data);
    const std::vector<QStringList> warnings = kind.listTable == tlx::ListTable::IP_Channel_Map
                                                  ? ipWarnings(entries, kind.entryBytes == tlx::kIPSrcEntryBytes)
                                                  : std::vector<QStringList>(entries.size());
    MapWords words(iconTexts);
    std::vector<ContentLine> lines;
    lines.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        lines.push_back(channelLine(entries[i], f.type, words, warnings[i]));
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
        QString key;
        if (e.security != 0) {
            key = showKeys ? e.key : e.key.isEmpty() ? QString() : kMasked;
            add(l, QStringLiteral("Security Key"), showKeys || e.key.isEmpty() ? quoted(key) : key, Shown::Secret, e.key);
        }
        if (!e.complete)
            add(l, QStringLiteral("Entry"), QStringLiteral("cut off by the end of the packet"));
        l.json = lazyJson([zone = e.zone, ssid = e.ssid, securityNumber = e.security, security, complete = e.complete,
                           keyGiven = !e.key.isEmpty(), key, showKeys] {
            QJsonObject j{{"zone", zone}, {"ssid", ssid}, {"security", securityNumber}, {"securityType", security}};
            if (securityNumber != 0) {
                // Scripts get the key only when asked; otherwise that there is one.
                if (showKeys || !keyGiven)
                    j.insert("key", key);
                else
                    j.insert("keyMasked", true);
            }
            if (!complete)
                j.insert("complete", false);
            return j;
        });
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
    l.json = lazyJson([zone, bytes = static_cast<qint64>(f.payload.size())] {
        return QJsonObject{{"zone", zone}, {"bytes", bytes}};
    });
    return l;
}

// The JSON object of a menu item or bonus frame, made once: an equal line is shared by the
// profiles that have it (LinePool).
class WordsLineJson final : public LineJson {
public:
    explicit WordsLineJson(WordsLine w) : w_(std::move(w)) {}
    QJsonObject object() const override
    {
        if (!made_) {
            QJsonObject j;
            j.insert(QLatin1String("differs"), w_.differs);
            j.insert(QLatin1String("id"), w_.id);
            j.insert(QLatin1String("label"), w_.label);
            j.insert(QLatin1String("meaning"), w_.meaning);
            made_ = std::move(j);
        }
        return *made_;
    }

private:
    WordsLine w_;
    mutable std::optional<QJsonObject> made_;
};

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
    l.json = std::make_shared<const WordsLineJson>(w);
    return l;
}

// The menu-item and bonus-frame lines made during an operation, each once. The profiles of a
// file mostly agree line for line (the zones of one chassis, the chassis of one family): a
// line equal to one made before in group, id, label, meaning and mark is that line again.
class LinePool {
public:
    const ContentLine& line(const WordsLine& w, const QString& group)
    {
        const Key key{group, w.id, w.label, w.meaning, w.differs};
        auto known = lines_.find(key);
        if (known == lines_.end())
            known = lines_.insert(key, wordsLine(w, group));
        return *known;
    }

private:
    struct Key {
        QString group, id, label, meaning;
        bool differs = false;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& k, size_t seed = 0)
    {
        return qHashMulti(seed, k.group, k.id, k.label, k.meaning, k.differs);
    }

    QHash<Key, ContentLine> lines_;
};

// The menu-item and bonus-frame lines of a profile, and whether its chassis has templates of
// its own.
struct ProfileLines {
    bool registered = true;
    std::vector<ContentLine> lines;
};

// The lines of a profile packet of `chassis` and `version` with the records of its bonus
// packet, if any. They follow from these alone (and the reference data, which stay the same
// during an operation): within a reference scope they are made once for every profile packet
// equal to another in all of them, byte for byte, and reused, be it in one file or in the
// two files of a comparison.
std::shared_ptr<const ProfileLines> profileViewLines(const Session& s, int chassis, int version, QByteArrayView profile,
                                                     std::optional<QByteArrayView> bonus)
{
    // The view reads items 1..127 only: the first byte (item zero, which carries a zoned
    // profile's zone) does not change the words, so profiles that differ only there share them.
    std::string key = "words: profile " + std::to_string(chassis) + ' ' + std::to_string(version) + ' ' +
                      profile.sliced(std::min<qsizetype>(1, profile.size())).toByteArray().toHex().toStdString();
    key += bonus ? ' ' + bonus->toByteArray().toHex().toStdString() : std::string(" none");
    using Lines = std::shared_ptr<const ProfileLines>;
    return Remember_Reference<Lines>(s, key, [&](SQLite::Database&) {
        using Pool = std::shared_ptr<LinePool>;
        const Pool pool = Remember_Reference<Pool>(s, "words: line pool",
                                                   [](SQLite::Database&) { return std::make_shared<LinePool>(); });
        const ProfileWords words = Describe_Profile_Packet(s, chassis, version, profile, bonus);
        auto out = std::make_shared<ProfileLines>();
        out->registered = words.registered;
        out->lines.reserve(words.items.size() + words.bonus.size());
        for (const WordsLine& l : words.items)
            out->lines.push_back(pool->line(l, QStringLiteral("menuItems")));
        for (const WordsLine& l : words.bonus)
            out->lines.push_back(pool->line(l, QStringLiteral("bonus")));
        return Lines(std::move(out));
    });
}

// A profile: its menu items and bonus frames (with the bonus packet of its chassis, version
// and, for a zoned profile, zone), then its Wi-Fi zones from the Wi-Fi packet of the same.
void profileLines(const Session& s, const std::vector<Frame>& frames, const Frame& f, const ContentsItem& item,
                  bool showKeys, ItemWords& w)
{
    const bool zoned = tlx::Has_Zone_Byte(f.type);
    const Frame* bonus =
        tlx::Find_Frame(frames, tlx::Bonus_Packet_Type(f.type), f.chassis, f.version, zoned ? item.zone : -1);
    const std::shared_ptr<const ProfileLines> lines = profileViewLines(
        s, f.chassis, f.version, f.payload, bonus ? std::optional<QByteArrayView>(bonus->payload) : std::nullopt);
    w.registered = lines->registered;
    w.lines = lines->lines;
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

// Appends the text of a line: "label: values" (a menu item's or bonus frame's meaning, or
// the named values joined by "; "), with " *" for a marked value.
void appendLineText(QString& out, const ContentLine& line)
{
    out += line.label;
    out += QStringLiteral(": ");
    bool first = true;
    for (const WordsField& f : line.fields) {
        if (f.shown == Shown::Never)
            continue;
        if (!first)
            out += QStringLiteral("; ");
        first = false;
        if (f.shown == Shown::Note) {
            out += f.name;
            out += QStringLiteral(": ");
        } else if (!f.name.isEmpty()) {
            out += f.name;
            out += QLatin1Char(' ');
        }
        out += f.value;
    }
    if (line.differs)
        out += QStringLiteral(" *");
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
    // The elements of `b` by identity, in order, and how many of each have been taken.
    QHash<QString, std::pair<std::vector<std::size_t>, std::size_t>> waiting;
    waiting.reserve(static_cast<qsizetype>(b.size()));
    for (std::size_t i = 0; i < b.size(); ++i)
        waiting[idOf(b[i])].first.push_back(i);
    std::vector<std::pair<const T*, const T*>> pairs;
    pairs.reserve(std::max(a.size(), b.size()));
    std::vector<bool> paired(b.size(), false);
    for (const T& x : a) {
        const T* y = nullptr;
        const auto q = waiting.find(idOf(x));
        if (q != waiting.end() && q->second < q->first.size()) {
            const std::size_t i = q->first[q->second++];
            y = &b[i];
            paired[i] = true;
        }
        pairs.emplace_back(&x, y);
    }
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (!paired[i])
            pairs.emplace_back(nullptr, &b[i]);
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
// Whether the values of two lines are the same name by name, in the same order: the usual
// case, told without looking names up.
bool sameFields(const ContentLine& x, const ContentLine& y)
{
    if (x.fields.size() != y.fields.size())
        return false;
    for (std::size_t i = 0; i < x.fields.size(); ++i) {
        const WordsField& old = x.fields[i];
        const WordsField& now = y.fields[i];
        if (old.name != now.name || (old.compared != now.compared && old.shown != Shown::Note))
            return false;
    }
    return true;
}

void compareFields(const QString& key, const ContentLine& x, const ContentLine& y, Differences& out)
{
    if (sameFields(x, y))
        return;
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
        if (x.differs == y.differs && x.fields.front().value == y.fields.front().value)
            return;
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
                    QJsonObject{{"change", "lineRemoved"}, {"key", key}, {"line", Content_Line_Json(*l)}});
        else
            out.add(QStringLiteral("[%1] + %2").arg(key, Content_Line_Text(*r)),
                    QJsonObject{{"change", "lineAdded"}, {"key", key}, {"line", Content_Line_Json(*r)}});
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

QJsonObject Content_Line_Json(const ContentLine& line)
{
    return line.json ? line.json->object() : QJsonObject();
}

QString Content_Line_Text(const ContentLine& line)
{
    QString text;
    appendLineText(text, line);
    return text;
}

QString Item_Words_Text(const ItemWords& words)
{
    QString text;
    text.reserve(64 + 80 * static_cast<qsizetype>(words.lines.size()));
    text += QLatin1Char('[') + words.item.key + QStringLiteral("] ") + words.item.text + QLatin1Char('\n');
    for (const ContentLine& l : words.lines) {
        text += QStringLiteral("  ");
        appendLineText(text, l);
        text += QLatin1Char('\n');
    }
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
        groups[l.group].append(Content_Line_Json(l));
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
    // Both files in one reference scope: a profile equal in both is put into words once.
    const ReferenceScope reference(open.s);
    QuietSession other(open.s);
    const TlxOpen o = Open_TLX_File(other.s, path);
    if (o.status == TlxOpen::Unreadable || o.status == TlxOpen::Rejected)
        return {o.report, {}};
    return {std::nullopt, Compare_TLX_Words(TLX_File_Words(open.s), TLX_File_Words(other.s)).text};
}

} // namespace tavro
