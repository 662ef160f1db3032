#include "configlist/ui/FileManagerWindow.h"

#include "channelmap/ui/ChannelMapWindow.h"
#include "shell/ui/QtPrompter.h"
#include "shell/ui/Shell.h"
#include "store/StoreUtils.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tavro {

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, const QString& tip = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    if (!tip.isEmpty())
        l->setToolTip(tip);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QString& tip = {})
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

QComboBox* dropDown(QWidget* parent, const char* name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(false);
    return c;
}

QComboBox* zoneList(QWidget* parent, const char* name)
{
    QComboBox* c = dropDown(parent, name);
    for (int z = 0; z <= 8; ++z)
        c->addItem(QString::number(z));
    c->setMinimumWidth(48);
    return c;
}

QTreeWidget* listView(QWidget* parent, const char* name, const QString& tip)
{
    auto* l = new QTreeWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setRootIsDecorated(false);
    l->setUniformRowHeights(true);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setHeaderLabels({QString()});
    l->header()->setStretchLastSection(true);
    l->setToolTip(tip);
    return l;
}

} // namespace

FileManagerWindow::FileManagerWindow(Shell& shell) : shell_(shell), s_(shell.session())
{
    s_.shell.Switching_FileMgr = false;
    setObjectName(QStringLiteral("frmFileMgr"));
    setWindowTitle(QStringLiteral("TAVRO File Manager"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMaximizeButtonHint);

    buildMenus();

    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    grid->setHorizontalSpacing(12);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(label(central, "lblRMLFile", QStringLiteral("TAVRO File:")));
    lblRMLFileText_ = label(central, "lblRMLFileText", QString());
    fileRow->addWidget(lblRMLFileText_, 1);
    grid->addLayout(fileRow, 0, 0, 1, 3);

    auto* left = new QVBoxLayout;
    left->addWidget(buildChannelMapFrame());
    left->addWidget(buildInstallerFrame());
    left->addWidget(buildTemplateFrame());
    left->addStretch();
    grid->addLayout(left, 1, 0);

    auto* middle = new QVBoxLayout;
    middle->addWidget(buildConfigList(), 3);
    middle->addWidget(buildSetupList(), 2);
    grid->addLayout(middle, 1, 1);

    grid->addWidget(buildTLXFrame(), 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    setCentralWidget(central);
    Update_Current_Labels();
    setFixedSize(QSize(1040, 600));
    centreOnScreen(this);
}

void FileManagerWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MnuFile"));
    mnuNew_ = Shell::addEntry(file, "MnuNew", QStringLiteral("&New"), QKeySequence(QStringLiteral("Ctrl+N")));
    file->addSeparator();
    QAction* open = Shell::addEntry(file, "MnuOpen", QStringLiteral("&Open"), QKeySequence(QStringLiteral("Ctrl+O")));
    file->addSeparator();
    QAction* exit = Shell::addEntry(file, "MnuExit", QStringLiteral("E&xit"), {});
    QMenu* configure = menuBar()->addMenu(QStringLiteral("&Configure"));
    configure->setObjectName(QStringLiteral("MnuConfigure"));
    QAction* toMap =
        Shell::addEntry(configure, "MnuChannelMap", QStringLiteral("TAVRO Channel &Map"), QKeySequence(QStringLiteral("Ctrl+M")));
    QAction* toInstall =
        Shell::addEntry(configure, "MnuInstall", QStringLiteral("TAVRO &Installer Menu"), QKeySequence(QStringLiteral("Ctrl+I")));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MnuHelp"));
    QAction* about = Shell::addEntry(help, "MnuAbout", QStringLiteral("About"), {});

    connect(mnuNew_, &QAction::triggered, this, [this] {
        Reset_All(s_);
        Update_Current_Labels();
    });
    connect(open, &QAction::triggered, this, [this] {
        if (shell_.Open_Project())
            Update_Current_Labels();
    });
    connect(exit, &QAction::triggered, this, &QWidget::close);
    connect(toMap, &QAction::triggered, this, [this] { shell_.Show_Channel_Map(this); });
    connect(toInstall, &QAction::triggered, this, [this] { shell_.Show_Installer(this); });
    connect(about, &QAction::triggered, this, [this] { shell_.About(); });
}

QGroupBox* FileManagerWindow::buildChannelMapFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("TAVRO Channel Map"));
    frame->setObjectName(QStringLiteral("fraChannelMap"));
    auto* grid = new QGridLayout(frame);
    const QString rfTip = QStringLiteral(
        "Current TAVRO RF Channel Map.  Double click to view.  From there, edit using the TAVRO Channel Map Editor");
    const QString ipTip = QString(rfTip).replace(QStringLiteral("RF"), QStringLiteral("IP"));

    lblRFChannelEntries_ = label(frame, "lblRFChannelEntries", QStringLiteral("000"), rfTip);
    lblMappedRFCH_ = label(frame, "lblMappedRFCH", QStringLiteral(" Mapped RF Channels"), rfTip);
    lblIPChannelEntries_ = label(frame, "lblIPChannelEntries", QStringLiteral("000"), ipTip);
    lblMappedIPCH_ = label(frame, "lblMappedIPCH", QStringLiteral(" Mapped IP Channels"), ipTip);
    for (QLabel* count : {lblRFChannelEntries_, lblIPChannelEntries_}) {
        count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        count->setMinimumWidth(32);
    }
    cmdChannel_Map_RT_Arrows_ = button(frame, "cmdChannel_Map_RT_Arrows", QStringLiteral(">>"),
                                       QStringLiteral("Click to copy the current TAVRO Channel Map to the TAVRO Configuration list"));
    cmdChannel_Map_LT_Arrows_ =
        button(frame, "cmdChannel_Map_LT_Arrows", QStringLiteral("<<"),
               QStringLiteral("Click to make the Channel Map in the TAVRO Configuration list the current TAVRO Channel Map"));

    grid->addWidget(lblRFChannelEntries_, 0, 0);
    grid->addWidget(lblMappedRFCH_, 0, 1);
    grid->addWidget(lblIPChannelEntries_, 1, 0);
    grid->addWidget(lblMappedIPCH_, 1, 1);
    grid->setColumnStretch(1, 1);
    auto* arrows = new QVBoxLayout;
    arrows->addWidget(cmdChannel_Map_RT_Arrows_);
    arrows->addWidget(cmdChannel_Map_LT_Arrows_);
    grid->addLayout(arrows, 0, 2, 2, 1);
    return frame;
}

