#include "channelmap/ui/ChannelMapWindow.h"

#include "channelmap/ChannelMap.h"
#include "shell/ui/QtPrompter.h"
#include "shell/ui/Shell.h"
#include "store/StoreUtils.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tavro {

namespace {

struct Column {
    const char* heading;
    int width;
    Qt::Alignment align;
};

const Column kRFColumns[] = {
    {"Logical", 49, Qt::AlignLeft},   {"RF", 58, Qt::AlignHCenter},      {"Major", 58, Qt::AlignHCenter},
    {"Minor", 58, Qt::AlignHCenter},  {"Label", 183, Qt::AlignLeft},     {"ICON", 260, Qt::AlignLeft},
    {"Attribute", 51, Qt::AlignHCenter}, {"Restricted", 83, Qt::AlignHCenter},
};

const Column kIPColumns[] = {
    {"Logical", 49, Qt::AlignLeft},       {"Type", 40, Qt::AlignHCenter},       {"IP Address", 93, Qt::AlignHCenter},
    {"Port", 47, Qt::AlignHCenter},       {"Prog#", 48, Qt::AlignHCenter},      {"Source Address", 93, Qt::AlignHCenter},
    {"Label", 135, Qt::AlignLeft},        {"ICON", 160, Qt::AlignLeft},         {"Attribute", 51, Qt::AlignHCenter},
    {"Restricted", 83, Qt::AlignHCenter},
};

template <size_t N>
void setColumns(QTreeWidget* list, const Column (&cols)[N])
{
    if (list->columnCount() > 1)
        return;
    QStringList headings;
    for (const Column& c : cols)
        headings << QString::fromLatin1(c.heading);
    list->setHeaderLabels(headings);
    for (int i = 0; i < static_cast<int>(N); ++i) {
        list->setColumnWidth(i, cols[i].width);
        list->headerItem()->setTextAlignment(i, cols[i].align | Qt::AlignVCenter);
    }
}

template <size_t N>
void addRow(QTreeWidget* list, const Column (&cols)[N], const QStringList& cells)
{
    auto* item = new QTreeWidgetItem(list, cells);
    for (int i = 0; i < static_cast<int>(N); ++i)
        item->setTextAlignment(i, cols[i].align | Qt::AlignVCenter);
}

QTreeWidget* newListView(QWidget* parent, const char* name)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->header()->setStretchLastSection(false);
    list->setMinimumHeight(300);
    return list;
}

} // namespace

ChannelMapWindow::ChannelMapWindow(Shell& shell) : shell_(shell), s_(shell.session())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("TAVRO Channel Map Configuration Utility"));
    setAttribute(Qt::WA_DeleteOnClose);

    // Menus
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MnuFile"));
    mnuNew_ = Shell::addEntry(file, "MnuNew", QStringLiteral("&New "), QKeySequence(QStringLiteral("Ctrl+N")));
    file->addSeparator();
    QAction* open = Shell::addEntry(file, "MnuOpen", QStringLiteral("&Open "), QKeySequence(QStringLiteral("Ctrl+O")));
    file->addSeparator();
    QAction* exit = Shell::addEntry(file, "MnuExit", QStringLiteral("E&xit"), {});
    QMenu* configure = menuBar()->addMenu(QStringLiteral("&Configure"));
    configure->setObjectName(QStringLiteral("MnuConfigure"));
    QAction* toFileMgr =
        Shell::addEntry(configure, "MnuFileMgr", QStringLiteral("TAVRO &File Manager"), QKeySequence(QStringLiteral("Ctrl+F")));
    QAction* toInstall =
        Shell::addEntry(configure, "MnuInstall", QStringLiteral("TAVRO &Installer Menu"), QKeySequence(QStringLiteral("Ctrl+I")));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MnuHelp"));
    QAction* about = Shell::addEntry(help, "MnuAbout", QStringLiteral("About"), {});

    connect(mnuNew_, &QAction::triggered, this, &ChannelMapWindow::File_New);
    connect(open, &QAction::triggered, this, [this] { shell_.Open_Project(); });
    connect(exit, &QAction::triggered, this, &QWidget::close);
    connect(toFileMgr, &QAction::triggered, this, [this] { shell_.Show_File_Manager(this); });
    connect(toInstall, &QAction::triggered, this, [this] { shell_.Show_Installer(this); });
    connect(about, &QAction::triggered, this, [this] { shell_.About(); });

    // The two map frames on the tab strip
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    tabMaps_ = new QTabWidget(central);
    tabMaps_->setObjectName(QStringLiteral("tabMaps"));
    tabMaps_->addTab(buildMapFrame(0), QStringLiteral("RF Channel Map"));
    tabMaps_->addTab(buildMapFrame(1), QStringLiteral("IP Channel Map"));
    layout->addWidget(tabMaps_);

    auto* fileRow = new QHBoxLayout;
    auto* lblRMLFile = new QLabel(QStringLiteral("TAVRO File:"), central);
    lblRMLFile->setObjectName(QStringLiteral("lblRMLFile"));
    lblRMLFileText_ = new QLabel(central);
    lblRMLFileText_->setObjectName(QStringLiteral("lblRMLFileText"));
    fileRow->addWidget(lblRMLFile);
    fileRow->addWidget(lblRMLFileText_, 1);
    layout->addLayout(fileRow);

    // The status bar sits in a frame that is never shown.
    auto* hidden = new QFrame(central);
    hidden->setObjectName(QStringLiteral("fraStatus"));
    auto* status = new QStatusBar(hidden);
    status->setObjectName(QStringLiteral("sbStatusBar"));
    statusSettings_ = new QLabel(status);
    statusSettings_->setObjectName(QStringLiteral("Settings"));
    status->addWidget(statusSettings_);
    hidden->setVisible(false);

    setCentralWidget(central);
    resize(sizeHint().expandedTo(QSize(860, 480)));
    centreOnScreen(this);
}

