/*
 * Shows the working store's RF and IP maps as two tabbed lists and leads from them to the map
 * editor and the report preview, hiding itself while either is open and showing itself again when
 * it closes. Lists are refilled from the working database with their signals blocked, and the
 * session's Item_Clicked flags record whether a row has been chosen since then, which decides
 * whether a double-click opens the editor. Check_RML_Status copies the store's counts and presence
 * flags to the labels and buttons, so it follows each refill. Closing goes through the navigator,
 * which may refuse.
 */
#include "channelmap/ui/ChannelMapWindow.h"

#include "channelmap/ChannelMap.h"
#include "channelmap/ChannelReport.h"
#include "channelmap/MapCsv.h"
#include "channelmap/ui/MapEditorWindow.h"
#include "channelmap/ui/MapListView.h"
#include "channelmap/ui/ReportPreview.h"
#include "configlist/UnlistedWork.h"
#include "kit/ui/Navigator.h"
#include "kit/ui/WindowKit.h"
#include "installer/WorkingStore.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tavro {

ChannelMapWindow::ChannelMapWindow(Session& s, Navigator& nav) : s_(s), nav_(nav)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("TAVRO Channel Map Configuration Utility"));
    // Closing deletes the window, and its destructor then deletes an open editor or report preview
    // with it.
    setAttribute(Qt::WA_DeleteOnClose);

    const MainMenus menus = Build_Main_Menus(this, MainWindow::ChannelMap, nav_);
    mnuNew_ = menus.New;
    connect(mnuNew_, &QAction::triggered, this, &ChannelMapWindow::File_New);
    connect(menus.Open, &QAction::triggered, this, [this] { nav_.Open_Project(); });
    connect(menus.ImportRFCsv, &QAction::triggered, this, [this] { Import_Csv(MapKind::RF); });
    connect(menus.ImportIPCsv, &QAction::triggered, this, [this] { Import_Csv(MapKind::IP); });
    connect(menus.ExportRFCsv, &QAction::triggered, this, [this] { Export_Map_Csv(s_, MapKind::RF); });
    connect(menus.ExportIPCsv, &QAction::triggered, this, [this] { Export_Map_Csv(s_, MapKind::IP); });

    // The two map frames on the tab strip
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    tabMaps_ = new QTabWidget(central);
    tabMaps_->setObjectName(QStringLiteral("tabMaps"));
    tabMaps_->addTab(buildMapFrame(MapKind::RF), QStringLiteral("RF Channel Map"));
    tabMaps_->addTab(buildMapFrame(MapKind::IP), QStringLiteral("IP Channel Map"));
    layout->addWidget(tabMaps_);

    layout->addLayout(projectFileRow(central, lblRMLFileText_));

    // The status bar sits in a frame that is never shown.
    auto* hidden = new QFrame(central);
    hidden->setObjectName(QStringLiteral("fraStatus"));
    auto* status = new QStatusBar(hidden);
    status->setObjectName(QStringLiteral("sbStatusBar"));
    statusSettings_ = newLabel(status, QStringLiteral("Settings"), QString());
    status->addWidget(statusSettings_);
    hidden->setVisible(false);

    // Enter activates the IP frame's "Edit/Add Map" whichever tab is shown.
    pressOnEnter(this, cmdIPEdit_Map_);

    setCentralWidget(central);
    // Wide enough for every column of the lists where the screen allows; on a narrower
    // screen the lists scroll sideways.
    fitOnScreen(this, sizeHint().expandedTo(QSize(Map_List_Width(lvwRFChannelMap_) + 60, 520)));
}

ChannelMapWindow::~ChannelMapWindow()
{
    // Deleting through the QPointer does nothing when the editor is already gone.
    delete frmMapEditor_.data();
    if (report_) {
        // The kind is read before the preview is deleted so that map's report table can be emptied
        // afterwards; no exception may leave the destructor.
        const MapKind kind = report_->kind();
        delete report_.data();
        try {
            Empty_Report_Table(s_, kind);
        } catch (const std::exception&) {
            // The run is ending; the next print empties the table first.
        }
    }
}

MapEditorWindow* ChannelMapWindow::editor() const { return frmMapEditor_; }
ReportPreview* ChannelMapWindow::reportPreview() const { return report_; }