QGroupBox* FileManagerWindow::buildInstallerFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Installer Menu"));
    frame->setObjectName(QStringLiteral("fraInstallerMenu"));
    auto* grid = new QGridLayout(frame);
    grid->addWidget(label(frame, "lblTAVROIMS", QStringLiteral("TAVRO Installer Menu Settings")), 0, 0, 1, 2);
    lblInstall_ = label(frame, "lblInstall", QString(),
                        QStringLiteral("Current TAVRO Installer Menu settings.  Double click to view and edit in the TAVRO "
                                       "Installer Menu Configuration Utility"));
    lblInstall_->setWordWrap(true);
    lblInstall_->setMinimumHeight(36);
    lblInstall_->setFrameShape(QFrame::StyledPanel);
    grid->addWidget(lblInstall_, 1, 0, 1, 2);
    lblIMZone_ = label(frame, "lblIMZone", QStringLiteral("Zone"));
    cboIMZone_ = zoneList(frame, "cboIMZone");
    auto* zoneRow = new QHBoxLayout;
    zoneRow->addWidget(lblIMZone_);
    zoneRow->addWidget(cboIMZone_);
    zoneRow->addStretch();
    grid->addLayout(zoneRow, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);

    cmdInstall_RT_Arrows_ = button(frame, "cmdInstall_RT_Arrows", QStringLiteral(">>"),
                                   QStringLiteral("Click to copy the current model's Installer Menu settings to the TAVRO "
                                                  "Configuration list"));
    cmdInstall_LT_Arrows_ = button(frame, "cmdInstall_LT_Arrows", QStringLiteral("<<"),
                                   QStringLiteral("Click to make the highlighted model's Installer Menu profile in the TAVRO "
                                                  "Configuration list the current Installer Menu settings"));
    cmdInstall_RT_Arrows_->setEnabled(false);
    cmdInstall_LT_Arrows_->setEnabled(false);
    auto* arrows = new QVBoxLayout;
    arrows->addWidget(cmdInstall_RT_Arrows_);
    arrows->addWidget(cmdInstall_LT_Arrows_);
    grid->addLayout(arrows, 0, 2, 3, 1);
    return frame;
}

QGroupBox* FileManagerWindow::buildTemplateFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Installer Menu Templates"));
    frame->setObjectName(QStringLiteral("fraDefault"));
    auto* grid = new QGridLayout(frame);
    const QString tip = QStringLiteral("A template contains the default settings pertaining to its chassis model");
    cboRegion_ = dropDown(frame, "cboRegion");
    cboRegion_->setToolTip(tip);
    cboDefaultTemplates_ = dropDown(frame, "cboDefaultTemplates");
    cboDefaultTemplates_->setToolTip(tip);
    cboDefaultTemplates_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboDefaultTemplates_->setMinimumContentsLength(24);
    cmdDefault_ = button(frame, "cmdDefault", QStringLiteral("Load"),
                         QStringLiteral("Click to load the model's default Installer Menu template as the current Installer "
                                        "Menu settings"));
    cmdDefault_->setEnabled(false);
    grid->addWidget(label(frame, "lblRegion", QStringLiteral("Region:")), 0, 0);
    grid->addWidget(cboRegion_, 0, 1);
    grid->addWidget(cboDefaultTemplates_, 1, 0, 1, 2);
    grid->addWidget(cmdDefault_, 1, 2);
    grid->setColumnStretch(1, 1);
    return frame;
}