QWidget* ChannelMapWindow::buildMapFrame(int index)
{
    const bool rf = index == 0;
    auto* frame = new QGroupBox(rf ? QStringLiteral("RF Channel Map") : QStringLiteral("IP Channel Map"));
    frame->setObjectName(QStringLiteral("fraMap(%1)").arg(index));
    auto* grid = new QGridLayout(frame);

    QTreeWidget* list = newListView(frame, rf ? "lvwRFChannelMap" : "lvwIPChannelMap");
    if (rf)
        setColumns(list, kRFColumns);
    else
        setColumns(list, kIPColumns);
    grid->addWidget(list, 0, 0, 1, 4);

    auto* edit = new QPushButton(QStringLiteral("Edit/Add Map"), frame);
    edit->setObjectName(rf ? QStringLiteral("cmdRFEdit_Map") : QStringLiteral("cmdIPEdit_Map"));
    edit->setToolTip(QStringLiteral("Opens Channel Map Editor to allow editing of the TAVRO Channel Map"));
    auto* print = new QPushButton(QStringLiteral("&Print Map"), frame);
    print->setObjectName(rf ? QStringLiteral("cmdRFPrint") : QStringLiteral("cmdIPPrint"));
    print->setToolTip(QStringLiteral("Opens the TAVRO Channel Map Report to view and print the TAVRO Channel Map"));
    print->setEnabled(false);
    auto* caption = new QLabel(rf ? QStringLiteral("Mapped RF Channels:") : QStringLiteral("Mapped IP Channels:"), frame);
    auto* count = new QLabel(QStringLiteral("000"), frame);
    count->setObjectName(rf ? QStringLiteral("lblRFChannelEntries") : QStringLiteral("lblIPChannelEntries"));
    count->setToolTip(QStringLiteral("Current Channel Map, view and edit in the Channel Map Editor"));
    count->setMinimumWidth(40);

    grid->addWidget(edit, 1, 0);
    grid->addWidget(print, 1, 1);
    grid->setColumnStretch(2, 1);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(caption);
    countRow->addWidget(count);
    grid->addLayout(countRow, 1, 3);

    if (rf) {
        lvwRFChannelMap_ = list;
        cmdRFEdit_Map_ = edit;
        cmdRFPrint_ = print;
        lblRFChannelEntries_ = count;
    } else {
        lvwIPChannelMap_ = list;
        cmdIPEdit_Map_ = edit;
        cmdIPPrint_ = print;
        lblIPChannelEntries_ = count;
        // Enter activates the IP frame's "Edit/Add Map" whichever tab is shown.
        edit->setDefault(true);
        edit->setAutoDefault(true);
    }
    return frame;
}

void ChannelMapWindow::LVW_RFMAP()
{
    lvwRFChannelMap_->clear();
    for (const ChannelRow& r : Read_RF_Rows(s_.paths.working)) {
        addRow(lvwRFChannelMap_, kRFColumns,
               {QString::number(r.Logical), QString::number(r.Physical), QString::number(r.Major), QString::number(r.Minor),
                Display_Text(r.label), Display_Text(r.logo_text), r.Attrib, r.RestrictZones});
    }
    const bool any = lvwRFChannelMap_->topLevelItemCount() > 0;
    lvwRFChannelMap_->setEnabled(any);
    if (any) {
        s_.maps.Item_Clicked_RF = false;
        lvwRFChannelMap_->clearSelection();
        lvwRFChannelMap_->setCurrentItem(nullptr);
    }
}

void ChannelMapWindow::LVW_IPMAP()
{
    lvwIPChannelMap_->clear();
    for (const ChannelRow& r : Read_IP_Rows(s_.paths.working)) {
        addRow(lvwIPChannelMap_, kIPColumns,
               {QString::number(r.Logical), r.Broadcast, r.IP_Addr, QString::number(r.Port_Addr), QString::number(r.Prog_Num),
                r.Src_Addr, Display_Text(r.label), Display_Text(r.logo_text), r.Attrib, r.RestrictZones});
    }
    const bool any = lvwIPChannelMap_->topLevelItemCount() > 0;
    lvwIPChannelMap_->setEnabled(any);
    if (any) {
        s_.maps.Item_Clicked_IP = false;
        lvwIPChannelMap_->clearSelection();
        lvwIPChannelMap_->setCurrentItem(nullptr);
    }
}

void ChannelMapWindow::Check_RML_Status()
{
    if (!s_.project.Project_Current)
        s_.project.Project_Title.clear();
    lblRFChannelEntries_->setText(QString::number(s_.store.RF_Count));
    lblIPChannelEntries_->setText(QString::number(s_.store.IP_Count));
    lblRMLFileText_->setText(s_.project.Project_Title);
    cmdRFPrint_->setEnabled(s_.store.RF_Present);
    cmdIPPrint_->setEnabled(s_.store.IP_Present);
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
    Reset_All(s_);
    Show_Working_Maps();
}

void ChannelMapWindow::closeEvent(QCloseEvent* e)
{
    if (!shell_.Exit_Procedure()) {
        e->ignore();
        return;
    }
    e->accept();
    shell_.Channel_Map_Closed();
}

} // namespace tavro
