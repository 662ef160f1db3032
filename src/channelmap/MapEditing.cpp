/*
 * Turns the editor's input into stored rows and writes them to the two channel tables of a
 * database with SQLite statements built from one field list per map. bindFields and the field
 * lists must agree in order, and both the insert and the update use them. After each write to the
 * working database, the session's count and presence for that map are updated and the project is
 * marked not current. Replacing a whole map first checks every logical channel against the other
 * map and against the new rows, all inside one transaction. The remaining functions are pure
 * checks: number ranges, dotted addresses and the editor's warnings.
 */
#include "channelmap/MapEditing.h"

#include "channelmap/WorkingMaps.h"
#include "store/Db.h"

#include <QStringList>

namespace tavro {

namespace {

const char* tableOf(MapKind kind)
{
    return kind == MapKind::RF ? "RF_Channel_Map" : "IP_Channel_Map";
}

QString dotted(const std::array<QString, 4>& octets)
{
    QStringList parts;
    for (const QString& o : octets)
        parts << Normal_Number(o);
    return parts.join(QLatin1Char('.'));
}

int rows(SQLite::Database& db, MapKind kind)
{
    return db::rowCount(db, QString::fromLatin1(tableOf(kind)));
}

// Presence follows the count, so a map left with 0 rows is marked absent.
void setCount(Session& s, MapKind kind, int count)
{
    if (kind == MapKind::RF) {
        s.store.RF_Count = count;
        s.store.RF_Present = count > 0;
    } else {
        s.store.IP_Count = count;
        s.store.IP_Present = count > 0;
    }
}

// True when at least one row of the map has this logical channel.
bool holds(SQLite::Database& db, MapKind kind, int logical)
{
    SQLite::Statement q(db, std::string("SELECT 1 FROM ") + tableOf(kind) + " WHERE Logical = ?");
    q.bind(1, logical);
    return q.executeStep();
}

// Binds the fields of `row` in the order of `fieldsOf(kind)`.
const char* const kRFFields[] = {"Physical", "Major", "Minor", "label", "logo_num", "logo_text", "Attrib", "RestrictZones"};
// This order and that of kRFFields must match the binding order in bindFields; otherwise values
// land in the wrong columns of both INSERT and UPDATE.
const char* const kIPFields[] = {"Broadcast", "Src_Addr", "IP_Addr", "Port_Addr", "Prog_Num",
                                 "label",     "logo_num", "logo_text", "Attrib",  "RestrictZones"};

// Binds 8 RF or 10 IP values starting at index `first`. insert starts at 2, after Logical, and
// Update_Channel starts at 1 and binds Logical last. Port and program are widened to int64_t.
void bindFields(SQLite::Statement& q, MapKind kind, const ChannelRow& r, int first)
{
    int i = first;
    if (kind == MapKind::RF) {
        q.bind(i++, r.Physical);
        q.bind(i++, r.Major);
        q.bind(i++, r.Minor);
    } else {
        q.bind(i++, db::utf8(r.Broadcast));
        q.bind(i++, db::utf8(r.Src_Addr));
        q.bind(i++, db::utf8(r.IP_Addr));
        q.bind(i++, static_cast<int64_t>(r.Port_Addr));
        q.bind(i++, static_cast<int64_t>(r.Prog_Num));
    }
    q.bind(i++, db::utf8(r.label)); // the NUL padding is kept: the text is bound with its length
    q.bind(i++, r.logo_num);
    q.bind(i++, db::utf8(r.logo_text));
    q.bind(i++, db::utf8(r.Attrib));
    q.bind(i++, db::utf8(r.RestrictZones));
}

// For {"a", "b"} with " = ?" this gives "a = ?, b = ?"; with "" it gives the column list "a, b".
template <size_t N>
std::string joined(const char* const (&fields)[N], const char* suffix)
{
    std::string out;
    for (const char* f : fields) {
        if (!out.empty())
            out += ", ";
        out += f;
        out += suffix;
    }
    return out;
}

// One "?" for Logical plus one per field, so RF gets 9 marks and IP 11.
SQLite::Statement insertStatement(SQLite::Database& db, MapKind kind)
{
    const std::string fields = kind == MapKind::RF ? joined(kRFFields, "") : joined(kIPFields, "");
    const size_t n = kind == MapKind::RF ? std::size(kRFFields) : std::size(kIPFields);
    std::string marks = "?";
    for (size_t i = 0; i < n; ++i)
        marks += ", ?";
    return SQLite::Statement(db, std::string("INSERT INTO ") + tableOf(kind) + " (Logical, " + fields + ") VALUES (" +
                                     marks + ")");
}

void insert(SQLite::Statement& q, MapKind kind, const ChannelRow& row)
{
    q.bind(1, row.Logical);
    bindFields(q, kind, row, 2);
    q.exec();
    // The reset lets the same prepared statement insert the next row, as the loop in
    // Replace_Map_Rows needs.
    q.reset();
}

MapKind otherKind(MapKind kind)
{
    return kind == MapKind::RF ? MapKind::IP : MapKind::RF;
}

std::set<int> logicals(SQLite::Database& db, MapKind kind)
{
    std::set<int> out;
    SQLite::Statement q(db, std::string("SELECT Logical FROM ") + tableOf(kind));
    // Each Logical value goes through db::wholeNumber with a text naming the table's logical
    // channel.
    while (q.executeStep())
        out.insert(static_cast<int>(db::wholeNumber(q.getColumn(0), QString::fromLatin1(tableOf(kind)) +
                                                                        QStringLiteral(": a logical channel"))));
    return out;
}

} // namespace

// The current tab's map is searched first and the other only if needed. A channel in neither map
// stays on the current tab. When the first search succeeds, the other map's Found flag is not
// refreshed by this call.
int Locate_Logical(Session& s, int channel, int tab)
{
    const MapKind here = Kind_Of_Tab(tab);
    const MapKind other = here == MapKind::RF ? MapKind::IP : MapKind::RF;
    Find_Logical(s, channel, here);
    const bool found = here == MapKind::RF ? s.store.Found_RF : s.store.Found_IP;
    if (found)
        return tab;
    Find_Logical(s, channel, other);
    const bool foundOther = other == MapKind::RF ? s.store.Found_RF : s.store.Found_IP;
    return foundOther ? Tab_Of(other) : Tab_Of(here);
}

int Next_Logical(bool autoIncrement, int index)
{
    // Stops at the last channel: 998 gives 999, and 999 stays 999.
    return autoIncrement && index < kLastLogical ? index + 1 : index;
}

IconValue Icon_Value(Session& s, const QString& entryText)
{
    // "None" means no icon wherever it stands in the list.
    if (entryText.isEmpty() || entryText == kSelectNumber || entryText == kNoneEntry)
        return {};
    // Larger numbers are clamped to kNoIcon, so "300" gives 255, and its text is still looked up.
    const auto number = static_cast<int>(std::min<long long>(Numeric_Value(entryText), kNoIcon));
    return {number, Get_Logo_Text(s, number)};
}

ChannelRow Build_Row(Session& s, MapKind kind, const ChannelInput& in)
{
    return Build_Row(kind, in, Icon_Value(s, in.iconEntry));
}

// Numeric texts become their values through Numeric_Value, and IP addresses are rewritten in
// normal dotted form.
ChannelRow Build_Row(MapKind kind, const ChannelInput& in, const IconValue& icon)
{
    ChannelRow r;
    r.Logical = in.logical;
    if (kind == MapKind::RF) {
        r.Physical = static_cast<int>(Numeric_Value(in.physical));
        r.Major = static_cast<int>(Numeric_Value(in.major));
        r.Minor = static_cast<int>(Numeric_Value(in.minor));
    } else {
        r.Broadcast = in.ipType;
        r.Src_Addr = dotted(in.src);
        r.IP_Addr = dotted(in.ip);
        r.Port_Addr = static_cast<long>(Numeric_Value(in.port));
        r.Prog_Num = static_cast<long>(Numeric_Value(in.prog));
    }
    r.label = Encode_Label(in.labelText);
    r.logo_num = icon.logo_num;
    r.logo_text = icon.logo_text;
    r.Attrib = Encode_Attrib(in.attributes);
    r.RestrictZones = Encode_Zones(in.zones);
    return r;
}

long long Field_Maximum(NumberField f)
{
    // Every field but Octet (Port and Program) has the maximum 65535.
    return f == NumberField::Octet ? 255 : 65535;
}

QString Range_Message(NumberField f)
{
    switch (f) {
    case NumberField::Octet: return QStringLiteral("A valid Octet is from 0 to 255.");
    case NumberField::Port: return QStringLiteral("A valid Port Address is from 0 to 65535.");
    case NumberField::Program: return QStringLiteral("A valid Program Number is from 0 to 65535.");
    }
    return {};
}

namespace {

// The address as a 32-bit number; none for text that is not a dotted address.
std::optional<quint32> addressValue(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    quint32 v = 0;
    for (const QString& p : parts) {
        bool ok = false;
        const uint octet = p.toUInt(&ok);
        if (!ok || octet > 255)
            return std::nullopt;
        v = (v << 8) | octet;
    }
    return v;
}

} // namespace

QStringList IP_Channel_Warnings(const ChannelRow& row, const std::vector<ChannelRow>& map)
{
    QStringList warnings;
    const auto address = addressValue(row.IP_Addr);
    const auto source = addressValue(row.Src_Addr);
    const bool sourceGiven = source && *source != 0;
    // An IP address that does not parse skips all group checks; only the duplicate check below
    // still runs.
    if (address) {
        const bool multicast = (*address >> 28) == 0xE;
        const bool sourceSpecific = (*address >> 24) == 232;
        if (!multicast)
            warnings << QStringLiteral("IP Address %1 is not a multicast address (224.0.0.0 to 239.255.255.255).").arg(row.IP_Addr);
        else if ((*address >> 8) == 0xE00000)
            warnings << QStringLiteral("IP Address %1 is in 224.0.0.0/24, which is kept for local network control: TVs "
                                       "drop its streams.")
                            .arg(row.IP_Addr);
        if (sourceSpecific && !sourceGiven)
            warnings << QStringLiteral("IP Address %1 is a source-specific group (232.0.0.0/8): it needs a Source Address.")
                            .arg(row.IP_Addr);
        else if (!sourceSpecific && sourceGiven)
            warnings << QStringLiteral("Source Address %1 is given, but IP Address %2 is not a source-specific group "
                                       "(232.0.0.0/8).")
                            .arg(row.Src_Addr, row.IP_Addr);
    }
    for (const ChannelRow& other : map) {
        // When neither address parses, both optionals are empty and so compare equal; the texts
        // must then be identical. Only the first match is reported.
        if (other.Logical != row.Logical && other.Port_Addr == row.Port_Addr &&
            addressValue(other.IP_Addr) == address && (address || other.IP_Addr == row.IP_Addr)) {
            warnings << QStringLiteral("Channel %1 already has IP Address %2 and Port %3.")
                            .arg(QString::number(other.Logical), row.IP_Addr, QString::number(row.Port_Addr));
            break;
        }
    }
    return warnings;
}

QStringList RF_Channel_Warnings(const ChannelRow& row, const std::vector<ChannelRow>& map)
{
    // At most one warning: the first other channel with the same major-minor pair.
    for (const ChannelRow& other : map) {
        if (other.Logical != row.Logical && other.Major == row.Major && other.Minor == row.Minor)
            return {QStringLiteral("Channel %1 already has Major-Minor %2-%3.")
                        .arg(QString::number(other.Logical), QString::number(row.Major), QString::number(row.Minor))};
    }
    return {};
}

std::optional<QString> Check_Number(NumberField f, const QString& text)
{
    // Only the upper bound is checked: Octet "256" gives the message, "255" gives nothing.
    if (Numeric_Value(text) > Field_Maximum(f))
        return Range_Message(f);
    return std::nullopt;
}

QString Normal_Number(const QString& text)
{
    return QString::number(Numeric_Value(text));
}

bool Add_Channel(Session& s, MapKind kind, const ChannelRow& row)
{
    SQLite::Database db = db::openWrite(s.paths.working);
    // Both maps are checked whatever `kind` is, because a logical channel may be in only one of
    // them.
    if (holds(db, MapKind::RF, row.Logical) || holds(db, MapKind::IP, row.Logical))
        return false;
    SQLite::Statement q = insertStatement(db, kind);
    insert(q, kind, row);
    // The count is read back from the table rather than incremented.
    setCount(s, kind, rows(db, kind));
    s.project.Project_Current = false;
    return true;
}

bool Update_Channel(Session& s, MapKind kind, const ChannelRow& row)
{
    SQLite::Database db = db::openWrite(s.paths.working);
    const std::string assign = kind == MapKind::RF ? joined(kRFFields, " = ?") : joined(kIPFields, " = ?");
    SQLite::Statement q(db, std::string("UPDATE ") + tableOf(kind) + " SET " + assign + " WHERE Logical = ?");
    bindFields(q, kind, row, 1);
    // Logical binds to the last parameter, after all the fields: 9 for RF and 11 for IP.
    q.bind(q.getBindParameterCount(), row.Logical);
    const int changed = q.exec();
    // The project is marked changed even when no row matched.
    s.project.Project_Current = false;
    return changed > 0;
}

std::set<int> Map_Logicals(const QString& dbPath, MapKind kind)
{
    SQLite::Database db = db::openRead(dbPath);
    return logicals(db, kind);
}

bool Replace_Map_Rows(const QString& dbPath, MapKind kind, const std::vector<ChannelRow>& rows)
{
    SQLite::Database db = db::openWrite(dbPath);
    // Each check runs before the DELETE. On a false return, the Transaction is destroyed without a
    // commit and rolls back, leaving the old rows.
    SQLite::Transaction t(db);
    const std::set<int> other = logicals(db, otherKind(kind));
    std::set<int> seen;
    for (const ChannelRow& r : rows) {
        // The duplicate test relies on insert() into `seen` returning false for a channel already
        // inserted.
        if (other.count(r.Logical) > 0 || !seen.insert(r.Logical).second)
            return false;
    }
    db.exec(std::string("DELETE FROM ") + tableOf(kind));
    SQLite::Statement q = insertStatement(db, kind);
    for (const ChannelRow& r : rows)
        insert(q, kind, r);
    t.commit();
    return true;
}

bool Replace_Working_Map(Session& s, MapKind kind, const std::vector<ChannelRow>& rows)
{
    if (!Replace_Map_Rows(s.paths.working, kind, rows))
        return false;
    // Every row was inserted, so the count is the size of `rows`.
    setCount(s, kind, static_cast<int>(rows.size()));
    s.project.Project_Current = false;
    return true;
}

void Delete_Channel(Session& s, MapKind kind, int logical)
{
    SQLite::Database db = db::openWrite(s.paths.working);
    SQLite::Statement q(db, std::string("DELETE FROM ") + tableOf(kind) + " WHERE Logical = ?");
    q.bind(1, logical);
    // A channel that is not in the map deletes nothing; the count is still read back from the
    // table.
    q.exec();
    setCount(s, kind, rows(db, kind));
    s.project.Project_Current = false;
}

} // namespace tavro
