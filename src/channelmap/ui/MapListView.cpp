/*
 * Builds the QTreeWidget report lists of the RF and IP maps from two fixed column tables, one per
 * MapKind, and fills them. New_Map_List sets up a list and calls Set_Map_Columns, which gives the
 * headings, widths and alignments once. Fill_Map_List then replaces the rows with the cell texts
 * of ChannelRow values, using the same alignments. Map_List_Width and Find_Map_Row read a filled
 * list: the first adds up the column widths, the frame and the scroll bar, and the second matches
 * the text of column 0.
 */
#include "channelmap/ui/MapListView.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace tavro {

namespace {

// One column of a map list: its heading, its least width in pixels, and the alignment used for the
// heading and for every cell below it.
struct Column {
    const char* heading;
    int width;
    Qt::Alignment align;
};

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

// RF columns in display order. Fill_Map_List puts tooltips on the last column and on the third and
// second before it (here Restricted, Label and ICON), so those positions must hold if columns are
// added or moved.
const std::vector<Column> kRFColumns = {
    {"Logical", 49, kLeft}, {"RF", 58, kCentre},    {"Major", 58, kCentre},     {"Minor", 58, kCentre},
    {"Label", 183, kLeft},  {"ICON", 260, kLeft},   {"Attribute", 51, kCentre}, {"Restricted", 83, kCentre},
};

// Label and ICON again sit third and second before Restricted, the last column, which matches the
// tooltip positions Fill_Map_List uses.
const std::vector<Column> kIPColumns = {
    {"Logical", 49, kLeft},  {"Type", 40, kCentre},           {"IP Address", 93, kCentre}, {"Port", 47, kCentre},
    {"Prog#", 48, kCentre},  {"Source Address", 93, kCentre}, {"Label", 135, kLeft},      {"ICON", 160, kLeft},
    {"Attribute", 51, kCentre}, {"Restricted", 83, kCentre},
};

const std::vector<Column>& columnsOf(MapKind kind)
{
    return kind == MapKind::RF ? kRFColumns : kIPColumns;
}

// Rows a little taller than the font: the underscores of a zone restriction sit below the
// baseline and would otherwise fall outside a selected row's highlight.
class MapRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Adds four pixels to the default hint. With uniform row heights set on the list, this one
    // hint sizes every row.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 4);
    }
};

} // namespace

QTreeWidget* New_Map_List(QWidget* parent, const QString& objectName, MapKind kind)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(objectName);
    // Rows are flat top-level items, so no expand decoration is drawn.
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    // One row at a time and no in-place editing: the list only shows and selects channels.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The last section is not stretched, so the fixed widths set below hold and Map_List_Width can
    // add them up.
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsMovable(false);
    // The list is the delegate's parent, so the delegate lives as long as the list.
    list->setItemDelegate(new MapRowDelegate(list));
    Set_Map_Columns(list, kind);
    return list;
}

void Set_Map_Columns(QTreeWidget* list, MapKind kind)
{
    // A new QTreeWidget has one column, so only a list without its map's columns gets them. A
    // second call leaves the headings and widths as they are.
    if (list->columnCount() > 1)
        return;
    const std::vector<Column>& cols = columnsOf(kind);
    QStringList headings;
    for (const Column& c : cols)
        headings << QString::fromLatin1(c.heading);
    list->setHeaderLabels(headings);
    // The widths are those of a narrow 8-point system font; a heading never gets clipped.
    const QFontMetrics fm(list->header()->font());
    for (int i = 0; i < static_cast<int>(cols.size()); ++i) {
        // Each width is the table's width or the heading's measured advance plus 14 pixels,
        // whichever is larger. For example, "Logical" stays at 49 unless its text measures more
        // than 35 pixels in the header font.
        list->setColumnWidth(i, std::max(cols[static_cast<size_t>(i)].width, fm.horizontalAdvance(headings[i]) + 14));
        list->headerItem()->setTextAlignment(i, cols[static_cast<size_t>(i)].align);
    }
    // The zone restrictions show whole in the list's own font: all eight places, digits or
    // underscores, however wide the font draws them.
    const QFontMetrics cells(list->font());
    // The wider of the all-digits and all-underscores forms of the zone field, measured in the
    // cells' font rather than the header's.
    const int zones = std::max(cells.horizontalAdvance(QStringLiteral("1 2 3 4 5 6 7 8")),
                               cells.horizontalAdvance(QStringLiteral("_ _ _ _ _ _ _ _")));
    const int last = static_cast<int>(cols.size()) - 1;
    // Only widens the last column (the zone restrictions), to the zone text plus 16 pixels, and
    // never narrows it below the table width.
    list->setColumnWidth(last, std::max(list->columnWidth(last), zones + 16));
}

void Fill_Map_List(QTreeWidget* list, MapKind kind, const std::vector<ChannelRow>& rows)
{
    const std::vector<Column>& cols = columnsOf(kind);
    // The old items are deleted here, so pointers to earlier rows, such as one from Find_Map_Row,
    // do not survive a refill.
    list->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const ChannelRow& r : rows) {
        // Cell_Texts gives the row's texts in the same column order as the tables above.
        auto* item = new QTreeWidgetItem(Cell_Texts(kind, r));
        for (int i = 0; i < static_cast<int>(cols.size()); ++i)
            item->setTextAlignment(i, cols[static_cast<size_t>(i)].align);
        // The restrictions, label and icon text whole, should a narrow column cut them.
        const int last = static_cast<int>(cols.size()) - 1;
        // Label, ICON and Restricted: the three columns whose text can be wider than the column.
        for (int i : {last - 3, last - 2, last})
            item->setToolTip(i, item->text(i));
        items.append(item);
    }
    // All rows go in with one call once they are built.
    list->addTopLevelItems(items);
}

int Map_List_Width(const QTreeWidget* list)
{
    // The frame on both sides, one vertical scroll bar's width and four spare pixels, plus every
    // column's current width.
    int width = 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    for (int i = 0; i < list->columnCount(); ++i)
        width += list->columnWidth(i);
    return width;
}

QTreeWidgetItem* Find_Map_Row(QTreeWidget* list, int logical)
{
    // Compares the decimal text of the number with column 0, from the top, and returns the first
    // match. Logical 5 matches "5" only, never "05" or "15".
    const QString text = QString::number(logical);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == text)
            return list->topLevelItem(i);
    return nullptr;
}

} // namespace tavro
