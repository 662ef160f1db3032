/*
 * Copies channel maps and profile packets between the working database and the list database, in
 * both directions. Maps are whole tables copied through an attached database in one transaction.
 * Profiles going to the list are first checked by profileProblem; builders then turn the working
 * Install, Bonus and WiFi rows into keyed packet rows with DataLength and Data text, refusing
 * values that do not fit, and writeRows replaces each key's rows in one transaction and marks the
 * list unsaved. Profiles coming from the list are read and parsed completely before the apply
 * functions reset the working profile to the chassis defaults and overlay the list's values.
 * Profile_In_List rebuilds the rows and compares them with the stored ones.
 */
#include "configlist/Moves.h"

#include "configlist/ConfigList.h"
#include "configlist/ListDb.h"
#include "format/BonusRecords.h"
#include "format/Packets.h"
#include "format/Text.h"
#include "format/WiFiEntries.h"
#include "installer/ChassisTemplates.h"
#include "installer/ProfileText.h"
#include "installer/TemplateTables.h"
#include "installer/WorkingProfile.h"
#include "installer/WorkingStore.h"
#include "store/Db.h"

#include <QStringList>

#include <set>
#include <vector>

namespace tavro {

namespace {

// ---- channel maps ----

struct MapKind {
    const char* table;
    const char* fields;
    const QString& key;
    // Pointers to the StoreState members this map's row count and presence flag live in, so
    // mapFromList can update either map's values.
    int StoreState::*count;
    bool StoreState::*present;
};

// The field list serves as both the INSERT columns and the SELECT list, and mapInList compares on
// it. rowid is not among the fields, so copied rows get new rowids in source order.
const MapKind kRF{tlx::List_Table_Name(tlx::ListTable::RF_Channel_Map), "Logical, Physical, Major, Minor, label, logo_num, logo_text, Attrib, RestrictZones",
                  kRFMapKey, &StoreState::RF_Count, &StoreState::RF_Present};
const MapKind kIP{tlx::List_Table_Name(tlx::ListTable::IP_Channel_Map),
                  "Logical, Broadcast, IP_Addr, Port_Addr, Prog_Num, label, logo_num, logo_text, Attrib, RestrictZones, Src_Addr",
                  kIPMapKey, &StoreState::IP_Count, &StoreState::IP_Present};

// Replaces `kind`'s table of the database `to` with the rows of the same table of `from`,
// in table order. Returns the number of rows copied.
int copyMap(const QString& to, const QString& from, const MapKind& kind)
{
    // DELETE and INSERT share one transaction, so a failed copy leaves the target's old rows. n is
    // the number of rows the INSERT changed.
    SQLite::Database db = db::openWrite(to);
    db::Attach source(db, from, "src");
    SQLite::Transaction tr(db);
    db.exec(std::string("DELETE FROM main.") + kind.table);
    const int n = db.exec(std::string("INSERT INTO main.") + kind.table + " (" + kind.fields + ") SELECT " + kind.fields +
                          " FROM src." + kind.table + " ORDER BY rowid");
    tr.commit();
    return n;
}

MoveResult mapToList(Session& s, const MapKind& kind)
{
    const int n = copyMap(s.paths.list, s.paths.working, kind);
    // The list counts as unsaved even when no rows came over: an empty working map empties the
    // list's map. The map's key is returned for selection.
    s.list.List_Saved = false;
    return {n > 0, {}, kind.key};
}

// Whether the list's map of `kind` has the working map's rows, every field alike.
bool mapInList(const AppPaths& paths, const MapKind& kind)
{
    SQLite::Database work = db::openRead(paths.working);
    db::Attach list(work, paths.list, "lst");
    const std::string fields = kind.fields;
    const auto count = [&](const std::string& sql) {
        SQLite::Statement q(work, sql);
        q.executeStep();
        return q.getColumn(0).getInt();
    };
    const std::string working = std::string("SELECT ") + kind.fields + " FROM main." + kind.table;
    const std::string listed = std::string("SELECT ") + kind.fields + " FROM lst." + kind.table;
    const int rows = count(std::string("SELECT count(*) FROM main.") + kind.table);
    // An empty working map counts as held by the list.
    if (rows == 0)
        return true;
    // Equal row counts, and neither table has a row the other lacks; row order is not compared.
    return rows == count(std::string("SELECT count(*) FROM lst.") + kind.table) &&
           count("SELECT count(*) FROM (" + working + " EXCEPT " + listed + ")") == 0 &&
           count("SELECT count(*) FROM (" + listed + " EXCEPT " + working + ")") == 0;
}

MoveResult mapFromList(Session& s, const MapKind& kind)
{
    const int n = copyMap(s.paths.working, s.paths.list, kind);
    SQLite::Database work = db::openRead(s.paths.working);
    // count(Logical) skips NULL Logical values, so the map counts as present only when some row
    // has a Logical number.
    SQLite::Statement q(work, std::string("SELECT count(*), count(Logical) FROM ") + kind.table);
    q.executeStep();
    s.store.*kind.count = q.getColumn(0).getInt();
    s.store.*kind.present = q.getColumn(1).getInt() > 0;
    s.project.Project_Current = false;
    return {n > 0, {}, {}};
}

// ---- packet rows ----

struct PacketRow {
    ListItemId id;
    int length = 0;
    QString data;
    const char* table = "";
};

// Shows the error as a warning and returns it with moved false.
MoveResult failed(Session& s, const QString& error, const QString& title = kAppTitle)
{
    s.ui->message(error, title, Buttons::Ok, Icon::Warning);
    return {false, error, {}};
}

// The key always carries a zone, taken from the working profile.
ListItemId workingKey(const ProfileState& profile, int type)
{
    ListItemId id;
    id.type = type;
    id.chassis = profile.ChassisID;
    id.version = profile.PTCNVRAMver;
    id.zone = profile.Zone;
    id.hasZone = true;
    return id;
}

// Why the working profile cannot go into the list (empty when it can), and its title.
QString profileProblem(const Session& s, QString& title)
{
    title = kAppTitle;
    // ChassisID 0 means no chassis was chosen; this check comes before the packet-type check.
    if (s.profile.ChassisID == 0) {
        title = kNoChassisIdTitle;
        return kNoChassisIdText;
    }
    const int t = s.profile.IMPacketType;
    if (!tlx::Is_Installer_Type(t))
        return QStringLiteral("The Installer Menu packet type %1 of chassis %2 is not one a TLX file carries "
                              "(3, 6 or 11); the profile cannot be added to the TAVRO Configuration List.")
            .arg(t)
            .arg(s.profile.ChassisID);
    return {};
}

// `low` is 0 for profile bytes and -255 for bonus values, matching what Parse_Byte_Token accepts
// on reading the row back; 256 gives the message.
QString byteProblem(int value, const QString& what, int low = 0)
{
    if (value >= low && value <= 255)
        return {};
    return QStringLiteral("%1 holds %2, which does not fit in one byte; the profile was not moved.").arg(what).arg(value);
}

std::optional<PacketRow> buildInstallRow(const Session& s, QString& error)
{
    PacketRow row;
    row.table = tlx::List_Table_Name(tlx::ListTable::Installer_Menu);
    row.id = workingKey(s.profile, s.profile.IMPacketType);
    row.length = tlx::Data_Length(row.id.type, tlx::kProfileBytes);
    QByteArray bytes;
    // MenuItemZero is byte 0. Once an error is set, the loop below reads no more rows and the row
    // is dropped, so a truncated byte is never written.
    error = byteProblem(s.profile.MenuItemZero, QStringLiteral("Installer Menu item 0"));
    bytes.append(static_cast<char>(s.profile.MenuItemZero));

    SQLite::Database work = db::openRead(s.paths.working);
    // An item with no value falls back to its default, then to 0.
    SQLite::Statement q(work, "SELECT MenuNum, coalesce(InsVal, InsDefault, 0) FROM Install ORDER BY MenuNum");
    while (error.isEmpty() && q.executeStep()) {
        const int v = q.getColumn(1).getInt();
        error = byteProblem(v, QStringLiteral("Installer Menu item #%1").arg(q.getColumn(0).getInt()));
        bytes.append(static_cast<char>(v));
    }
    // The row must be exactly kProfileBytes long; the message counts items without MenuItemZero.
    if (error.isEmpty() && bytes.size() != tlx::kProfileBytes)
        error = QStringLiteral("The working Installer Menu profile has %1 items instead of 127; it was not moved.")
                    .arg(bytes.size() - 1);
    if (!error.isEmpty())
        return std::nullopt;
    row.data = tlx::Bytes_Text(bytes);
    return row;
}

// The bonus category that holds the server's port and domain name.
constexpr int kServerNameCategory = 8;

const QString kServerNameMissing =
    QStringLiteral("The Vantix server is given by its domain name, but \"Vantix IP Domain Name\" holds no name. "
                   "Type the server's name into \"Vantix IP Domain Name\" on the Vantix page (#119 Data Channel "
                   "\"IP Domain Name\"), or choose \"IP Address\" there and type the server's address. "
                   "The profile was not moved.");

std::optional<PacketRow> buildBonusRow(const Session& s, QString& error)
{
    PacketRow row;
    row.table = tlx::List_Table_Name(tlx::ListTable::Bonus_Menu);
    row.id = workingKey(s.profile, tlx::Bonus_Packet_Type(s.profile.IMPacketType));
    const bool domainMode = s.profile.Domain_Name_Mode;

    QStringList data;
    int total = 0;
    int category = -1;
    bool takesPart = false;
    int count = 0;
    QStringList tokens;
    // Closes one category: "category N tokens" is emitted only when N > 0, and each record adds N
    // + 2 bytes to the DataLength total. N above 255 cannot be stored in its byte.
    const auto endCategory = [&] {
        if (count > 255 && error.isEmpty())
            error = QStringLiteral("The bonus values of category %1 are too long for one record; the profile was not "
                                   "moved.")
                        .arg(category);
        if (count > 0)
            data << QString::number(category) << QString::number(count) << tokens;
        total += count > 0 ? count + 2 : 0;
        count = 0;
        tokens.clear();
    };

    // While the server is given by name, its record must carry one: the box's placeholder
    // (or no name) would become the server name of every TV.
    bool serverRecord = false;
    bool serverNamed = false;

    SQLite::Database work = db::openRead(s.paths.working);
    SQLite::Statement q(work, "SELECT CategoryID, CateNum, CateVal, CateTxt, ValidCategory FROM Bonus "
                              "ORDER BY CategoryID, CateNum");
    while (q.executeStep()) {
        // Rows without a CategoryID belong to no record.
        if (q.getColumn(0).isNull())
            continue;
        const int c = q.getColumn(0).getInt();
        const int k = q.getColumn(1).getInt();
        if (c != category) {
            if (category != -1)
                endCategory();
            category = c;
            // Whether a category is carried is read from its lowest-CateNum row, the first one of
            // the category in this order.
            takesPart = !q.getColumn(4).isNull() && q.getColumn(4).getInt() != 0;
        }
        // The server record is needed as soon as category 8 takes part in domain-name mode,
        // whatever its rows hold.
        if (c == kServerNameCategory && domainMode && takesPart)
            serverRecord = true;
        // A row with no CateVal is left out, text rows included.
        if (!takesPart || q.getColumn(2).isNull())
            continue;
        const int value = q.getColumn(2).getInt();
        const QString text = db::text(q.getColumn(3));
        const QString what = QStringLiteral("The bonus value (%1, %2)").arg(c).arg(k);
        // The server is given either by name or by address. In domain-name mode category 2 is left
        // out; otherwise category 8 is.
        if (c == 2 && domainMode)
            continue;
        if (c == kServerNameCategory && !domainMode)
            continue;
        if (const int textAt = Bonus_Text_Position(c); textAt && k >= textAt) {
            if (c == kServerNameCategory && !text.isEmpty() && text != kDomainPlaceholder)
                serverNamed = true;
            if (text.isEmpty())
                continue;
            // Category 9 text is refused with blanks or more than 255 characters, because
            // Parse_Bonus_Data reads the text value as one space-separated token and N is one
            // byte.
            QString problem = c == 8 ? Domain_Name_Problem(text) : Latin1_Problem(text, what);
            if (problem.isEmpty() && c == 9 && (text.contains(QLatin1Char(' ')) || text.size() > 255))
                problem = QStringLiteral("%1 cannot be carried: its text holds blanks or more than 255 characters.").arg(what);
            if (error.isEmpty())
                error = problem;
            tokens << text;
            // N counts the text's characters. For category 8 it adds to the numeric values before
            // it: two values and "abc" give "8 5 v1 v2 abc", which Parse_Bonus_Data splits back as
            // numeric 2 plus the text.
            count = (c == 8 ? count : 0) + static_cast<int>(text.size());
            continue;
        }
        if (error.isEmpty())
            error = byteProblem(value, what, -255);
        tokens << QString::number(value);
        ++count;
    }
    if (category != -1)
        endCategory();
    // Checked only after every row, since the name may be in any row of category 8.
    if (error.isEmpty() && serverRecord && !serverNamed)
        error = kServerNameMissing;
    if (!error.isEmpty())
        return std::nullopt;
    row.length = tlx::Data_Length(row.id.type, total);
    row.data = data.join(QLatin1Char(' '));
    return row;
}

std::optional<PacketRow> buildWiFiRow(const Session& s, QString& error)
{
    PacketRow row;
    row.table = tlx::List_Table_Name(tlx::ListTable::WiFi_Zones);
    row.id = workingKey(s.profile, tlx::kWiFi);
    std::vector<WiFiEntry> entries;
    int total = 0;

    SQLite::Database work = db::openRead(s.paths.working);
    SQLite::Statement q(work, "SELECT WiFiZone, SSID, Security, Key FROM WiFi ORDER BY WiFiZone");
    while (q.executeStep()) {
        // A NULL zone or security counts as 0, and the key is read only for a non-zero security.
        const int zone = q.getColumn(0).isNull() ? 0 : q.getColumn(0).getInt();
        const QString ssid = db::text(q.getColumn(1));
        const int security = q.getColumn(2).isNull() ? 0 : q.getColumn(2).getInt();
        const QString key = security != 0 ? db::text(q.getColumn(3)) : QString();
        error = WiFi_Entry_Problem(zone, ssid, security, key);
        if (error.isEmpty())
            error = WiFi_Key_Problem(zone, security, key);
        if (!error.isEmpty()) {
            error += QStringLiteral(" The profile was not moved.");
            return std::nullopt;
        }
        const int n = WiFi_Entry_Length(ssid, security, key);
        entries.push_back({zone, n, ssid, security, key});
        // Each entry takes its zone and length bytes plus its n bytes. An empty WiFi table gives
        // empty Data and a zero-byte length.
        total += n + 2;
    }
    row.length = tlx::Data_Length(tlx::kWiFi, total);
    row.data = WiFi_Data_Text(entries);
    return row;
}

// Writes the rows into the list database, each replacing the row of its key; `alsoRemove`
// names further keys whose rows go. One transaction.
void writeRows(Session& s, const std::vector<PacketRow>& rows, const std::vector<ListItemId>& alsoRemove = {})
{
    SQLite::Database list = db::openWrite(s.paths.list);
    SQLite::Transaction tr(list);
    // Stale keys go first and each row then replaces its own key's rows, all in one transaction,
    // so a failure leaves the list as it was.
    for (const ListItemId& id : alsoRemove)
        listdb::removeKey(list, id);
    for (const PacketRow& r : rows) {
        listdb::removeKey(list, r.id);
        SQLite::Statement q(list, std::string("INSERT INTO ") + r.table +
                                      " (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) VALUES (?, ?, ?, ?, ?, ?)");
        q.bind(1, r.id.type);
        q.bind(2, r.id.chassis);
        q.bind(3, r.id.version);
        q.bind(4, r.id.zone);
        q.bind(5, r.length);
        q.bind(6, db::utf8(r.data));
        q.exec();
    }
    tr.commit();
    s.list.List_Saved = false;
}

using Builder = std::optional<PacketRow> (*)(const Session&, QString&);

// Checks the profile, builds the row and writes it alone; the row's key is returned for selection.
MoveResult toList(Session& s, Builder build)
{
    QString title;
    QString error = profileProblem(s, title);
    if (!error.isEmpty())
        return failed(s, error, title);
    const std::optional<PacketRow> row = build(s, error);
    if (!row)
        return failed(s, error);
    writeRows(s, {*row});
    return {true, {}, List_Key(row->id)};
}

// ---- list rows into the working profile ----

// The Data of the list row of `table` under the item's chassis, version and zone.
std::optional<QString> listData(const AppPaths& paths, const char* table, const ListItemId& item)
{
    // Matches on chassis, version and zone only, not PacketType, and returns the first row. There
    // is no value when no row exists and an empty text when Data is NULL.
    SQLite::Database list = db::openRead(paths.list);
    SQLite::Statement q(list, std::string("SELECT Data FROM ") + table +
                                  " WHERE ChassisID = ? AND PTCNVRAMver = ? AND Zone = ?");
    q.bind(1, item.chassis);
    q.bind(2, item.version);
    q.bind(3, item.zone);
    if (!q.executeStep())
        return std::nullopt;
    // The text may hold NUL characters (Wi-Fi tokens), so it is read by its length.
    return q.getColumn(0).isNull() ? QString() : QString::fromStdString(q.getColumn(0).getString());
}

// The bonus and Wi-Fi rows are optional, since a profile may have none; the installer row is
// required.
struct ProfileRows {
    std::optional<BonusRecords> bonus;
    std::optional<WiFiEntries> wifi;
    ProfileValues install;
};

QString withKey(const QString& error, const ListItemId& item)
{
    return QStringLiteral("The TAVRO Configuration List item %1 cannot be made the current Installer Menu settings.\r\n%2")
        .arg(List_Key(item), error);
}

void applyBonus(Session& s, const ListItemId& item, const std::optional<BonusRecords>& bonus, MoveResult& result)
{
    // The working bonus values are reset, and the item's chassis template and its bonus defaults
    // loaded, before any list value is written. Without a bonus row the profile keeps those
    // defaults and `moved` stays false.
    ProfileState& p = s.profile;
    p.Domain_Name_Mode = false;
    Reset_Bonus_Values(s);
    Get_Chassis_Template(s, item.chassis, item.version);
    p.Apply_Defaults = true;
    Load_Bonus_Defaults(s);
    if (!bonus)
        return;

    // Categories the chassis' bonus template has (row CateNum 1).
    std::set<int> known;
    const std::shared_ptr<const BonusTemplate> tmpl = Bonus_Template(s, p.BonusTemplate);
    for (const BonusTemplateRow& r : *tmpl)
        if (r.cateNum == 1)
            known.insert(r.category);

    bool stored = false;
    SQLite::Database work = db::openWrite(s.paths.working);
    SQLite::Transaction tr(work);
    SQLite::Statement val(work, "UPDATE Bonus SET CateVal = ? WHERE CategoryID = ? AND CateNum = ?");
    SQLite::Statement txt(work, "UPDATE Bonus SET CateTxt = ? WHERE CategoryID = ? AND CateNum = ?");
    const auto store = [&](SQLite::Statement& q, auto value, int c, int k) {
        q.bind(1, value);
        q.bind(2, c);
        q.bind(3, k);
        q.exec();
        // Resetting lets the same prepared statement be bound again for the next row.
        q.reset();
    };
    const BonusRecordRows rows = Bonus_Record_Rows(*bonus, known);
    for (const BonusRowValue& r : rows.rows) {
        if (r.value) {
            store(val, *r.value, r.category, r.position);
            stored = true;
        } else {
            store(txt, db::utf8(r.text.value_or(QString())), r.category, r.position);
        }
    }
    tr.commit();
    // Only numeric values mark the bonus part as loaded; text-only updates do not.
    if (stored)
        p.Bonus_Loaded = true;
    if (rows.domainName)
        p.Domain_Name_Mode = true;
    result.moved = true;
}

void applyWiFi(Session& s, const std::optional<WiFiEntries>& wifi, MoveResult& result)
{
    SQLite::Database work = db::openWrite(s.paths.working);
    SQLite::Transaction tr(work);
    // The working Wi-Fi zones are always emptied, so moving a profile with no Wi-Fi row clears
    // them; `moved` is set only when a row was read.
    work.exec("DELETE FROM WiFi");
    if (wifi) {
        SQLite::Statement q(work, "INSERT INTO WiFi (WiFiZone, SSID, Security, Key) VALUES (?, ?, ?, ?)");
        for (const WiFiEntry& e : wifi->entries) {
            q.bind(1, e.zone);
            q.bind(2, db::utf8(e.ssid));
            q.bind(3, e.security);
            q.bind(4, db::utf8(e.key));
            q.exec();
            q.reset();
        }
        result.moved = true;
    }
    tr.commit();
    s.store.WiFi_Present = wifi && !wifi->entries.empty();
}

void applyInstall(Session& s, const ListItemId& item, const ProfileValues& install, MoveResult& result)
{
    ProfileState& p = s.profile;
    // The profile takes the item's chassis, version and zone before the template and defaults are
    // loaded for them.
    p.ChassisID = item.chassis;
    p.PTCNVRAMver = item.version;
    p.Zone = item.zone;
    Reset_Install_Values(s);
    Get_Chassis_Template(s, item.chassis, item.version);
    Load_IMS_Defaults(s);
    const std::vector<int>& values = install.values;
    p.MenuItemZero = values.empty() ? 0 : values[0];

    bool stored = false;
    {
        SQLite::Database work = db::openWrite(s.paths.working);
        SQLite::Transaction tr(work);
        std::vector<std::pair<int, bool>> items;
        {
            // MenuNum and Iactive are gathered, and this statement finished in its own scope,
            // before the updates run.
            SQLite::Statement q(work, "SELECT MenuNum, Iactive FROM Install ORDER BY MenuNum");
            while (q.executeStep())
                items.emplace_back(q.getColumn(0).getInt(), !q.getColumn(1).isNull() && q.getColumn(1).getInt() != 0);
        }
        // An inactive item, and an item the row is too short for, takes its default.
        SQLite::Statement u(work, "UPDATE Install SET InsVal = coalesce(?, InsDefault) WHERE MenuNum = ?");
        for (const auto& [n, active] : items) {
            // values[0] is MenuItemZero, so item n takes values[n]. With a 50-value row, active
            // item 60 binds NULL and coalesce gives it InsDefault.
            if (active && n >= 1 && n < static_cast<int>(values.size()))
                u.bind(1, values[static_cast<size_t>(n)]);
            else
                u.bind(1, nullptr);
            u.bind(2, n);
            // Install counts as loaded only if some row was updated.
            stored = u.exec() > 0 || stored;
            u.reset();
        }
        tr.commit();
    }
    if (stored)
        p.Install_Loaded = true;
    s.project.Project_Current = false;
    result.moved = true;
    Keep_Profile_State(s);
}

// Bit flags, or'ed to name the rows one move needs.
enum ProfileRowKind { kBonusRow = 1, kWiFiRow = 2, kInstallRow = 4 };

// Reads and checks the rows a "<<" needs (`parts`: ProfileRowKind values or'ed).
QString readProfileRows(const Session& s, const ListItemId& item, int parts, ProfileRows& rows)
{
    if (parts & kBonusRow) {
        // A missing bonus or Wi-Fi row is no error and leaves its part empty; a row that fails to
        // parse stops the move.
        if (const auto data = listData(s.paths, tlx::List_Table_Name(tlx::ListTable::Bonus_Menu), item)) {
            rows.bonus = Parse_Bonus_Data(*data);
            if (!rows.bonus->error.isEmpty())
                return rows.bonus->error;
        }
    }
    if (parts & kWiFiRow) {
        if (const auto data = listData(s.paths, tlx::List_Table_Name(tlx::ListTable::WiFi_Zones), item)) {
            rows.wifi = Parse_WiFi_Data(*data);
            if (!rows.wifi->error.isEmpty())
                return rows.wifi->error;
        }
    }
    if (parts & kInstallRow) {
        const auto data = listData(s.paths, tlx::List_Table_Name(tlx::ListTable::Installer_Menu), item);
        if (!data)
            return QStringLiteral("The list has no Installer Menu profile of chassis %1-%2 for zone %3.")
                .arg(item.chassis)
                .arg(item.version)
                .arg(item.zone);
        rows.install = Parse_Profile_Data(*data);
        if (!rows.install.error.isEmpty())
            return rows.install.error;
    }
    return {};
}

// A "<<": every row the move needs is read and checked before the working store changes.
template <typename Apply>
MoveResult fromList(Session& s, ListItemId item, int parts, Apply apply)
{
    // An item without a zone is looked up under zone 0.
    if (!item.hasZone)
        item.zone = 0;
    ProfileRows rows;
    // Nothing in the working store changes unless every needed row was read and parsed.
    if (const QString error = readProfileRows(s, item, parts, rows); !error.isEmpty())
        return failed(s, withKey(error, item));
    MoveResult result;
    apply(item, rows, result);
    return result;
}

} // namespace

MoveResult RF_Map_To_List(Session& s)
{
    return mapToList(s, kRF);
}

MoveResult IP_Map_To_List(Session& s)
{
    return mapToList(s, kIP);
}

MoveResult RF_Map_From_List(Session& s)
{
    return mapFromList(s, kRF);
}

MoveResult IP_Map_From_List(Session& s)
{
    return mapFromList(s, kIP);
}

MoveResult Bonus_To_List(Session& s)
{
    return toList(s, buildBonusRow);
}

MoveResult WiFi_To_List(Session& s)
{
    return toList(s, buildWiFiRow);
}

MoveResult Install_To_List(Session& s)
{
    return toList(s, buildInstallRow);
}

MoveResult Profile_To_List(Session& s)
{
    QString title;
    QString error = profileProblem(s, title);
    if (!error.isEmpty())
        return failed(s, error, title);

    std::vector<PacketRow> rows;
    std::vector<ListItemId> stale;
    // After the first error no more builders run. A part the profile lacks is added to the stale
    // keys, so the list's old row under that key is removed instead of kept.
    const auto add = [&](bool wanted, Builder build, int type) {
        if (!error.isEmpty())
            return;
        if (!wanted) {
            stale.push_back(workingKey(s.profile, type));
            return;
        }
        if (auto row = build(s, error))
            rows.push_back(std::move(*row));
    };
    add(s.profile.Bonus_Loaded, buildBonusRow, tlx::Bonus_Packet_Type(s.profile.IMPacketType));
    add(s.store.WiFi_Present, buildWiFiRow, tlx::kWiFi);
    add(true, buildInstallRow, s.profile.IMPacketType);
    if (!error.isEmpty())
        return failed(s, error);
    // All rows and removals go in one transaction, so no row is written when any builder fails.
    writeRows(s, rows, stale);
    // The installer row is built last and always wanted, so with no error it is rows.back(), and
    // its key is returned.
    return {true, {}, List_Key(rows.back().id)};
}

bool RF_Map_In_List(const Session& s)
{
    return mapInList(s.paths, kRF);
}

bool IP_Map_In_List(const Session& s)
{
    return mapInList(s.paths, kIP);
}

bool Profile_In_List(const Session& s)
{
    QString title;
    QString error = profileProblem(s, title);
    // Any problem, including a value the builders refuse, counts as not held; no message is shown.
    if (!error.isEmpty())
        return false;
    SQLite::Database list = db::openRead(s.paths.list);
    // The list row of `table` under the working key is the one `build` makes (or there is
    // none when the profile has no such part).
    const auto held = [&](bool wanted, Builder build, int type, const char* table) {
        std::optional<PacketRow> row;
        if (wanted && !(row = build(s, error)))
            return false;
        const ListItemId id = workingKey(s.profile, type);
        SQLite::Statement q(list, std::string("SELECT PacketType, DataLength, Data FROM ") + table +
                                      " WHERE ChassisID = ? AND PTCNVRAMver = ? AND Zone = ?");
        q.bind(1, id.chassis);
        q.bind(2, id.version);
        q.bind(3, id.zone);
        // No list row is a match only when the profile has no such part.
        if (!q.executeStep())
            return !row;
        if (!row || q.getColumn(0).getInt() != type || q.getColumn(1).getInt() != row->length)
            return false;
        const QString data = q.getColumn(2).isNull() ? QString() : QString::fromStdString(q.getColumn(2).getString());
        // PacketType, DataLength and Data must all be equal, and the key must have no second row.
        return data == row->data && !q.executeStep();
    };
    return held(s.profile.Bonus_Loaded, buildBonusRow, tlx::Bonus_Packet_Type(s.profile.IMPacketType),
                tlx::List_Table_Name(tlx::ListTable::Bonus_Menu)) &&
           held(s.store.WiFi_Present, buildWiFiRow, tlx::kWiFi, tlx::List_Table_Name(tlx::ListTable::WiFi_Zones)) &&
           held(true, buildInstallRow, s.profile.IMPacketType, tlx::List_Table_Name(tlx::ListTable::Installer_Menu));
}

MoveResult Bonus_From_List(Session& s, const ListItemId& selected)
{
    // Alone, this loads the item's chassis template and bonus defaults but leaves the profile's
    // ChassisID, PTCNVRAMver and Zone as they were.
    return fromList(s, selected, kBonusRow, [&](const ListItemId& item, const ProfileRows& rows, MoveResult& r) {
        applyBonus(s, item, rows.bonus, r);
    });
}

MoveResult WiFi_From_List(Session& s, const ListItemId& selected)
{
    return fromList(s, selected, kWiFiRow,
                    [&](const ListItemId&, const ProfileRows& rows, MoveResult& r) { applyWiFi(s, rows.wifi, r); });
}

MoveResult Install_From_List(Session& s, const ListItemId& selected)
{
    return fromList(s, selected, kInstallRow, [&](const ListItemId& item, const ProfileRows& rows, MoveResult& r) {
        applyInstall(s, item, rows.install, r);
    });
}

MoveResult Profile_From_List(Session& s, const ListItemId& selected)
{
    // Bonus and Wi-Fi are applied before the installer part, which sets the chassis, version and
    // zone and keeps the profile state.
    return fromList(s, selected, kBonusRow | kWiFiRow | kInstallRow,
                    [&](const ListItemId& item, const ProfileRows& rows, MoveResult& r) {
                        applyBonus(s, item, rows.bonus, r);
                        applyWiFi(s, rows.wifi, r);
                        applyInstall(s, item, rows.install, r);
                    });
}

} // namespace tavro
