/*
 * Builds the printed channel-map report in three steps. Fill_Report_Table copies the working map
 * into the report table of the report database. Read_Report reads that table back and groups its
 * rows by logical channel, and Paginate_Report lays the groups onto pages. Report_Definition holds
 * the fixed titles, table name and columns for each kind, and ReportDocument reaches it through
 * its kind. The fill must come before Read_Report, and Empty_Report_Table clears the table
 * afterwards.
 */
#include "channelmap/ChannelReport.h"

#include "channelmap/ChannelMap.h"
#include "store/Db.h"

#include <QLocale>

namespace tavro {

namespace {

// Column lists for the INSERT … SELECT copy; the same string names both the target and the source
// columns, so its order only has to agree with itself, not with kRFColumns.
const char* const kRFCopy = "Logical, Physical, Major, Minor, logo_num, label, logo_text, Attrib, RestrictZones";
const char* const kIPCopy =
    "Logical, Broadcast, IP_Addr, Port_Addr, Prog_Num, Src_Addr, logo_num, label, logo_text, Attrib, RestrictZones";

QString workingTable(MapKind kind)
{
    return kind == MapKind::RF ? QStringLiteral("RF_Channel_Map") : QStringLiteral("IP_Channel_Map");
}

} // namespace

const ReportDefinition& Report_Definition(MapKind kind)
{
    // The function-local statics are built once, on the first call, so the returned references
    // stay valid for the whole run; the columns follow the cell order of Cell_Texts, eight for RF
    // and ten for IP.
    static const ReportDefinition rf{
        QStringLiteral("drChannelMap"),
        QStringLiteral("TAVRO RF Channel Map Report"),
        QStringLiteral("RF Channel Map Report"),
        QStringLiteral("TAVRO RF Channel Map"),
        QStringLiteral("RF Mapped Channels"),
        QStringLiteral("RPT_RF_Map"),
        {
            {QStringLiteral("Logical Channel"), {}, 62, true},
            {QStringLiteral("RF Channel"), {}, 52, true},
            {QStringLiteral("Major"), QStringLiteral("Channel"), 44, true},
            {QStringLiteral("Minor"), QStringLiteral("Channel"), 44, true},
            {QStringLiteral("Label"), {}, 112, false},
            {QStringLiteral("Icon"), {}, 150, false},
            {QStringLiteral("Attributes"), {}, 58, true},
            {QStringLiteral("Restricted"), {}, 96, true},
        }};
    static const ReportDefinition ip{
        QStringLiteral("drIPChannelMap"),
        QStringLiteral("TAVRO IP Channel Map Report"),
        QStringLiteral("IP Channel Map Report"),
        QStringLiteral("TAVRO IP Channel Map"),
        QStringLiteral("IP Mapped Channels"),
        QStringLiteral("RPT_IP_Map"),
        {
            {QStringLiteral("Logical Channel"), {}, 58, true},
            {QStringLiteral("Type"), {}, 36, true},
            {QStringLiteral("IP Address"), {}, 86, true},
            {QStringLiteral("Port"), {}, 42, true},
            {QStringLiteral("Prog#"), {}, 42, true},
            {QStringLiteral("Source Address"), {}, 86, true},
            {QStringLiteral("Label"), {}, 104, false},
            {QStringLiteral("Icon"), {}, 130, false},
            {QStringLiteral("Attribute"), {}, 52, true},
            {QStringLiteral("Restricted"), {}, 92, true},
        }};
    return kind == MapKind::RF ? rf : ip;
}

void Fill_Report_Table(Session& s, MapKind kind)
{
    const ReportDefinition& def = Report_Definition(kind);
    // The table is emptied before the copy, so a second fill replaces the earlier rows instead of
    // appending to them.
    Clear_Table(s.paths.report, def.table);

    SQLite::Database db = db::openWrite(s.paths.report);
    // The working database is attached under the schema name "working", so that a single statement
    // can copy across the two files.
    db::Attach working(db, s.paths.working, "working");
    const std::string fields = kind == MapKind::RF ? kRFCopy : kIPCopy;
    // If the INSERT throws, the transaction is rolled back when it is destroyed uncommitted, and
    // the report table stays as the clear above left it.
    SQLite::Transaction t(db);
    // ORDER BY rowid copies rows in the working map's stored order; Read_Report orders them by
    // logical channel when it reads them back.
    db.exec("INSERT INTO main." + db::quoteIdent(def.table) + " (" + fields + ") SELECT " + fields + " FROM working." +
            db::quoteIdent(workingTable(kind)) + " ORDER BY rowid");
    t.commit();
}

void Empty_Report_Table(Session& s, MapKind kind)
{
    Clear_Table(s.paths.report, Report_Definition(kind).table);
}

QString ReportDocument::countText() const
{
    return QStringLiteral("%1 %2").arg(detailCount).arg(definition().mappedText);
}

ReportDocument Read_Report(Session& s, MapKind kind)
{
    ReportDocument doc;
    doc.kind = kind;
    const QString table = Report_Definition(kind).table;
    const std::vector<ChannelRow> rows =
        kind == MapKind::RF ? Read_RF_Rows(s.paths.report, table) : Read_IP_Rows(s.paths.report, table);
    // Rows arrive sorted by logical channel, so a new group starts only when a row's channel
    // differs from the last group's; detailCount counts lines, not groups.
    for (const ChannelRow& r : rows) {
        if (doc.groups.empty() || doc.groups.back().logical != r.Logical)
            doc.groups.push_back({r.Logical, {}});
        doc.groups.back().lines.push_back(Cell_Texts(kind, r));
        ++doc.detailCount;
    }
    return doc;
}

QString Page_Footer_Text(int page, int pages)
{
    return QStringLiteral("%1 of %2").arg(page).arg(pages);
}

QString Printed_Text(int pages, const QDate& date)
{
    return QStringLiteral("%1 pages Printed %2").arg(pages).arg(QLocale::system().toString(date, QLocale::ShortFormat));
}

std::vector<ReportPage> Paginate_Report(const ReportDocument& doc, double bodyHeight, double lineHeight,
                                        double footerHeight)
{
    // The vector starts with one page, so an empty report still yields a page that carries the
    // report footer.
    std::vector<ReportPage> pages(1);
    double used = 0;
    for (int g = 0; g < static_cast<int>(doc.groups.size()); ++g) {
        const double h = lineHeight * static_cast<double>(doc.groups[static_cast<size_t>(g)].lines.size());
        // A group starts a new page only when the current page already holds one, so a group
        // taller than the body still lands on an empty page. Example: with a body of 100 and a
        // line of 30, three one-line groups use 90, and the fourth would make 120 > 100, so it
        // opens page 2.
        if (pages.back().groupCount > 0 && used + h > bodyHeight) {
            pages.push_back({g, 0, false});
            used = 0;
        }
        ++pages.back().groupCount;
        used += h;
    }
    // The footer needs room after the last group; when it does not fit, an empty page whose
    // firstGroup is past the last group carries it. In an empty report groupCount is 0, so the
    // footer stays on the first page.
    if (pages.back().groupCount > 0 && used + footerHeight > bodyHeight)
        pages.push_back({static_cast<int>(doc.groups.size()), 0, false});
    pages.back().reportFooter = true;
    return pages;
}

} // namespace tavro