QWidget* ChannelMapWindow::buildMapFrame(MapKind kind)
{
    const bool rf = kind == MapKind::RF;
    QGroupBox* frame = newFrame(nullptr, rf ? QStringLiteral("fraMap(0)") : QStringLiteral("fraMap(1)"),
                                rf ? QStringLiteral("RF Channel Map") : QStringLiteral("IP Channel Map"));
    auto* grid = new QGridLayout(frame);

    QTreeWidget* lvw = New_Map_List(frame, rf ? QStringLiteral("lvwRFChannelMap") : QStringLiteral("lvwIPChannelMap"), kind);
    lvw->setMinimumHeight(200);
    grid->addWidget(lvw, 0, 0, 1, 4);

    QPushButton* edit = newButton(frame, rf ? QStringLiteral("cmdRFEdit_Map") : QStringLiteral("cmdIPEdit_Map"),
                                  QStringLiteral("&Edit/Add Map"),
                                  QStringLiteral("Opens Channel Map Editor to allow editing of the TAVRO Channel Map"));
    QPushButton* print =
        newButton(frame, rf ? QStringLiteral("cmdRFPrint") : QStringLiteral("cmdIPPrint"), QStringLiteral("&Print Map"),
                  QStringLiteral("Opens the TAVRO Channel Map Report to view and print the TAVRO Channel Map"));
    // Stays disabled until Check_RML_Status finds this map present.
    print->setEnabled(false);
    auto* caption = new QLabel(rf ? QStringLiteral("Mapped RF Channels:") : QStringLiteral("Mapped IP Channels:"), frame);
    QLabel* count = newLabel(frame, rf ? QStringLiteral("lblRFChannelEntries") : QStringLiteral("lblIPChannelEntries"),
                             QStringLiteral("000"), QStringLiteral("Current Channel Map, view and edit in the Channel Map Editor"));
    count->setMinimumWidth(40);

    grid->addWidget(edit, 1, 0);
    grid->addWidget(print, 1, 1);
    grid->setColumnStretch(2, 1);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(caption);
    countRow->addWidget(count);
    grid->addLayout(countRow, 1, 3);

    if (rf) {
        lvwRFChannelMap_ = lvw;
        cmdRFEdit_Map_ = edit;
        cmdRFPrint_ = print;
        lblRFChannelEntries_ = count;
    } else {
        lvwIPChannelMap_ = lvw;
        cmdIPEdit_Map_ = edit;
        cmdIPPrint_ = print;
        lblIPChannelEntries_ = count;
        edit->setDefault(true);
    }

    // A null current item chooses nothing and is ignored, leaving Item_Clicked as it was.
    connect(lvw, &QTreeWidget::currentItemChanged, this, [this, kind](QTreeWidgetItem* row) {
        if (row)
            Row_Clicked(kind);
    });
    // A click on the row that is already current changes no current item, so the click itself is
    // handled as well.
    connect(lvw, &QTreeWidget::itemClicked, this, [this, kind] { Row_Clicked(kind); });
    // Double-clicks are caught on the viewport, where the list's mouse events arrive, and handled
    // in eventFilter.
    lvw->viewport()->installEventFilter(this);
    connect(edit, &QPushButton::clicked, this, [this, kind] { Edit_Map(kind); });
    connect(print, &QPushButton::clicked, this, [this, kind] { Print_Map(kind); });
    return frame;
}

bool& ChannelMapWindow::clicked(MapKind kind)
{
    return kind == MapKind::RF ? s_.maps.Item_Clicked_RF : s_.maps.Item_Clicked_IP;
}

bool ChannelMapWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == lvwRFChannelMap_->viewport())
            List_Double_Clicked(MapKind::RF);
        else if (watched == lvwIPChannelMap_->viewport())
            List_Double_Clicked(MapKind::IP);
    }
    // The event is passed on, not consumed, so the list still handles the double-click itself.
    return QMainWindow::eventFilter(watched, event);
}

void ChannelMapWindow::LVW_RFMAP()
{
    refill(MapKind::RF);
}

void ChannelMapWindow::LVW_IPMAP()
{
    refill(MapKind::IP);
}

void ChannelMapWindow::refill(MapKind kind)
{
    QTreeWidget* lvw = list(kind);
    // Blocked while filling so that rows being replaced neither mark a row as clicked nor change
    // Current_Logical.
    lvw->blockSignals(true);
    Fill_Map_List(lvw, kind, kind == MapKind::RF ? Read_RF_Rows(s_.paths.working) : Read_IP_Rows(s_.paths.working));
    const bool any = lvw->topLevelItemCount() > 0;
    // An empty map leaves its list disabled, so no row in it can be clicked.
    lvw->setEnabled(any);
    if (any) {
        // After a refill a double-click opens the editor only once a row has been clicked or
        // stepped to again.
        clicked(kind) = false;
        lvw->clearSelection();
        lvw->setCurrentItem(nullptr);
    }
    lvw->blockSignals(false);
}

