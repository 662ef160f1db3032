#include "tlx/TlxImport.h"

#include "channelmap/WorkingMaps.h"
#include "configlist/ConfigList.h"
#include "configlist/ListDb.h"
#include "format/BonusRecords.h"
#include "format/ChannelFields.h"
#include "format/Packets.h"
#include "format/Text.h"
#include "format/WiFiEntries.h"
#include "installer/ChassisTemplates.h"
#include "shell/Reference.h"
#include "store/Db.h"

#include <algorithm>
#include <map>
#include <set>

namespace tavro {

using tlx::Frame;

namespace {

std::vector<Frame> acceptedFrames(const TlxState& t)
{
    return tlx::Walk_Frames(t.File_Image, t.Packet_Count);
}

std::string bytes(const QString& text)
{
    return text.toStdString(); // every character kept, 0x00 included
}

ListItemId listItem(int type, int chassis = 0, int version = 255, int zone = 0)
{
    ListItemId id;
    id.type = type;
    id.chassis = chassis;
    id.version = version;
    id.zone = zone;
    return id;
}

// A packet row: type, the chassis, version and zone of the key, the packet's data length.
void addPacketRow(SQLite::Database& db, const Frame& f, int zone, const QString& data)
{
    const tlx::PacketKind kind = tlx::Packet_Kind(f.type);
    SQLite::Statement q(db, std::string("INSERT INTO ") + tlx::List_Table_Name(kind.listTable.value()) +
                                " (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) VALUES (?, ?, ?, ?, ?, ?)");
    q.bind(1, f.type);
    q.bind(2, f.chassis);
    q.bind(3, f.version);
    q.bind(4, zone);
    q.bind(5, f.length);
    q.bind(6, bytes(data));
    q.exec();
}

// The entries of a map packet as list rows with their icon texts, or the report of a
// logical channel held twice.
struct DecodedMap {
    bool ip = false;
    std::vector<ChannelRow> rows;
    std::optional<TlxReport> problem;
};

DecodedMap decodeMap(Session& s, const Frame* f, bool ip)
{
    DecodedMap m;
    m.ip = ip;
    if (!f)
        return m;
    std::set<int> seen;
    for (const tlx::MapEntry& e : tlx::Map_Entries(f->type, f->data)) {
        ChannelRow r = e.row;
        if (!seen.insert(r.Logical).second) {
            m.rows.clear();
            m.problem = TlxReport{QStringLiteral("Invalid Channel Map"),
                                  QStringLiteral("The %1 channel map of this TLX file holds logical channel %2 more than once.\n"
                                                 "The channel maps were not copied.")
                                      .arg(ip ? QStringLiteral("IP") : QStringLiteral("RF"))
                                      .arg(r.Logical)};
            return m;
        }
        if (r.logo_num == 254)
            r.logo_num = 0;
        m.rows.push_back(std::move(r));
    }
    // One look-up (and at most one message) per icon number.
    std::map<int, QString> logoTexts;
    for (ChannelRow& r : m.rows) {
        auto known = logoTexts.find(r.logo_num);
        if (known == logoTexts.end())
            known = logoTexts.emplace(r.logo_num, Get_Logo_Text(s, r.logo_num)).first;
        r.logo_text = known->second;
    }
    return m;
}

DecodedMap rfMap(Session& s, const std::vector<Frame>& frames)
{
    return decodeMap(s, tlx::Find_Frame(frames, tlx::kRFMap), false);
}

// The type-10 packet, or the type-2 packet when the image has none.
DecodedMap ipMap(Session& s, const std::vector<Frame>& frames)
{
    return decodeMap(s, tlx::Find_Frame(frames, s.tlx.Has_Type10 ? tlx::kIPMapSrc : tlx::kIPMap), true);
}

void insertMap(SQLite::Database& db, const DecodedMap& m)
{
    SQLite::Statement q(db, m.ip ? "INSERT INTO IP_Channel_Map (Logical, Broadcast, IP_Addr, Port_Addr, Prog_Num, label, "
                                   "logo_num, logo_text, Attrib, RestrictZones, Src_Addr) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                                 : "INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, "
                                   "Attrib, RestrictZones) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const ChannelRow& r : m.rows) {
        int i = 1;
        q.bind(i++, r.Logical);
        if (m.ip) {
            q.bind(i++, bytes(r.Broadcast));
            q.bind(i++, bytes(r.IP_Addr));
            q.bind(i++, static_cast<int64_t>(r.Port_Addr));
            q.bind(i++, static_cast<int64_t>(r.Prog_Num));
        } else {
            q.bind(i++, r.Physical);
            q.bind(i++, r.Major);
            q.bind(i++, r.Minor);
        }
        q.bind(i++, bytes(r.label));
        q.bind(i++, r.logo_num);
        q.bind(i++, bytes(r.logo_text));
        q.bind(i++, bytes(r.Attrib));
        q.bind(i++, bytes(r.RestrictZones));
        if (m.ip)
            q.bind(i++, bytes(r.Src_Addr));
        q.exec();
        q.reset();
    }
}

// Runs `write` on the list database: on `held` (the connection a whole import writes
// through, in its one transaction), or on a connection of its own in a transaction of its
// own.
template <typename F>
void writeList(Session& s, SQLite::Database* held, F&& write)
{
    if (held) {
        write(*held);
        return;
    }
    SQLite::Database db = db::openWrite(s.paths.list);
    SQLite::Transaction tr(db);
    write(db);
    tr.commit();
}

// Adds the rows of one decoded map to the list, in one transaction.
std::optional<TlxReport> mapIn(Session& s, const DecodedMap& m)
{
    if (m.problem || m.rows.empty())
        return m.problem;
    writeList(s, nullptr, [&](SQLite::Database& db) { insertMap(db, m); });
    s.list.List_Has_Items = true;
    return std::nullopt;
}

// Why the list's text forms cannot keep a profile's bonus or Wi-Fi packet as it is, or an
// empty text: a blank inside a bonus text or a 0x00 byte inside a Wi-Fi key would be read back
// as a separator, splitting the text into further values or zones; the list reads a category 0
// as one number without a count, so the count and values of its record would become a further
// record.
QString unkeepableText(const Frame* bonus, const Frame* wifi)
{
    if (bonus) {
        for (const tlx::CategoryRecord& r : tlx::Category_Records(bonus->payload)) {
            if (r.category == 0)
                return QStringLiteral("it holds a record of bonus category 0");
            if (r.text.contains(' '))
                return QStringLiteral("the text \"%1\" of bonus category %2 holds a blank")
                    .arg(QString::fromLatin1(r.text.data(), r.text.size()))
                    .arg(r.category);
        }
    }
    if (wifi) {
        for (const WiFiEntry& e : tlx::WiFi_Entries(wifi->payload)) {
            if (e.security != 0 && e.key.contains(QChar(0)))
                return QStringLiteral("the key of Wi-Fi zone %1 holds a 0x00 byte").arg(e.zone);
        }
    }
    return {};
}

TlxCopy profileIn(Session& s, const ContentsItem& item, SQLite::Database* held)
{
    TlxCopy out;
    const std::vector<Frame> frames = acceptedFrames(s.tlx);
    const Frame* p = nullptr;
    for (const Frame& f : frames) {
        const bool zoned = tlx::Has_Zone_Byte(f.type);
        if (f.type == item.type && f.chassis == item.chassis && f.version == item.version && (!zoned || f.zone == item.zone) &&
            !Hidden_Legacy_Packet(f, s.tlx.Has_Type11)) {
            p = &f;
            break;
        }
    }
    if (!p)
        return out;

    const int c = p->chassis;
    const int v = p->version;
    const int z = p->zone < 0 ? 0 : p->zone;
    const tlx::PacketKind kind = tlx::Packet_Kind(p->type);
    const bool setupList = kind.item == tlx::ContentsKind::Setup;

    // The profile's bonus values and Wi-Fi zones become exactly the file's: rows the list held
    // for this key before go, also when the file has no such packet. The bonus packet comes
    // only when the model names a bonus template (looked up, with its messages, before the
    // list is opened).
    const bool zoneless = !kind.zone;
    const Frame* bonus = nullptr;
    const Frame* wifi = nullptr;
    if (!setupList) {
        bonus = tlx::Find_Frame(frames, tlx::Bonus_Packet_Type(p->type), c, v, zoneless ? -1 : z);
        if (bonus && Model_Templates(s, c, v).bonusTemplate.isEmpty())
            bonus = nullptr;
        if (!zoneless)
            wifi = tlx::Find_Frame(frames, tlx::kWiFi, c, v, z);
    }
    const QString key = List_Key(p->type, c, v, z);
    if (const QString why = unkeepableText(bonus, wifi); !why.isEmpty()) {
        out.problem = TlxReport{kAppTitle, QStringLiteral("The profile %1 of this TLX file cannot be kept in the TAVRO "
                                                          "Configuration List: %2.\nThe profile was not copied.")
                                               .arg(key, why)};
        return out;
    }
    out.copied = true;
    out.flashKeys = {key};
    out.setupList = setupList;

    writeList(s, held, [&](SQLite::Database& db) {
        listdb::removeKey(db, listItem(p->type, c, v, z));
        if (setupList) {
            addPacketRow(db, *p, z, tlx::Bytes_Text(p->payload));
        } else {
            addPacketRow(db, *p, z, tlx::Bytes_Text(p->payload));
            listdb::removeKey(db, listItem(tlx::kBonusZoned, c, v, z));
            listdb::removeKey(db, listItem(tlx::kWiFi, c, v, z));
            if (bonus)
                addPacketRow(db, *bonus, z, tlx::Bonus_Records_Text(bonus->payload));
            if (wifi)
                addPacketRow(db, *wifi, z, tlx::WiFi_Entries_Text(wifi->payload));
        }
    });
    s.list.List_Saved = false;
    s.list.List_Has_Items = true;
    return out;
}

TlxCopy copyItem(Session& s, const ContentsItem& item, SQLite::Database* held)
{
    TlxCopy out;
    const tlx::PacketKind kind = tlx::Packet_Kind(item.type);
    if (!kind.known)
        return out;
    switch (kind.item) {
    case tlx::ContentsKind::ZeroMapped:
        s.ui->message(QStringLiteral("A Zero Mapped Channels file may not be viewed or edited."),
                      QStringLiteral("Zero Mapped Channels"), Buttons::Ok, Icon::None);
        return out;
    case tlx::ContentsKind::Map: {
        // Both maps of the file replace both maps of the list, or neither does.
        const std::vector<Frame> frames = acceptedFrames(s.tlx);
        const DecodedMap rf = rfMap(s, frames);
        const DecodedMap ip = ipMap(s, frames);
        out.problem = rf.problem ? rf.problem : ip.problem;
        if (out.problem)
            return out;
        writeList(s, held, [&](SQLite::Database& db) {
            listdb::removeKey(db, listItem(tlx::kRFMap));
            listdb::removeKey(db, listItem(tlx::kIPMapSrc));
            insertMap(db, rf);
            insertMap(db, ip);
        });
        s.list.List_Saved = false;
        s.list.List_Has_Items = !rf.rows.empty() || !ip.rows.empty() || s.list.List_Has_Items;
        out.copied = true;
        if (!rf.rows.empty())
            out.flashKeys << kRFMapKey;
        if (!ip.rows.empty())
            out.flashKeys << kIPMapKey;
        return out;
    }
    case tlx::ContentsKind::Profile:
    case tlx::ContentsKind::Setup:
        return profileIn(s, item, held);
    case tlx::ContentsKind::None:
        return out;
    }
    return out;
}

std::vector<TlxReport> copyAll(Session& s, const std::vector<ContentsItem>& items, SQLite::Database* held)
{
    const ReferenceScope reference(s);
    std::vector<TlxReport> problems;
    bool mapCopied = false;
    for (const ContentsItem& item : items) {
        if (item.type == tlx::kRFMap || item.type == tlx::kIPMap) {
            if (mapCopied)
                continue;
            mapCopied = true;
        }
        if (item.type == tlx::kIMProfile) {
            const bool legacyCopy = std::any_of(items.begin(), items.end(), [&](const ContentsItem& o) {
                return o.type == tlx::kIMZoned11 && o.zone == 0 && o.chassis == item.chassis && o.version == item.version;
            });
            if (legacyCopy)
                continue;
        }
        const TlxCopy c = copyItem(s, item, held);
        const bool known = c.problem && std::any_of(problems.begin(), problems.end(), [&](const TlxReport& r) {
            return r.text == c.problem->text;
        });
        if (c.problem && !known)
            problems.push_back(*c.problem);
    }
    return problems;
}

} // namespace

std::optional<TlxReport> TLX_RF_Channel_Map_In(Session& s)
{
    return mapIn(s, rfMap(s, acceptedFrames(s.tlx)));
}

std::optional<TlxReport> TLX_IP_Channel_Map_In(Session& s)
{
    return mapIn(s, ipMap(s, acceptedFrames(s.tlx)));
}

TlxMapRows TLX_Map_Rows(Session& s, bool ip)
{
    const ReferenceScope reference(s);
    const std::vector<Frame> frames = acceptedFrames(s.tlx);
    DecodedMap m = ip ? ipMap(s, frames) : rfMap(s, frames);
    return {std::move(m.rows), m.problem};
}

TlxCopy TLX_Profile_In(Session& s, const ContentsItem& item)
{
    return profileIn(s, item, nullptr);
}

TlxCopy Copy_Contents_Item(Session& s, const ContentsItem& item)
{
    const ReferenceScope reference(s);
    return copyItem(s, item, nullptr);
}

std::vector<TlxReport> Copy_All(Session& s, const std::vector<ContentsItem>& items)
{
    return copyAll(s, items, nullptr);
}

std::vector<TlxReport> Import_TLX_Items(Session& s, const std::vector<ContentsItem>& items)
{
    SQLite::Database db = db::openWrite(s.paths.list);
    // Taken at once: two imports into one list run one after the other, each whole.
    SQLite::Transaction tr(db, SQLite::TransactionBehavior::IMMEDIATE);
    std::vector<TlxReport> problems = copyAll(s, items, &db);
    if (problems.empty())
        tr.commit();
    return problems;
}

} // namespace tavro
