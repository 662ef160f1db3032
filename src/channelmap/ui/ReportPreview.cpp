/*
 * Paints a channel-map report onto a QPrinter page by page, and wraps that painting in a
 * print-preview dialog. layoutFor turns the report definition into fonts, heights and column edges
 * in printer pixels. Paint_Report asks Paginate_Report how the groups fall on pages of that body
 * height. Then, for each page, a PagePainter draws the page header, that page's groups, the report
 * footer on the page that carries it, and the page footer, and it collects the texts drawn.
 * ReportPreview reads the document once, when it is built, and paints from it each time the dialog
 * asks.
 */
#include "channelmap/ui/ReportPreview.h"

#include "kit/ui/WindowKit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace tavro {

namespace {

// Page geometry in device pixels, with the fonts of the report.
struct Layout {
    // Every font is bound to the printer, so its metrics are in the printer's pixels.
    QFont heading, columns, detail, footer, total;
    QRectF page;
    qreal headerHeight = 0;
    qreal lineHeight = 0;
    qreal pageFooterHeight = 0;
    qreal reportFooterHeight = 0;
    // Holds one more entry than there are columns: column i runs from x[i] to x[i+1].
    std::vector<qreal> x;     // left edge of each column, and the right edge last
};

QFont arial(qreal points, bool bold, QPaintDevice* device)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    // Binding the font to the device makes QFontMetricsF measure it at that device's resolution.
    return QFont(f, device);
}

Layout layoutFor(QPrinter* printer, const ReportDefinition& def)
{
    Layout l;
    l.heading = arial(14, true, printer);
    l.columns = arial(8.5, true, printer);
    l.detail = arial(8.5, false, printer);
    l.footer = arial(8, false, printer);
    l.total = arial(9, true, printer);
    // Only the paintable area's size is kept, placed at (0, 0), the painter's origin on the
    // printer.
    l.page = QRectF(QPointF(0, 0), printer->pageLayout().paintRectPixels(printer->resolution()).size());

    const QFontMetricsF head(l.heading, printer), cols(l.columns, printer), det(l.detail, printer),
        foot(l.footer, printer), tot(l.total, printer);
    l.lineHeight = det.height() * 1.45;
    // Heading, a gap, the common headings' line, two lines of column headings, a rule.
    l.headerHeight = head.height() * 1.6 + cols.height() * 3.4 + det.height() * 0.5;
    l.pageFooterHeight = foot.height() * 2.2;
    // Matches what reportFooter draws: two gaps of 0.4 detail heights, a count line of 1.4 total
    // heights, and a printed line of 1.4 footer heights.
    l.reportFooterHeight = det.height() * 0.8 + tot.height() * 1.4 + foot.height() * 1.4;

    // Column widths are relative: each column gets page width × width / total. For widths 1, 2 and
    // 1 on a 1000-pixel page, the edges are 0, 250, 750 and 1000.
    int total = 0;
    for (const ReportColumn& c : def.columns)
        total += c.width;
    qreal at = l.page.left();
    for (const ReportColumn& c : def.columns) {
        l.x.push_back(at);
        at += l.page.width() * c.width / total;
    }
    l.x.push_back(l.page.right());
    return l;
}

class PagePainter {
public:
    PagePainter(QPainter& p, const Layout& l, const ReportDefinition& def) : p_(p), l_(l), def_(def) {}

    QStringList texts;

