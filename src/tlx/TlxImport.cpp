#include "tlx/TlxImport.h"

#include "installer/ChassisTemplates.h"
#include "store/Db.h"
#include "store/StoreUtils.h"
#include "tlx/TlxFormat.h"

#include <algorithm>
#include <map>
#include <set>

namespace tavro {

using tlx::Frame;

namespace {

std::vector<Frame> acceptedFrames(const Session& s)
{
    return tlx::Walk_Frames(s.tlx.File_Image, s.tlx.Packet_Count);
}

const Frame* firstOfType(const std::vector<Frame>& frames, int type)
{
    for (const Frame& f : frames) {
        if (f.type == type)
            return &f;
    }
    return nullptr;
}

const Frame* firstProfile(const std::vector<Frame>& frames, int type, int chassis, int version, int zone)
{
    for (const Frame& f : frames) {
        if (f.type == type && f.chassis == chassis && f.version == version && (zone < 0 || f.zone == zone))
            return &f;
    }
    return nullptr;
}

std::string bytes(const QString& text)
{
    return text.toStdString(); // every character kept, 0x00 included
}

// Deletes the list rows of one key (type 1: the RF map; 10: the IP map; profile and setup
// types: the row of chassis, version and zone in the type's table).
void Remove_List_Item(Session& s, int type, int chassis = 0, int version = 0, int zone = 0)
{
    s.list.List_Saved = false;
    const char* table = nullptr;
    switch (type) {
    case 1:
        Clear_Table(s, s.paths.list, QStringLiteral("RF_Channel_Map"));
        return;
    case 10:
        Clear_Table(s, s.paths.list, QStringLiteral("IP_Channel_Map"));
        return;
    case 3:
    case 6:
    case 11:
        table = "Installer_Menu";
        break;
    case 4:
    case 7:
        table = "Bonus_Menu";
        break;
    case 5:
    case 8:
        table = "Setup_Menu";
        break;
    case 9:
        table = "WiFi_Zones";
        break;
    default:
        return;
    }
    SQLite::Database db = db::openWrite(s.paths.list);
    SQLite::Statement q(db, std::string("DELETE FROM ") + table + " WHERE ChassisID = ? AND PTCNVRAMver = ? AND Zone = ?");
    q.bind(1, chassis);
    q.bind(2, version);
    q.bind(3, zone);
    q.exec();
}

void addPacketRow(Session& s, const char* table, int type, const Frame& f, int zone, const QString& data)
{
    SQLite::Database db = db::openWrite(s.paths.list);
    SQLite::Statement q(db, std::string("INSERT INTO ") + table +
                                " (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) VALUES (?, ?, ?, ?, ?, ?)");
    q.bind(1, type);
    q.bind(2, f.chassis);
    q.bind(3, f.version);
    q.bind(4, zone);
    q.bind(5, f.length);
    q.bind(6, bytes(data));
    q.exec();
    s.list.List_Has_Items = true;
}

// The entries of a map packet as list rows, or the report of a logical channel held twice.
struct DecodedMap {
    std::vector<ChannelRow> rows;
    std::optional<TlxReport> problem;
};

DecodedMap decodeMap(const Frame* f, bool ip)
{
    DecodedMap m;
    if (!f)
        return m;
    const int size = !ip ? tlx::kRFEntryBytes : f->type == tlx::kIPMapSrc ? tlx::kIPSrcEntryBytes : tlx::kIPEntryBytes;
    std::set<int> seen;
    for (qsizetype at = 0; at + size <= f->data.size(); at += size) {
        const QByteArrayView e = f->data.sliced(at, size);
        ChannelRow r = ip ? tlx::Decode_IP_Entry(e, f->type == tlx::kIPMapSrc) : tlx::Decode_RF_Entry(e);
        if (!seen.insert(r.Logical).second) {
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
    return m;
}

const Frame* rfFrame(const std::vector<Frame>& frames)
{
    return firstOfType(frames, tlx::kRFMap);
}

const Frame* ipFrame(const Session& s, const std::vector<Frame>& frames)
{
    return s.tlx.Has_Type10 ? firstOfType(frames, tlx::kIPMapSrc) : firstOfType(frames, tlx::kIPMap);
}

std::optional<TlxReport> mapIn(Session& s, const Frame* f, bool ip)
{
    DecodedMap m = decodeMap(f, ip);
    if (m.problem || m.rows.empty())
        return m.problem;
    // One look-up (and at most one message) per icon number.
    std::map<int, QString> logoTexts;
    for (ChannelRow& r : m.rows) {
        auto known = logoTexts.find(r.logo_num);
        if (known == logoTexts.end())
            known = logoTexts.emplace(r.logo_num, Get_Logo_Text(s, r.logo_num)).first;
        r.logo_text = known->second;
    }

    SQLite::Database db = db::openWrite(s.paths.list);
    SQLite::Transaction tr(db);
    SQLite::Statement q(db, ip ? "INSERT INTO IP_Channel_Map (Logical, Broadcast, IP_Addr, Port_Addr, Prog_Num, label, "
                                 "logo_num, logo_text, Attrib, RestrictZones, Src_Addr) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                               : "INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, "
                                 "Attrib, RestrictZones) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const ChannelRow& r : m.rows) {
        int i = 1;
        q.bind(i++, r.Logical);
        if (ip) {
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
        if (ip)
            q.bind(i++, bytes(r.Src_Addr));
        q.exec();
        q.reset();
    }
    tr.commit();
    s.list.List_Has_Items = true;
    return std::nullopt;
}

QString key(int type, int chassis, int version, int zone)
{
    return QStringLiteral("%1 %2 %3 %4").arg(type).arg(chassis).arg(version).arg(zone);
}

// The bonus packet goes with the profile only when the model names a bonus template.
bool keepsBonus(Session& s, const Frame& profile)
{
    return !Model_Templates(s, profile.chassis, profile.version).bonusTemplate.isEmpty();
}

} // namespace

std::optional<TlxReport> TLX_RF_Channel_Map_In(Session& s)
{
    const std::vector<Frame> frames = acceptedFrames(s);
    return mapIn(s, rfFrame(frames), false);
}

std::optional<TlxReport> TLX_IP_Channel_Map_In(Session& s)
{
    const std::vector<Frame> frames = acceptedFrames(s);
    return mapIn(s, ipFrame(s, frames), true);
}

TlxCopy TLX_Profile_In(Session& s, const ContentsItem& item)
{
    TlxCopy out;
    const std::vector<Frame> frames = acceptedFrames(s);
    const Frame* p = nullptr;
    for (const Frame& f : frames) {
        const bool zoned = f.type == tlx::kIMZoned6 || f.type == tlx::kSetupZoned || f.type == tlx::kIMZoned11;
        if (f.type != item.type || f.chassis != item.chassis || f.version != item.version || (zoned && f.zone != item.zone))
            continue;
        // The packets the contents view leaves out.
        if (f.chassis == 76 && ((s.tlx.Has_Type11 && (f.type == tlx::kIMProfile || f.type == tlx::kSetup)) || f.type == tlx::kIMZoned6))
            continue;
        p = &f;
        break;
    }
    if (!p)
        return out;

    const int c = p->chassis;
    const int v = p->version;
    const int z = p->zone < 0 ? 0 : p->zone;
    const QString data = tlx::Bytes_Text(p->payload);
    out.copied = true;
    out.flashKey = key(p->type, c, v, z);

    if (p->type == tlx::kSetup || p->type == tlx::kSetupZoned) {
        Remove_List_Item(s, p->type, c, v, z);
        addPacketRow(s, "Setup_Menu", p->type, *p, z, data);
        out.setupList = true;
        return out;
    }

    const bool zoneless = p->type == tlx::kIMProfile;
    Remove_List_Item(s, p->type, c, v, z);
    addPacketRow(s, "Installer_Menu", p->type, *p, z, data);

    // The profile's bonus values and Wi-Fi zones are exactly the file's: rows the list held
    // for this key before go.
    Remove_List_Item(s, zoneless ? tlx::kBonus : tlx::kBonusZoned, c, v, z);
    Remove_List_Item(s, tlx::kWiFi, c, v, z);
    const Frame* bonus = zoneless ? firstProfile(frames, tlx::kBonus, c, v, -1) : firstProfile(frames, tlx::kBonusZoned, c, v, z);
    if (bonus && keepsBonus(s, *p))
        addPacketRow(s, "Bonus_Menu", bonus->type, *bonus, z, tlx::Bonus_Records_Text(bonus->payload));
    if (!zoneless) {
        if (const Frame* wifi = firstProfile(frames, tlx::kWiFi, c, v, z))
            addPacketRow(s, "WiFi_Zones", tlx::kWiFi, *wifi, z, tlx::WiFi_Entries_Text(wifi->payload));
    }
    return out;
}

TlxCopy Copy_Contents_Item(Session& s, const ContentsItem& item)
{
    TlxCopy out;
    switch (item.type) {
    case tlx::kZeroMapped:
        s.ui->message(QStringLiteral("A Zero Mapped Channels file may not be viewed or edited."),
                      QStringLiteral("Zero Mapped Channels"), Buttons::Ok, Icon::None);
        return out;
    case tlx::kRFMap:
    case tlx::kIPMap:
    case tlx::kIPMapSrc: {
        const std::vector<Frame> frames = acceptedFrames(s);
        // Both maps of the file replace both maps of the list, or neither does.
        for (const Frame* f : {rfFrame(frames), ipFrame(s, frames)}) {
            if (auto problem = decodeMap(f, f && f->type != tlx::kRFMap).problem) {
                out.problem = problem;
                return out;
            }
        }
        Clear_Table(s, s.paths.list, QStringLiteral("RF_Channel_Map"));
        Clear_Table(s, s.paths.list, QStringLiteral("IP_Channel_Map"));
        TLX_RF_Channel_Map_In(s);
        TLX_IP_Channel_Map_In(s);
        out.copied = true;
        out.flashKey = item.type == tlx::kRFMap ? QStringLiteral("1 0 255") : QStringLiteral("10 0 255");
        return out;
    }
    case tlx::kIMProfile:
    case tlx::kSetup:
    case tlx::kIMZoned6:
    case tlx::kSetupZoned:
    case tlx::kIMZoned11:
        return TLX_Profile_In(s, item);
    default:
        return out;
    }
}

std::vector<TlxReport> Copy_All(Session& s, const std::vector<ContentsItem>& items)
{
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
        const TlxCopy c = Copy_Contents_Item(s, item);
        const bool known = c.problem && std::any_of(problems.begin(), problems.end(), [&](const TlxReport& r) {
            return r.text == c.problem->text;
        });
        if (c.problem && !known)
            problems.push_back(*c.problem);
    }
    return problems;
}

} // namespace tavro