QWidget* FileManagerWindow::buildConfigList()
{
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(label(box, "lblTAVROConfigList", QStringLiteral("TAVRO Configuration List")));
    lvwConfigList_ = listView(box, "lvwConfigList", QStringLiteral("Double click item to copy to Configuration Utility for "
                                                                   "viewing/editing"));
    lvwConfigList_->setHeaderHidden(true);
    v->addWidget(lvwConfigList_, 1);

    auto* row = new QHBoxLayout;
    lblConfigZone_ = label(box, "lblConfigZone", QStringLiteral("Edit Zone"));
    cboConfigZone_ = zoneList(box, "cboConfigZone");
    cmdConfig_Remove_Item_ = button(box, "cmdConfig_Remove_Item", QStringLiteral("Remove Item"),
                                    QStringLiteral("Click to remove an item from the TAVRO Configuration list"));
    row->addWidget(lblConfigZone_);
    row->addWidget(cboConfigZone_);
    row->addStretch();
    row->addWidget(cmdConfig_Remove_Item_);
    v->addLayout(row);

    auto* frame = new QGroupBox(QStringLiteral("List"), box);
    frame->setObjectName(QStringLiteral("fraListCmds"));
    auto* cmds = new QHBoxLayout(frame);
    cmdClear_List_ = button(frame, "cmdClear_List", QStringLiteral("&Clear"),
                            QStringLiteral("Click to clear the TAVRO Configuration list"));
    cmdSave_List_ = button(frame, "cmdSave_List", QStringLiteral("&Save"),
                           QStringLiteral("Click to save the current TAVRO Configuration List to a file (.tlx)"));
    cmds->addWidget(cmdClear_List_);
    cmds->addWidget(cmdSave_List_);
    v->addWidget(frame);
    return box;
}

QWidget* FileManagerWindow::buildSetupList()
{
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(label(box, "lblTVSetupMenuList", QStringLiteral("Setup Menu List")));
    lvwTVSetup_ = listView(box, "lvwTVSetup", QString());
    lvwTVSetup_->setHeaderHidden(true);
    v->addWidget(lvwTVSetup_, 1);
    auto* row = new QHBoxLayout;
    lblTVSetupZone_ = label(box, "lblTVSetupZone", QStringLiteral("Edit Zone"));
    cboTVSetupZone_ = zoneList(box, "cboTVSetupZone");
    cmdTVSetup_Remove_Item_ = button(box, "cmdTVSetup_Remove_Item", QStringLiteral("Remove Item"),
                                     QStringLiteral("Click to remove an item from the TAVRO Configuration list"));
    row->addWidget(lblTVSetupZone_);
    row->addWidget(cboTVSetupZone_);
    row->addStretch();
    row->addWidget(cmdTVSetup_Remove_Item_);
    v->addLayout(row);
    return box;
}

QGroupBox* FileManagerWindow::buildTLXFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("TLX File"));
    frame->setObjectName(QStringLiteral("fraTLXFile"));
    auto* v = new QVBoxLayout(frame);
    auto* cmds = new QHBoxLayout;
    cmdNew_TLX_ = button(frame, "cmdNew_TLX", QStringLiteral("&New"), QStringLiteral("Click to clear the TLX File contents view"));
    cmdOpen_TLX_ = button(frame, "cmdOpen_TLX", QStringLiteral("&Open"),
                          QStringLiteral("Click to open a saved TAVRO Configuration File (.tlx)"));
    cmdOpen_TLX_->setDefault(true);
    cmds->addWidget(cmdNew_TLX_);
    cmds->addWidget(cmdOpen_TLX_);
    cmds->addStretch();
    v->addLayout(cmds);
    v->addWidget(label(frame, "lblTLXFileContents", QStringLiteral("TLX File Contents")));
    lvwTLXFile_ = listView(frame, "lvwTLXFile", QStringLiteral("Double click item to copy to TAVRO Configuration List"));
    lvwTLXFile_->setHeaderLabels({s_.tlx.TLX_File_Name});
    v->addWidget(lvwTLXFile_, 1);
    cmdCopy_All_ = button(frame, "cmdCopy_All", QStringLiteral("Copy All"),
                          QStringLiteral("Click to copy all items from the TLX file to the TAVRO Configuration List/TV Setup "
                                         "Menu List"));
    auto* copyRow = new QHBoxLayout;
    copyRow->addStretch();
    copyRow->addWidget(cmdCopy_All_);
    v->addLayout(copyRow);
    return frame;
}

void FileManagerWindow::Update_Current_Labels()
{
    if (!s_.project.Project_Current)
        s_.project.Project_Title.clear();
    lblRMLFileText_->setText(s_.project.Project_Title);
    lblRFChannelEntries_->setText(QString::number(s_.store.RF_Count));
    lblIPChannelEntries_->setText(QString::number(s_.store.IP_Count));
}

void FileManagerWindow::closeEvent(QCloseEvent* e)
{
    s_.tlx.TLX_File_Name = lvwTLXFile_->headerItem()->text(0);
    if (s_.shell.Switching_FileMgr) {
        e->accept();
        return;
    }
    shell_.Close_Channel_Map();
    if (s_.shell.Exit_Cancelled)
        e->ignore();
    else
        e->accept();
}

} // namespace tavro
