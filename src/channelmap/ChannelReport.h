#pragma once
// The printed channel-map reports: the report table filled from a working map before a
// preview and emptied after it, the report's texts and columns, its groups (one per
// logical channel) and how they fall onto pages.
#include "shell/Session.h"
#include "channelmap/ChannelMap.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace tavro {

struct ReportColumn {
    QString heading;
    QString groupHeading; // a heading over several columns ("Channel" over "Major" and "Minor")
    int width;            // relative width
    bool centred;
};

struct ReportDefinition {
    QString objectName;  // drChannelMap, drIPChannelMap
    QString caption;     // window caption
    QString title;       // the report's title: the document name of a print job
    QString heading;     // page header
    QString mappedText;  // after the count in the report footer
    QString table;       // report table
    std::vector<ReportColumn> columns;
};

const ReportDefinition& Report_Definition(MapKind kind);

// Empties the report table of `kind` and copies the working map into it, in stored order.
void Fill_Report_Table(Session& s, MapKind kind);
// Empties the report table of `kind` (the preview has closed).
void Empty_Report_Table(Session& s, MapKind kind);

struct ReportGroup {
    int logical = 0;
    std::vector<QStringList> lines; // detail lines, one cell per column
};

struct ReportDocument {
    MapKind kind = MapKind::RF;
    std::vector<ReportGroup> groups; // ascending logical channel
    int detailCount = 0;

    const ReportDefinition& definition() const { return Report_Definition(kind); }
    // "3 RF Mapped Channels"
    QString countText() const;
};

// The rows of the report table, grouped by logical channel.
ReportDocument Read_Report(Session& s, MapKind kind);

// Page footer "%p of %P" and the report footer's second line "%P pages Printed %d".
QString Page_Footer_Text(int page, int pages);
QString Printed_Text(int pages, const QDate& date);

// Which groups each page holds. Heights are in any one unit: the body height of a page
// (between page header and page footer), a detail line's height and the report footer's.
// A group is never split (a logical channel is unique in a map, so a group is one line);
// the report footer follows the last group, on a page of its own when it does not fit.
struct ReportPage {
    int firstGroup = 0;
    int groupCount = 0;
    bool reportFooter = false;
};
std::vector<ReportPage> Paginate_Report(const ReportDocument& doc, double bodyHeight, double lineHeight,
                                        double footerHeight);

} // namespace tavro