    // A text is clipped to its box, so a line wider than its column (a label of seventeen
    // wide letters) is drawn smaller until it fits, and not clipped: the preview's screen
    // fonts can run a little wider than the printer's. `texts` keeps what the page shows.
    void text(const QRectF& r, int flags, const QString& s, const QFont& f)
    {
        // Only single-line texts are shrunk; word-wrapped headings keep their font and wrap
        // instead.
        const bool oneLine = !(flags & Qt::TextWordWrap);
        QFont font = f;
        const qreal wide = QFontMetricsF(f, p_.device()).horizontalAdvance(s);
        if (oneLine && wide > r.width() && r.width() > 0) {
            // For example, an 8.5-point text measuring 200 pixels in a 100-pixel box is drawn at
            // 8.5 × 100 / 200 × 0.95 ≈ 4.04 points. The 0.95 leaves a margin, and TextDontClip
            // keeps any overhang visible.
            font.setPointSizeF(f.pointSizeF() * r.width() / wide * 0.95);
            flags |= Qt::TextDontClip;
        }
        p_.setFont(font);
        p_.drawText(r, flags, s);
        if (!s.isEmpty())
            texts << (oneLine ? QFontMetricsF(font, p_.device()).elidedText(s, Qt::ElideRight, r.width()) : s);
    }

    qreal pageHeader()
    {
        const QRectF& page = l_.page;
        const qreal headH = QFontMetricsF(l_.heading, p_.device()).height();
        const qreal colH = QFontMetricsF(l_.columns, p_.device()).height();
        qreal y = page.top();
        text(QRectF(page.left(), y, page.width(), headH), Qt::AlignHCenter | Qt::AlignTop, def_.heading, l_.heading);
        y += headH * 1.6;

        // Headings over several columns, with a rule under them.
        for (size_t i = 0; i < def_.columns.size();) {
            size_t j = i;
            while (j + 1 < def_.columns.size() && !def_.columns[i].groupHeading.isEmpty() &&
                   def_.columns[j + 1].groupHeading == def_.columns[i].groupHeading)
                ++j;
            if (!def_.columns[i].groupHeading.isEmpty()) {
                const QRectF r(l_.x[i], y, l_.x[j + 1] - l_.x[i], colH);
                text(r, Qt::AlignHCenter | Qt::AlignBottom, def_.columns[i].groupHeading, l_.columns);
                p_.setPen(QPen(Qt::black, 0));
                // The rule is inset by 0.3 column-heading heights at each end and sits 0.15 below
                // the group heading.
                p_.drawLine(QPointF(r.left() + colH * 0.3, r.bottom() + colH * 0.15),
                            QPointF(r.right() - colH * 0.3, r.bottom() + colH * 0.15));
            }
            i = j + 1;
        }
        y += colH * 1.3;
        for (size_t i = 0; i < def_.columns.size(); ++i) {
            const ReportColumn& c = def_.columns[i];
            // A 2-pixel inset on each side, and a box two lines and a little tall, so a long
            // heading wraps onto a second line.
            const QRectF r(l_.x[i] + 2, y, l_.x[i + 1] - l_.x[i] - 4, colH * 2.1);
            text(r, (c.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignBottom | Qt::TextWordWrap, c.heading, l_.columns);
        }
        y += colH * 2.1 + colH * 0.3;
        p_.setPen(QPen(Qt::black, 0));
        p_.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
        return page.top() + l_.headerHeight;
    }

    qreal group(const ReportGroup& g, qreal y, bool shaded)
    {
        // The shading covers the whole group, one line height per line of text.
        const qreal h = l_.lineHeight * static_cast<qreal>(g.lines.size());
        if (shaded)
            p_.fillRect(QRectF(l_.page.left(), y, l_.page.width(), h), QColor(0xEE, 0xF1, 0xF5));
        p_.setPen(Qt::black);
        for (const QStringList& line : g.lines) {
            // A line with fewer texts than columns leaves the rest of its cells blank, and texts
            // beyond the last column are not drawn.
            for (size_t i = 0; i < def_.columns.size() && static_cast<qsizetype>(i) < line.size(); ++i) {
                const QRectF r(l_.x[i] + 3, y, l_.x[i + 1] - l_.x[i] - 6, l_.lineHeight);
                const int align = def_.columns[i].centred ? Qt::AlignHCenter : Qt::AlignLeft;
                text(r, align | Qt::AlignVCenter, line[static_cast<qsizetype>(i)], l_.detail);
            }
            y += l_.lineHeight;
        }
        return y;
    }

    void reportFooter(qreal y, const QString& count, const QString& printed)
    {
        const qreal detH = QFontMetricsF(l_.detail, p_.device()).height();
        const qreal totH = QFontMetricsF(l_.total, p_.device()).height();
        const qreal footH = QFontMetricsF(l_.footer, p_.device()).height();
        y += detH * 0.4;
        p_.setPen(QPen(Qt::black, 0));
        p_.drawLine(QPointF(l_.page.left(), y), QPointF(l_.page.right(), y));
        y += detH * 0.4;
        text(QRectF(l_.page.left(), y, l_.page.width(), totH * 1.4), Qt::AlignLeft | Qt::AlignVCenter, count, l_.total);
        y += totH * 1.4;
        text(QRectF(l_.page.left(), y, l_.page.width(), footH * 1.4), Qt::AlignLeft | Qt::AlignVCenter, printed, l_.footer);
    }

    void pageFooter(const QString& s)
    {
        // The page footer is anchored to the bottom of the page, whatever the body left above it.
        const QRectF r(l_.page.left(), l_.page.bottom() - l_.pageFooterHeight, l_.page.width(), l_.pageFooterHeight);
        text(r, Qt::AlignHCenter | Qt::AlignBottom, s, l_.footer);
    }

private:
    QPainter& p_;
    const Layout& l_;
    const ReportDefinition& def_;
};

} // namespace