void ChannelMapWindow::Check_RML_Status()
{
    // Without a current project the title is emptied, so the project-file label below shows
    // nothing.
    if (!s_.project.Project_Current)
        s_.project.Project_Title.clear();
    lblRFChannelEntries_->setText(QString::number(s_.store.RF_Count));
    lblIPChannelEntries_->setText(QString::number(s_.store.IP_Count));
    lblRMLFileText_->setText(s_.project.Project_Title);
    cmdRFPrint_->setEnabled(s_.store.RF_Present);
    cmdIPPrint_->setEnabled(s_.store.IP_Present);
    // New is offered only when there is something to clear: a map present or an install profile
    // loaded.
    mnuNew_->setEnabled(s_.store.RF_Present || s_.store.IP_Present || s_.profile.Install_Loaded);
}

void ChannelMapWindow::setPortSettings(const QString& text)
{
    statusSettings_->setText(text);
}

void ChannelMapWindow::Show_Working_Maps()
{
    LVW_RFMAP();
    LVW_IPMAP();
    tabMaps_->setCurrentIndex(0);
    Check_RML_Status();
}

void ChannelMapWindow::File_New()
{
    // When this returns false the working data and both lists stay as they are.
    if (!May_Clear_Working_Data(s_, Clearing::WorkingStore))
        return;
    Reset_All(s_);
    Show_Working_Maps();
}

void ChannelMapWindow::Import_Csv(MapKind kind)
{
    if (!Import_Map_Csv(s_, kind))
        return;
    // Only the imported map's list is refilled, and its tab brought to the front: index 0 for RF,
    // 1 for IP.
    refill(kind);
    tabMaps_->setCurrentIndex(kind == MapKind::RF ? 0 : 1);
    Check_RML_Status();
}

void ChannelMapWindow::Row_Clicked(MapKind kind)
{
    QTreeWidgetItem* row = list(kind)->currentItem();
    if (!row)
        return;
    s_.maps.Current_Logical = row->text(0);
    clicked(kind) = true;
}

void ChannelMapWindow::List_Double_Clicked(MapKind kind)
{
    // Set by Row_Clicked and reset by refill, so the editor opens only once a row has been chosen
    // since the list was last filled.
    if (clicked(kind))
        Show_Editor();
}

void ChannelMapWindow::Edit_Map(MapKind kind)
{
    QTreeWidget* lvw = list(kind);
    // With rows present, Current_Logical becomes the top visible row, or row 0 when no item lies
    // at that point; an empty list leaves it unchanged.
    if (lvw->topLevelItemCount() > 0) {
        // The top row of the scrolled view.
        QTreeWidgetItem* top = lvw->itemAt(QPoint(1, 1));
        s_.maps.Current_Logical = (top ? top : lvw->topLevelItem(0))->text(0);
    }
    Show_Editor();
}

void ChannelMapWindow::Show_Editor()
{
    // At most one editor is open; a second request does nothing.
    if (frmMapEditor_)
        return;
    // The editor gets the tab as 1 for RF and 2 for IP, and Editor_Closed turns it back: 2 gives
    // index 1, the IP tab.
    frmMapEditor_ = new MapEditorWindow(s_, tabMaps_->currentIndex() + 1);
    connect(frmMapEditor_, &MapEditorWindow::closed, this, &ChannelMapWindow::Editor_Closed);
    frmMapEditor_->show();
    frmMapEditor_->raise();
    frmMapEditor_->activateWindow();
    hide();
}

void ChannelMapWindow::Editor_Closed(int tab)
{
    tabMaps_->setCurrentIndex(tab - 1);
    LVW_RFMAP();
    LVW_IPMAP();
    Check_RML_Status();
    show();
    raise();
    activateWindow();
}

void ChannelMapWindow::Print_Map(MapKind kind)
{
    // At most one report preview is open at a time.
    if (report_)
        return;
    // The report table is filled before the preview opens on it and emptied again when the preview
    // finishes, whatever its result.
    Fill_Report_Table(s_, kind);
    report_ = new ReportPreview(s_, kind);
    connect(report_, &QDialog::finished, this, [this, kind] {
        Empty_Report_Table(s_, kind);
        show();
        raise();
        activateWindow();
    });
    report_->show();
    hide();
}

void ChannelMapWindow::closeEvent(QCloseEvent* e)
{
    // When the navigator's exit procedure returns false the close is ignored and the window stays
    // open.
    if (!nav_.Exit_Procedure()) {
        e->ignore();
        return;
    }
    e->accept();
    nav_.Channel_Map_Closed();
}

} // namespace tavro
