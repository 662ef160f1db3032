/*
 * Reads channel-map rows from a named table of a database file and turns them into display cells.
 * readRows builds one SELECT over the RF or IP column list, optionally filtered to one logical
 * channel. decode then walks the result columns by position, in the order that list names them, so
 * the list and decode must be kept in step. Read_RF_Rows and Read_IP_Rows take any table, while
 * Read_Channel fixes the working table name for its kind. Cell_Texts and Icon_Description only
 * format values that have already been read.
 */
#include "channelmap/ChannelMap.h"

#include "store/Db.h"

#include <QStringList>

namespace tavro {

namespace {

// A stored text with everything it holds, NUL padding included.
QString fullText(const SQLite::Column& c)
{
    // A NULL column becomes a null QString; any other value is taken as UTF-8 bytes.
    return c.isNull() ? QString() : QString::fromUtf8(c.getString());
}

} // namespace

namespace {

// The order of these names is the order in which decode reads columns by position, so adding,
// dropping or reordering a name here needs the same change in decode.
const char* const kRFColumns = "Logical, Physical, Major, Minor, label, logo_num, logo_text, Attrib, RestrictZones";
const char* const kIPColumns =
    "Logical, Broadcast, IP_Addr, Port_Addr, Prog_Num, Src_Addr, label, logo_num, logo_text, Attrib, RestrictZones";

// A row's numbers are read as stored: a field that holds anything but a whole number of its
// range throws db::ValueError naming the table, the channel and the field.
ChannelRow decode(SQLite::Statement& q, MapKind kind, const QString& table)
{
    ChannelRow r;
    // i is the position of the next column to read; both number and each direct getColumn call
    // advance it, so every read must stay in column-list order.
    int i = 0;
    r.Logical = static_cast<int>(db::wholeNumber(q.getColumn(i++), QStringLiteral("%1: a logical channel").arg(table)));
    // The range defaults to int, and the IP port and program number widen it to long long; the
    // message takes the column's own name, for example "RF_Channel_Map: the Major of logical
    // channel 5".
    const auto number = [&](long long low = INT_MIN, long long high = INT_MAX) {
        const SQLite::Column c = q.getColumn(i++);
        const QString what =
            QStringLiteral("%1: the %2 of logical channel %3").arg(table, QString::fromUtf8(c.getName())).arg(r.Logical);
        return db::wholeNumber(c, what, 0, low, high);
    };
    if (kind == MapKind::RF) {
        r.Physical = static_cast<int>(number());
        r.Major = static_cast<int>(number());
        r.Minor = static_cast<int>(number());
    } else {
        r.Broadcast = db::text(q.getColumn(i++));
        r.IP_Addr = db::text(q.getColumn(i++));
        r.Port_Addr = static_cast<long>(number(LLONG_MIN, LLONG_MAX));
        r.Prog_Num = static_cast<long>(number(LLONG_MIN, LLONG_MAX));
        r.Src_Addr = db::text(q.getColumn(i++));
    }
    // label and logo_text go through fullText rather than db::text, unlike the other texts of the
    // row.
    r.label = fullText(q.getColumn(i++));
    r.logo_num = static_cast<int>(number());
    r.logo_text = fullText(q.getColumn(i++));
    r.Attrib = db::text(q.getColumn(i++));
    r.RestrictZones = db::text(q.getColumn(i++));
    return r;
}

std::vector<ChannelRow> readRows(const QString& dbPath, const QString& table, MapKind kind, std::optional<int> logical)
{
    SQLite::Database db = db::openRead(dbPath);
    // The table name is quoted as an identifier because it comes from the caller, and the logical
    // channel is bound rather than pasted; rowid as the second key keeps rows with the same
    // logical channel in stored order.
    SQLite::Statement q(db, std::string("SELECT ") + (kind == MapKind::RF ? kRFColumns : kIPColumns) + " FROM " +
                                db::quoteIdent(table) + (logical ? " WHERE Logical = ?" : "") + " ORDER BY Logical, rowid");
    if (logical)
        q.bind(1, *logical);
    std::vector<ChannelRow> rows;
    while (q.executeStep())
        rows.push_back(decode(q, kind, table));
    return rows;
}

} // namespace

std::vector<ChannelRow> Read_RF_Rows(const QString& dbPath, const QString& table)
{
    return readRows(dbPath, table, MapKind::RF, std::nullopt);
}

std::vector<ChannelRow> Read_IP_Rows(const QString& dbPath, const QString& table)
{
    return readRows(dbPath, table, MapKind::IP, std::nullopt);
}

std::optional<ChannelRow> Read_Channel(const QString& dbPath, MapKind kind, int logical)
{
    // With the logical filter, one row is wanted; if the table held more, the first by rowid is
    // returned.
    std::vector<ChannelRow> rows = readRows(
        dbPath, kind == MapKind::RF ? QStringLiteral("RF_Channel_Map") : QStringLiteral("IP_Channel_Map"), kind, logical);
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

QStringList Cell_Texts(MapKind kind, const ChannelRow& r)
{
    QStringList cells{QString::number(r.Logical)};
    if (kind == MapKind::RF)
        cells << QString::number(r.Physical) << QString::number(r.Major) << QString::number(r.Minor);
    else
        cells << r.Broadcast << r.IP_Addr << QString::number(r.Port_Addr) << QString::number(r.Prog_Num) << r.Src_Addr;
    cells << Display_Text(r.label) << Display_Text(r.logo_text) << r.Attrib << r.RestrictZones;
    return cells;
}

QString Icon_Description(const QString& logoText)
{
    // Example: " 12 - Marine Weather " trims and splits into "12 " and " Marine Weather", and part
    // 1 trimmed gives "Marine Weather"; "Sat - A - B" gives "A"; "Sat" has one part and gives
    // empty.
    const QStringList parts = logoText.trimmed().split(QLatin1Char('-'));
    return parts.size() < 2 ? QString() : parts[1].trimmed();
}

} // namespace tavro