ReportPageTexts Paint_Report(QPrinter* printer, const ReportDocument& doc, const QDate& printed)
{
    const ReportDefinition& def = doc.definition();
    const Layout l = layoutFor(printer, def);
    // The height left for groups once the header and the page footer are taken from the page;
    // Paginate_Report also keeps room for the report footer.
    const qreal body = l.page.height() - l.headerHeight - l.pageFooterHeight;
    const std::vector<ReportPage> pages = Paginate_Report(doc, body, l.lineHeight, l.reportFooterHeight);
    const int count = static_cast<int>(pages.size());

    ReportPageTexts out;
    QPainter p;
    // If the printer cannot be painted on, nothing is drawn and no page texts are returned.
    if (!p.begin(printer))
        return out;
    for (int n = 0; n < count; ++n) {
        // Each page after the first starts a new sheet; the first page is already open after
        // begin.
        if (n > 0)
            printer->newPage();
        PagePainter pp(p, l, def);
        qreal y = pp.pageHeader();
        const ReportPage& page = pages[static_cast<size_t>(n)];
        for (int g = page.firstGroup; g < page.firstGroup + page.groupCount; ++g)
            y = pp.group(doc.groups[static_cast<size_t>(g)], y, g % 2 == 1);
        if (page.reportFooter)
            pp.reportFooter(y, doc.countText(), Printed_Text(count, printed));
        // Pages are numbered from 1 out of `count`.
        pp.pageFooter(Page_Footer_Text(n + 1, count));
        out.push_back(pp.texts);
    }
    p.end();
    return out;
}

ReportPreview::ReportPreview(Session& s, MapKind kind, QWidget* parent) : QPrintPreviewDialog(parent)
{
    // The report table is read once here; every later repaint uses this copy.
    doc_ = Read_Report(s, kind);
    const ReportDefinition& def = doc_.definition();
    setObjectName(def.objectName);
    setWindowTitle(def.caption);
    setAttribute(Qt::WA_DeleteOnClose);

    QPrinter* pr = printer();
    pr->setDocName(def.title);
    // IP maps print in landscape, RF maps in portrait, both with 12 mm margins.
    pr->setPageOrientation(kind == MapKind::IP ? QPageLayout::Landscape : QPageLayout::Portrait);
    pr->setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);

    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { Paint_Report(target, doc_, QDate::currentDate()); });

    fitOnScreen(this, QSize(900, 720));
}

} // namespace tavro
