/*
 * The File Manager window shows three columns. On the left are the working channel maps and
 * installer profile, in the middle the configuration list and Setup Menu list, and on the right
 * the contents of the open TLX file. Each command calls a session function and then rebuilds the
 * views it touched (LVW_ConfigList, LVW_TVSetup, LVW_TLXFile) or the working labels
 * (Update_Current_Labels), and briefly flashes what changed. The filling_ flag is raised around
 * changes the code makes to combos and lists itself, so the index and selection handlers skip
 * them. s_.list.Selected holds the identity of the list item last clicked; Remove Item, Edit Zone
 * and "<<" act on it, and Deselect_Zone_Editing disables those commands whenever a rebuild drops
 * the highlight. contents_ holds the TLX file's items, which the contents view reaches through
 * each row's UserRole index.
 */
#include "configlist/ui/FileManagerWindow.h"

#include "configlist/ConfigList.h"
#include "installer/ModifiedCount.h"
#include "configlist/Moves.h"
#include "tlx/TlxFiles.h"
#include "configlist/TemplateChooser.h"
#include "configlist/UnlistedWork.h"
#include "format/Packets.h"
#include "kit/ui/DropDownCombo.h"
#include "kit/ui/Navigator.h"
#include "kit/ui/TextView.h"
#include "kit/ui/WindowKit.h"
#include "installer/WorkingStore.h"
#include "shell/FileFolders.h"
#include "tlx/TlxImport.h"
#include "tlx/TlxRead.h"
#include "tlx/TlxWords.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tavro {

namespace {

// Builds a drop-down of the zones 0 through 8 in order, so an item's index equals its zone number.
// The profile's zone combo relies on this when it stores the activated index as s_.profile.Zone.
// The Edit Zone combos are later refilled by Fill_Zone_Combo, and there the zone lives in each
// item's data, not its index.
DropDownCombo* zoneList(QWidget* parent, const QString& name)
{
    DropDownCombo* c = newDropDown(parent, name);
    // Inclusive bound: nine items, indexes 0 to 8.
    for (int z = 0; z <= 8; ++z)
        c->addItem(QString::number(z));
    c->setMinimumWidth(48);
    return c;
}

// A one-column, flat, single-selection tree used as a plain list. Its tooltip is also appended to
// every item's tooltip by listItem.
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

// An item of one of the lists. A text too long for the column is elided by the list; the
// item's tooltip gives it whole, before the list's own tooltip.
QTreeWidgetItem* listItem(QTreeWidget* list, const QString& text)
{
    // Passing the list as parent appends the item as the last top-level row.
    auto* item = new QTreeWidgetItem(list, {text});
    item->setToolTip(0, text + QStringLiteral("\n\n") + list->toolTip());
    return item;
}

} // namespace

// Clears Switching_FileMgr here; closeEvent passes the flag to Close_Main_Window to decide whether
// the close is accepted.
FileManagerWindow::FileManagerWindow(Session& s, Navigator& nav) : s_(s), nav_(nav)
{
    s_.shell.Switching_FileMgr = false;
    setObjectName(QStringLiteral("frmFileMgr"));
    setWindowTitle(QStringLiteral("TAVRO File Manager"));
    // With WA_DeleteOnClose, an accepted close also deletes the window and every widget it owns.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);

    buildMenus();

    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    grid->setHorizontalSpacing(12);

    grid->addLayout(projectFileRow(central, lblRMLFileText_), 0, 0, 1, 3);

    // The working state keeps its width whatever model is loaded: a long model text is
    // elided, not allowed to push the lists aside.
    auto* leftPanel = new QWidget(central);
    auto* left = new QVBoxLayout(leftPanel);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(buildChannelMapFrame());
    left->addWidget(buildInstallerFrame());
    left->addWidget(buildTemplateFrame());
    left->addStretch();
    // The left column is fixed at the larger of its layout's minimum width and 58 average
    // characters of the window font, so the columns to its right take all extra width.
    leftPanel->setFixedWidth(std::max(leftPanel->minimumSizeHint().width(), fontMetrics().averageCharWidth() * 58));
    grid->addWidget(leftPanel, 1, 0);

    auto* middle = new QVBoxLayout;
    middle->addWidget(buildConfigList(), 3);
    middle->addWidget(buildSetupList(), 2);
    grid->addLayout(middle, 1, 1);

    grid->addWidget(buildTLXFrame(), 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    setCentralWidget(central);
    setTabOrder();
    pressOnEnter(this, cmdOpen_TLX_);
    // connectControls runs after every widget exists, since it connects and filters widgets built
    // by each frame builder above.
    fitOnScreen(this, QSize(1016, 600));
    connectControls();

    // Loading the window: regions (which fill the model list), the profile's zone, the
    // working state, both lists and the open TLX file's contents.
    filling_ = true;
    // Adding the first region makes it current and would emit currentIndexChanged; filling_ makes
    // that handler skip, so the model list is built once, by the explicit Rebuild_Model_List call
    // below.
    cboRegion_->addItems(Template_Regions());
    filling_ = false;
    cboRegion_->setCurrentIndex(0);
    Rebuild_Model_List();
    filling_ = true;
    // setCurrentIndex does not emit activated, so this does not write s_.profile.Zone back;
    // Update_Current_Labels sets the combo again right after, clamped to 0..8.
    cboIMZone_->setCurrentIndex(s_.profile.Zone);
    filling_ = false;
    Update_Current_Labels();
    LVW_ConfigList();
    LVW_TVSetup();
    // Must follow both list rebuilds: it reads their item counts to set List_Has_Items and the
    // enabled states.
    Update_List_State();
    LVW_TLXFile();
}

void FileManagerWindow::buildMenus()
{
    const MainMenus menus = Build_Main_Menus(this, MainWindow::FileManager, nav_);
    mnuNew_ = menus.New;
    connect(mnuNew_, &QAction::triggered, this, [this] {
        // A refusal leaves all working data as it is; only after consent does Reset_All clear it.
        if (!May_Clear_Working_Data(s_, Clearing::WorkingStore))
            return;
        Reset_All(s_);
        Update_Current_Labels();
    });
    // Starts disabled; Update_Current_Labels in the constructor enables New once any map is
    // present or a profile is loaded.
    mnuNew_->setEnabled(false);
    connect(menus.Open, &QAction::triggered, this, [this] {
        // The labels are refreshed only when Open_Project reports that a project was opened.
        if (nav_.Open_Project())
            Update_Current_Labels();
    });
}

QGroupBox* FileManagerWindow::buildChannelMapFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("TAVRO Channel Map"));
    frame->setObjectName(QStringLiteral("fraChannelMap"));
    auto* grid = new QGridLayout(frame);
    const QString rfTip = QStringLiteral(
        "Current TAVRO RF Channel Map.  Double click to view.  From there, edit using the TAVRO Channel Map Editor");
    // The IP tooltip is the RF text with each "RF" replaced by "IP".
    const QString ipTip = QString(rfTip).replace(QStringLiteral("RF"), QStringLiteral("IP"));

    lblRFChannelEntries_ = newLabel(frame, "lblRFChannelEntries", QStringLiteral("000"), rfTip);
    lblMappedRFCH_ = newLabel(frame, "lblMappedRFCH", QStringLiteral(" Mapped RF Channels"), rfTip);
    lblIPChannelEntries_ = newLabel(frame, "lblIPChannelEntries", QStringLiteral("000"), ipTip);
    lblMappedIPCH_ = newLabel(frame, "lblMappedIPCH", QStringLiteral(" Mapped IP Channels"), ipTip);
    // The counts are right-aligned in at least 32 pixels, so three-digit counts line up above each
    // other.
    for (QLabel* count : {lblRFChannelEntries_, lblIPChannelEntries_}) {
        count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        count->setMinimumWidth(32);
    }
    cmdChannel_Map_RT_Arrows_ = newButton(frame, "cmdChannel_Map_RT_Arrows", QStringLiteral(">>"),
                                          QStringLiteral("Click to copy the current TAVRO Channel Map to the TAVRO Configuration list"));
    cmdChannel_Map_LT_Arrows_ =
        newButton(frame, "cmdChannel_Map_LT_Arrows", QStringLiteral("<<"),
                  QStringLiteral("Click to make the Channel Map in the TAVRO Configuration list the current TAVRO Channel Map"));

    grid->addWidget(lblRFChannelEntries_, 0, 0);
    grid->addWidget(lblMappedRFCH_, 0, 1);
    grid->addWidget(lblIPChannelEntries_, 1, 0);
    grid->addWidget(lblMappedIPCH_, 1, 1);
    grid->setColumnStretch(1, 1);
    auto* arrows = new QVBoxLayout;
    arrows->addWidget(cmdChannel_Map_RT_Arrows_);
    arrows->addWidget(cmdChannel_Map_LT_Arrows_);
    // The two arrow buttons span both label rows in the third column.
    grid->addLayout(arrows, 0, 2, 2, 1);
    return frame;
}

QGroupBox* FileManagerWindow::buildInstallerFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Installer Menu"));
    frame->setObjectName(QStringLiteral("fraInstallerMenu"));
    auto* grid = new QGridLayout(frame);
    grid->addWidget(newLabel(frame, "lblTAVROIMS", QStringLiteral("TAVRO Installer Menu Settings")), 0, 0, 1, 2);
    lblInstall_ = new ElidedLabel(frame);
    lblInstall_->setObjectName(QStringLiteral("lblInstall"));
    lblInstall_->setOwnToolTip(QStringLiteral("Current TAVRO Installer Menu settings.  Double click to view and edit in the "
                                              "TAVRO Installer Menu Configuration Utility"));
    // The model text is set through setFullText later; the minimum height keeps the empty frame
    // visible when no profile is loaded.
    lblInstall_->setMinimumHeight(28);
    lblInstall_->setFrameShape(QFrame::StyledPanel);
    // The model and its count take the frame's whole width.
    grid->addWidget(lblInstall_, 1, 0, 1, 3);
    lblIMZone_ = newLabel(frame, "lblIMZone", QStringLiteral("Zone"));
    cboIMZone_ = zoneList(frame, "cboIMZone");
    auto* zoneRow = new QHBoxLayout;
    zoneRow->addWidget(lblIMZone_);
    zoneRow->addWidget(cboIMZone_);
    zoneRow->addStretch();
    grid->addLayout(zoneRow, 2, 0, 1, 2, Qt::AlignTop);
    grid->setColumnStretch(0, 1);

    cmdInstall_RT_Arrows_ = newButton(frame, "cmdInstall_RT_Arrows", QStringLiteral(">>"),
                                      QStringLiteral("Click to copy the current model's Installer Menu settings to the TAVRO "
                                                     "Configuration list"));
    cmdInstall_LT_Arrows_ = newButton(frame, "cmdInstall_LT_Arrows", QStringLiteral("<<"),
                                      QStringLiteral("Click to make the highlighted model's Installer Menu profile in the TAVRO "
                                                     "Configuration list the current Installer Menu settings"));
    // Both profile arrows start disabled. ">>" is enabled by Update_Current_Labels for a loaded
    // profile with a chassis ID, and "<<" by Config_Item_Clicked for a profile item.
    cmdInstall_RT_Arrows_->setEnabled(false);
    cmdInstall_LT_Arrows_->setEnabled(false);
    auto* arrows = new QVBoxLayout;
    arrows->addWidget(cmdInstall_RT_Arrows_);
    arrows->addWidget(cmdInstall_LT_Arrows_);
    grid->addLayout(arrows, 2, 2);
    return frame;
}

QGroupBox* FileManagerWindow::buildTemplateFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Installer Menu Templates"));
    frame->setObjectName(QStringLiteral("fraDefault"));
    auto* grid = new QGridLayout(frame);
    const QString tip = QStringLiteral("A template contains the default settings pertaining to its chassis model");
    cboRegion_ = newDropDown(frame, "cboRegion");
    cboRegion_->setToolTip(tip);
    cboDefaultTemplates_ = newDropDown(frame, "cboDefaultTemplates");
    cboDefaultTemplates_->setToolTip(tip);
    // The model combo asks for room for 24 characters; the text of longer names is elided.
    cboDefaultTemplates_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboDefaultTemplates_->setMinimumContentsLength(24);
    cmdDefault_ = newButton(frame, "cmdDefault", QStringLiteral("&Load"),
                            QStringLiteral("Click to load the model's default Installer Menu template as the current Installer "
                                           "Menu settings"));
    // Load stays disabled until a model other than item 0 is chosen; the currentIndexChanged
    // handler enables it only for an index above 0.
    cmdDefault_->setEnabled(false);
    // The model list takes the frame's whole width, so the longest model names show in full.
    grid->addWidget(newLabel(frame, "lblRegion", QStringLiteral("Region:")), 0, 0);
    grid->addWidget(cboRegion_, 0, 1);
    grid->addWidget(cboDefaultTemplates_, 1, 0, 1, 3);
    grid->addWidget(cmdDefault_, 2, 2);
    grid->setColumnStretch(1, 1);
    return frame;
}

QWidget* FileManagerWindow::buildConfigList()
{
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(newLabel(box, "lblTAVROConfigList", QStringLiteral("TAVRO Configuration List")));
    lvwConfigList_ = listView(box, "lvwConfigList", QStringLiteral("Double click item to copy to Configuration Utility for "
                                                                   "viewing/editing"));
    // The list has no header; its label above serves as its title.
    lvwConfigList_->setHeaderHidden(true);
    v->addWidget(lvwConfigList_, 1);

    auto* row = new QHBoxLayout;
    lblConfigZone_ = newLabel(box, "lblConfigZone", QStringLiteral("Edit Zone"));
    cboConfigZone_ = zoneList(box, "cboConfigZone");
    cmdConfig_Remove_Item_ = newButton(box, "cmdConfig_Remove_Item", QStringLiteral("&Remove Item"),
                                       QStringLiteral("Click to remove an item from the TAVRO Configuration list"));
    row->addWidget(lblConfigZone_);
    row->addWidget(cboConfigZone_);
    row->addStretch();
    row->addWidget(cmdConfig_Remove_Item_);
    v->addLayout(row);

    auto* frame = new QGroupBox(QStringLiteral("List"), box);
    frame->setObjectName(QStringLiteral("fraListCmds"));
    auto* cmds = new QHBoxLayout(frame);
    cmdClear_List_ = newButton(frame, "cmdClear_List", QStringLiteral("&Clear"),
                               QStringLiteral("Click to clear the TAVRO Configuration list"));
    cmdSave_List_ = newButton(frame, "cmdSave_List", QStringLiteral("&Save"),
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
    v->addWidget(newLabel(box, "lblTVSetupMenuList", QStringLiteral("Setup Menu List")));
    // With an empty list tooltip, each Setup item's tooltip is its text followed by two blank-line
    // characters.
    lvwTVSetup_ = listView(box, "lvwTVSetup", QString());
    lvwTVSetup_->setHeaderHidden(true);
    v->addWidget(lvwTVSetup_, 1);
    auto* row = new QHBoxLayout;
    lblTVSetupZone_ = newLabel(box, "lblTVSetupZone", QStringLiteral("Edit Zone"));
    cboTVSetupZone_ = zoneList(box, "cboTVSetupZone");
    cmdTVSetup_Remove_Item_ = newButton(box, "cmdTVSetup_Remove_Item", QStringLiteral("Remove &Item"),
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
    cmdNew_TLX_ = newButton(frame, "cmdNew_TLX", QStringLiteral("&New"), QStringLiteral("Click to clear the TLX File contents view"));
    cmdOpen_TLX_ = newButton(frame, "cmdOpen_TLX", QStringLiteral("&Open"),
                             QStringLiteral("Click to open a saved TAVRO Configuration File (.tlx)"));
    // As the default button, Open gets the Enter key pressed elsewhere in the window; the contents
    // view's own Enter is caught by eventFilter first.
    cmdOpen_TLX_->setDefault(true);
    cmdTLX_Compare_ = newButton(frame, "cmdTLX_Compare", QStringLiteral("Com&pare with\u2026"),
                                QStringLiteral("Click to compare the contents of the open TLX file with another TAVRO "
                                               "Configuration File (.tlx)"));
    cmds->addWidget(cmdNew_TLX_);
    cmds->addWidget(cmdOpen_TLX_);
    cmds->addWidget(cmdTLX_Compare_);
    cmds->addStretch();
    v->addLayout(cmds);
    v->addWidget(newLabel(frame, "lblTLXFileContents", QStringLiteral("TLX File Contents")));
    lvwTLXFile_ = listView(frame, "lvwTLXFile", QStringLiteral("Double click item to copy to TAVRO Configuration List"));
    // The header starts with the session's TLX file name; LVW_TLXFile renews it each time it
    // reloads the view.
    lvwTLXFile_->setHeaderLabels({s_.tlx.TLX_File_Name});
    v->addWidget(lvwTLXFile_, 1);
    cmdCopy_All_ = newButton(frame, "cmdCopy_All", QStringLiteral("Copy &All"),
                             QStringLiteral("Click to copy all items from the TLX file to the TAVRO Configuration List/TV Setup "
                                            "Menu List"));
    cmdTLX_Words_ = newButton(frame, "cmdTLX_Words", QStringLiteral("In &Words\u2026"),
                              QStringLiteral("Click to see the highlighted item of the TLX file in words, to copy, print or "
                                             "save as PDF"));
    auto* copyRow = new QHBoxLayout;
    copyRow->addWidget(cmdTLX_Words_);
    copyRow->addStretch();
    copyRow->addWidget(cmdCopy_All_);
    v->addLayout(copyRow);

    // The copy of a double click and the same two commands on the contents view's context
    // menu; Enter copies the highlighted item as well.
    mnuTLX_Copy_ = new QAction(QStringLiteral("Copy to &List"), lvwTLXFile_);
    mnuTLX_Copy_->setObjectName(QStringLiteral("MnuTLX_Copy"));
    lvwTLXFile_->addAction(mnuTLX_Copy_);
    // The filter on the contents view is what lets Enter copy the highlighted item.
    lvwTLXFile_->installEventFilter(this);
    mnuTLX_Words_ = new QAction(cmdTLX_Words_->text(), lvwTLXFile_);
    mnuTLX_Words_->setObjectName(QStringLiteral("MnuTLX_Words"));
    mnuTLX_Compare_ = new QAction(cmdTLX_Compare_->text(), lvwTLXFile_);
    mnuTLX_Compare_->setObjectName(QStringLiteral("MnuTLX_Compare"));
    lvwTLXFile_->addActions({mnuTLX_Words_, mnuTLX_Compare_});
    // ActionsContextMenu shows the three actions added to the view as its right-click menu.
    lvwTLXFile_->setContextMenuPolicy(Qt::ActionsContextMenu);
    return frame;
}

// The Tab key follows the layout: the left column top to bottom, then the middle, then the
// right.
void FileManagerWindow::setTabOrder()
{
    // Widgets in the Tab sequence: each is chained to the next in this list.
    const QList<QWidget*> order{cmdChannel_Map_RT_Arrows_, cmdChannel_Map_LT_Arrows_, cmdInstall_RT_Arrows_,
                                cmdInstall_LT_Arrows_,     cboIMZone_,                cboRegion_,
                                cboDefaultTemplates_,      cmdDefault_,               lvwConfigList_,
                                cboConfigZone_,            cmdConfig_Remove_Item_,    cmdClear_List_,
                                cmdSave_List_,             lvwTVSetup_,               cboTVSetupZone_,
                                cmdTVSetup_Remove_Item_,   cmdNew_TLX_,               cmdOpen_TLX_,
                                cmdTLX_Compare_,           lvwTLXFile_,               cmdTLX_Words_,
                                cmdCopy_All_};
    // Chains consecutive pairs, so 22 widgets give 21 calls; index 0 has no predecessor.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// ---- wiring ----

void FileManagerWindow::connectControls()
{
    // Working-state labels open the windows on double click.
    for (QLabel* l : {lblRFChannelEntries_, lblMappedRFCH_, lblIPChannelEntries_, lblMappedIPCH_, static_cast<QLabel*>(lblInstall_)})
        l->installEventFilter(this);

    connect(cmdChannel_Map_RT_Arrows_, &QPushButton::clicked, this, &FileManagerWindow::Maps_To_List);
    connect(cmdChannel_Map_LT_Arrows_, &QPushButton::clicked, this, &FileManagerWindow::Maps_From_List);
    connect(cmdInstall_RT_Arrows_, &QPushButton::clicked, this, &FileManagerWindow::Profile_To_List_Clicked);
    connect(cmdInstall_LT_Arrows_, &QPushButton::clicked, this, &FileManagerWindow::Profile_From_List_Clicked);

    // Opening the zone drop-down disables the list commands and quiets both Edit Zone combos, so a
    // list item stays acted on only until something else is touched.
    connect(cboIMZone_, &DropDownCombo::droppingDown, this, &FileManagerWindow::Deselect_Zone_Editing);
    // Because zoneList puts zone n at index n, the activated index is stored as the zone
    // unchanged, and Keep_Profile_State is called after each change.
    connect(cboIMZone_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0) {
            s_.profile.Zone = index;
            Keep_Profile_State(s_);
        }
    });

    // Region changes made while filling_ is set, such as the constructor's first addItems, do not
    // rebuild the model list.
    connect(cboRegion_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            Rebuild_Model_List();
    });
    connect(cboDefaultTemplates_, &DropDownCombo::droppingDown, this, &FileManagerWindow::Deselect_Zone_Editing);
    // Item 0 never enables Load; Load_Template_Clicked also returns for an index of 0 or below.
    connect(cboDefaultTemplates_, &QComboBox::currentIndexChanged, this,
            [this](int index) { cmdDefault_->setEnabled(index > 0); });
    connect(cmdDefault_, &QPushButton::clicked, this, &FileManagerWindow::Load_Template_Clicked);

    // An item reached with the arrow keys is selected as a clicked one is, so Remove Item,
    // Edit Zone and "<<" act on the item the list highlights.
    const auto followSelection = [this](QTreeWidget* list, void (FileManagerWindow::*clicked)(QTreeWidgetItem*)) {
        connect(list, &QTreeWidget::itemSelectionChanged, this, [this, list, clicked] {
            const QList<QTreeWidgetItem*> items = list->selectedItems();
            // Skipped while filling_ is set, so Flash_Item's programmatic highlight is not taken
            // as a click, and when a rebuild leaves nothing selected.
            if (!filling_ && !items.isEmpty())
                (this->*clicked)(items.first());
        });
    };
    // A click that also changes the selection runs Config_Item_Clicked twice for the same item; it
    // only sets state from the item, so the second run gives the same result.
    connect(lvwConfigList_, &QTreeWidget::itemClicked, this, &FileManagerWindow::Config_Item_Clicked);
    followSelection(lvwConfigList_, &FileManagerWindow::Config_Item_Clicked);
    connect(lvwConfigList_, &QTreeWidget::itemDoubleClicked, this, &FileManagerWindow::Config_Item_Double_Clicked);
    connect(cboConfigZone_, &QComboBox::activated, this, &FileManagerWindow::Config_Zone_Chosen);
    connect(cmdConfig_Remove_Item_, &QPushButton::clicked, this, &FileManagerWindow::Remove_Config_Item_Clicked);
    connect(cmdClear_List_, &QPushButton::clicked, this, &FileManagerWindow::Clear_Clicked);
    connect(cmdSave_List_, &QPushButton::clicked, this, &FileManagerWindow::Save_Clicked);

    connect(lvwTVSetup_, &QTreeWidget::itemClicked, this, &FileManagerWindow::Setup_Item_Clicked);
    followSelection(lvwTVSetup_, &FileManagerWindow::Setup_Item_Clicked);
    connect(lvwTVSetup_, &QTreeWidget::itemDoubleClicked, this, &FileManagerWindow::Setup_Item_Double_Clicked);
    connect(cboTVSetupZone_, &QComboBox::activated, this, &FileManagerWindow::Setup_Zone_Chosen);
    connect(cmdTVSetup_Remove_Item_, &QPushButton::clicked, this, &FileManagerWindow::Remove_Setup_Item_Clicked);

    connect(cmdNew_TLX_, &QPushButton::clicked, this, &FileManagerWindow::New_TLX_Clicked);
    connect(cmdOpen_TLX_, &QPushButton::clicked, this, &FileManagerWindow::Open_TLX_Clicked);
    connect(lvwTLXFile_, &QTreeWidget::itemClicked, this, &FileManagerWindow::TLX_Item_Clicked);
    connect(lvwTLXFile_, &QTreeWidget::itemDoubleClicked, this, &FileManagerWindow::TLX_Item_Double_Clicked);
    connect(cmdCopy_All_, &QPushButton::clicked, this, &FileManagerWindow::Copy_All_Clicked);
    // Every highlight change, including one cleared by a reload, renews which contents commands
    // are enabled.
    connect(lvwTLXFile_, &QTreeWidget::itemSelectionChanged, this, &FileManagerWindow::Update_TLX_Item_Commands);
    connect(cmdTLX_Words_, &QPushButton::clicked, this, &FileManagerWindow::TLX_Words_Clicked);
    connect(cmdTLX_Compare_, &QPushButton::clicked, this, &FileManagerWindow::TLX_Compare_Clicked);
    connect(mnuTLX_Copy_, &QAction::triggered, this, &FileManagerWindow::Copy_Highlighted_TLX_Item);
    // The context menu actions click the buttons, so each command has a single handler and the
    // button's enabled state is mirrored by Update_TLX_Item_Commands.
    connect(mnuTLX_Words_, &QAction::triggered, cmdTLX_Words_, &QPushButton::click);
    connect(mnuTLX_Compare_, &QAction::triggered, cmdTLX_Compare_, &QPushButton::click);
}

// Handles Enter on the contents view and double clicks on the working-state labels; all other
// events go to the base class.
bool FileManagerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lvwTLXFile_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only Return or Enter with no modifier, or just the keypad modifier, copies. A modified
        // Enter, or Enter with nothing highlighted, falls through to the default handling.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & ~Qt::KeypadModifier) &&
            !lvwTLXFile_->selectedItems().isEmpty()) {
            Copy_Highlighted_TLX_Item();
            // Returning true consumes the key, so it goes no further after the copy.
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == lblMappedRFCH_ || watched == lblMappedIPCH_) {
            // The "Mapped" labels open the map window on a given map: 0 for RF, 1 for IP. The
            // count labels below open it without that argument.
            nav_.Show_Channel_Map(this, watched == lblMappedRFCH_ ? 0 : 1);
            return true;
        }
        if (watched == lblRFChannelEntries_ || watched == lblIPChannelEntries_) {
            nav_.Show_Channel_Map(this);
            return true;
        }
        // Without a loaded profile the double click is not consumed and goes to the base class.
        if (watched == lblInstall_ && s_.profile.Install_Loaded) {
            nav_.Show_Installer(this);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- working state ----

void FileManagerWindow::Update_Current_Labels()
{
    // With no current project the title is emptied, so a stale title is not shown.
    if (!s_.project.Project_Current)
        s_.project.Project_Title.clear();
    lblRMLFileText_->setText(s_.project.Project_Title);
    lblRFChannelEntries_->setText(QString::number(s_.store.RF_Count));
    lblIPChannelEntries_->setText(QString::number(s_.store.IP_Count));
    // New and the maps ">>" depend on a map being present. A loaded profile enables New again
    // further down.
    const bool maps = s_.store.RF_Present || s_.store.IP_Present;
    mnuNew_->setEnabled(maps);
    cmdChannel_Map_RT_Arrows_->setEnabled(maps);
    filling_ = true;
    // Zones outside 0..8 show as zone 0, since the combo has only those nine items.
    cboIMZone_->setCurrentIndex(s_.profile.Zone >= 0 && s_.profile.Zone <= 8 ? s_.profile.Zone : 0);
    filling_ = false;

    // No profile: blank label, profile ">>" and zone disabled. The early return skips the New
    // enabling below, so New stays as the maps decided.
    if (!s_.profile.Install_Loaded) {
        lblInstall_->setFullText({});
        cmdInstall_RT_Arrows_->setEnabled(false);
        cboIMZone_->setEnabled(false);
        lblIMZone_->setEnabled(false);
        return;
    }
    mnuNew_->setEnabled(true);
    // A chassis ID of 0 shows the model without a count, disables ">>", and warns on every call
    // while such a profile is loaded. It returns before the zone controls are set, so they keep
    // their previous enabled state.
    if (s_.profile.ChassisID == 0) {
        lblInstall_->setFullText(s_.profile.Model_Text);
        cmdInstall_RT_Arrows_->setEnabled(false);
        s_.ui->message(kNoChassisIdText, kNoChassisIdTitle, Buttons::Ok, Icon::Warning);
        return;
    }
    // The count decides the suffix: 0 gives " (Items Default)", 1 gives " (1 Item Mod)", and 5
    // gives " (5 Items Mod)".
    const int count = Count_Modified_Working(s_).count;
    QString text = s_.profile.Model_Text;
    if (count == 0)
        text += QStringLiteral(" (Items Default)");
    else
        text += QStringLiteral(" (%1 %2)").arg(count).arg(count == 1 ? QStringLiteral("Item Mod") : QStringLiteral("Items Mod"));
    lblInstall_->setFullText(text);
    // The profile's zone can be edited only when IMPacketType is above 3.
    const bool zoned = s_.profile.IMPacketType > 3;
    cboIMZone_->setEnabled(zoned);
    lblIMZone_->setEnabled(zoned);
    cmdInstall_RT_Arrows_->setEnabled(true);
}

void FileManagerWindow::Maps_To_List()
{
    // The RF map goes first and the IP map second. The list is rebuilt after each move, so the key
    // to flash is present, and Flash_Item pauses a second, so the two flashes follow one another.
    const MoveResult rf = RF_Map_To_List(s_);
    LVW_ConfigList();
    Update_List_State();
    if (rf.moved)
        Flash_Item(lvwConfigList_, kRFMapKey);
    const MoveResult ip = IP_Map_To_List(s_);
    LVW_ConfigList();
    Update_List_State();
    if (ip.moved)
        Flash_Item(lvwConfigList_, kIPMapKey);
}

void FileManagerWindow::Maps_From_List()
{
    // Asks once for both maps; a No leaves both working maps and the list untouched.
    if (!May_Clear_Working_Data(s_, Clearing::MapsFromList))
        return;
    // Each map is taken on its own: an RF failure, reported by a non-empty error, does not stop
    // the IP map. The labels are refreshed before each flash so the new count is what flashes.
    if (RF_Map_From_List(s_).error.isEmpty()) {
        Update_Current_Labels();
        Flash_Labels({lblRFChannelEntries_, lblMappedRFCH_});
    }
    if (IP_Map_From_List(s_).error.isEmpty()) {
        Update_Current_Labels();
        Flash_Labels({lblIPChannelEntries_, lblMappedIPCH_});
    }
    LVW_ConfigList();
    Update_List_State();
}

void FileManagerWindow::Profile_To_List_Clicked()
{
    const MoveResult r = Profile_To_List(s_);
    if (!r.moved)
        return; // the reason has been shown
    LVW_ConfigList();
    Update_List_State();
    Flash_Item(lvwConfigList_, r.key);
}

void FileManagerWindow::Profile_From_List_Clicked()
{
    if (!May_Clear_Working_Data(s_, Clearing::ProfileFromList))
        return;
    // Acts on s_.list.Selected, which Config_Item_Clicked set when the profile item was clicked;
    // "<<" is enabled only for a profile item.
    const MoveResult r = Profile_From_List(s_, s_.list.Selected);
    if (!r.error.isEmpty())
        return; // the reason has been shown
    // The labels are refreshed only on success, and the list is rebuilt after, which drops the
    // highlight and disables "<<" again.
    Update_Current_Labels();
    Flash_Labels({lblInstall_});
    LVW_ConfigList();
    Update_List_State();
}

// ---- templates ----

void FileManagerWindow::Rebuild_Model_List()
{
    // Region index -1, from an empty region combo, is taken as region 0. Load is disabled
    // explicitly because refilling the combo need not emit a change that the enabling handler
    // sees.
    filling_ = true;
    cboDefaultTemplates_->clear();
    cboDefaultTemplates_->addItems(Template_Entries(s_, std::max(0, cboRegion_->currentIndex())));
    filling_ = false;
    cboDefaultTemplates_->setCurrentIndex(0);
    cmdDefault_->setEnabled(false);
}

void FileManagerWindow::Load_Template_Clicked()
{
    // Any list command left enabled is disabled first, whatever the outcome of Load.
    Deselect_Zone_Editing();
    if (cboDefaultTemplates_->currentIndex() <= 0)
        return;
    // Refused: the model stays chosen.
    if (!May_Clear_Working_Data(s_, Clearing::Profile))
        return;
    const auto model = Parse_Template_Entry(cboDefaultTemplates_->currentText());
    // The combo returns to item 0 after consent even when the entry does not parse, and then
    // nothing is loaded.
    cboDefaultTemplates_->setCurrentIndex(0);
    if (!model)
        return;
    Load_Template(s_, *model);
    Update_Current_Labels();
    Flash_Labels({lblInstall_});
}

// ---- configuration list ----

void FileManagerWindow::LVW_ConfigList()
{
    // Each row keeps its list key in UserRole; Config_Item_Clicked parses it back and Flash_Item
    // searches for it. Clearing the selection at the end leaves no item acted on.
    lvwConfigList_->clear();
    for (const ListItemView& v : Config_List_Items(s_))
        listItem(lvwConfigList_, v.text)->setData(0, Qt::UserRole, v.key);
    lvwConfigList_->setCurrentItem(nullptr);
    lvwConfigList_->clearSelection();
}

void FileManagerWindow::LVW_TVSetup()
{
    lvwTVSetup_->clear();
    for (const ListItemView& v : Setup_List_Items(s_))
        listItem(lvwTVSetup_, v.text)->setData(0, Qt::UserRole, v.key);
    lvwTVSetup_->setCurrentItem(nullptr);
    lvwTVSetup_->clearSelection();
}

void FileManagerWindow::Update_List_State()
{
    // An empty list is disabled. List_Has_Items covers both lists, and an empty list counts as
    // saved, so nothing is asked about it.
    const bool config = lvwConfigList_->topLevelItemCount() > 0;
    const bool setup = lvwTVSetup_->topLevelItemCount() > 0;
    lvwConfigList_->setEnabled(config);
    lvwTVSetup_->setEnabled(setup);
    s_.list.List_Has_Items = config || setup;
    if (!s_.list.List_Has_Items)
        s_.list.List_Saved = true;
    cmdClear_List_->setEnabled(s_.list.List_Has_Items);
    // A rebuild drops the highlight, so the commands that act on s_.list.Selected are disabled
    // with it.
    Deselect_Zone_Editing();
}

// Disables every command that acts on s_.list.Selected and blanks both Edit Zone combos;
// s_.list.Selected itself keeps the last item.
void FileManagerWindow::Deselect_Zone_Editing()
{
    Quiet_Zone_Combo(cboConfigZone_, lblConfigZone_);
    Quiet_Zone_Combo(cboTVSetupZone_, lblTVSetupZone_);
    cmdConfig_Remove_Item_->setEnabled(false);
    cmdTVSetup_Remove_Item_->setEnabled(false);
    cmdChannel_Map_LT_Arrows_->setEnabled(false);
    cmdInstall_LT_Arrows_->setEnabled(false);
}

// Items carry their zone as data, and the current one is found by findData, so a current zone
// missing from the zones leaves no item current. The zone handlers return while filling_ is set.
void FileManagerWindow::Fill_Zone_Combo(QComboBox* combo, const std::vector<int>& zones, int current, bool enabled)
{
    filling_ = true;
    combo->clear();
    for (int z : zones)
        combo->addItem(QString::number(z), z);
    combo->setCurrentIndex(combo->findData(current));
    filling_ = false;
    combo->setEnabled(enabled);
}

// Index -1 shows a blank combo; a null label is allowed and leaves the label's state as it is.
void FileManagerWindow::Quiet_Zone_Combo(QComboBox* combo, QLabel* label)
{
    filling_ = true;
    combo->setCurrentIndex(-1);
    filling_ = false;
    combo->setEnabled(false);
    if (label)
        label->setEnabled(false);
}

void FileManagerWindow::Config_Item_Clicked(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // A key that does not parse leaves the selection and commands unchanged.
    const auto id = Parse_List_Key(item->data(0, Qt::UserRole).toString());
    if (!id)
        return;
    cmdConfig_Remove_Item_->setEnabled(true);
    cmdTVSetup_Remove_Item_->setEnabled(false);
    s_.list.Selected = *id;
    // Only one item across both lists is acted on, so the Setup list's highlight and zone are
    // cleared.
    lvwTVSetup_->clearSelection();
    lvwTVSetup_->setCurrentItem(nullptr);
    Quiet_Zone_Combo(cboTVSetupZone_, lblTVSetupZone_);

    const tlx::PacketKind kind = tlx::Packet_Kind(id->type);
    // A packet type that is not known is treated as None: Remove Item is enabled but no zone or
    // arrow changes.
    switch (kind.known ? kind.item : tlx::ContentsKind::None) {
    case tlx::ContentsKind::Map:
        // A map has no zone: the Edit Zone left by a profile clicked before goes quiet.
        Quiet_Zone_Combo(cboConfigZone_, lblConfigZone_);
        cmdInstall_LT_Arrows_->setEnabled(false);
        cmdChannel_Map_LT_Arrows_->setEnabled(true);
        break;
    case tlx::ContentsKind::Profile:
        // A profile without a zone shows only zone 0, disabled.
        if (!kind.zone) {
            Fill_Zone_Combo(cboConfigZone_, {0}, 0, false);
            lblConfigZone_->setEnabled(false);
        } else {
            // Free_Zones gives the zones offered for this item in the installer menu table, and
            // the item's own zone is made current.
            Fill_Zone_Combo(cboConfigZone_,
                            Free_Zones(s_, QString::fromLatin1(tlx::List_Table_Name(tlx::ListTable::Installer_Menu)), *id),
                            id->zone, true);
            lblConfigZone_->setEnabled(true);
        }
        cmdInstall_LT_Arrows_->setEnabled(true);
        cmdChannel_Map_LT_Arrows_->setEnabled(false);
        break;
    // These kinds leave the zone combo and both "<<" buttons as they were before this click.
    case tlx::ContentsKind::ZeroMapped:
    case tlx::ContentsKind::Setup:
    case tlx::ContentsKind::None:
        break;
    }
}

void FileManagerWindow::Config_Item_Double_Clicked()
{
    // Remove being enabled shows that a list item was clicked and nothing has disabled the list
    // commands since.
    if (!cmdConfig_Remove_Item_->isEnabled())
        return;
    const int type = s_.list.Selected.type;
    // Types 1 and 10 take the maps from the list, and types 3, 6 and 11 take the profile; any
    // other type does nothing on a double click.
    if (type == 1 || type == 10)
        Maps_From_List();
    else if (type == 3 || type == 6 || type == 11)
        Profile_From_List_Clicked();
}

void FileManagerWindow::Config_Zone_Chosen(int index)
{
    // Skips programmatic fills and a blanked combo (-1). The zone comes from the item's data,
    // since the items are only the free zones.
    if (filling_ || index < 0)
        return;
    const int zone = cboConfigZone_->itemData(index).toInt();
    // Choosing the item's own zone changes nothing and keeps the highlight.
    if (zone == s_.list.Selected.zone)
        return;
    Change_List_Zone(s_, s_.list.Selected, zone);
    // The rebuild drops the highlight, so another zone change needs a new click.
    LVW_ConfigList();
    Update_List_State();
}

void FileManagerWindow::Remove_Config_Item_Clicked()
{
    // Acts on the item last clicked; the button is enabled only after a config item click, and
    // rebuilds disable it again.
    Remove_Config_Item(s_, s_.list.Selected);
    LVW_ConfigList();
    Update_List_State();
}

void FileManagerWindow::Clear_Clicked()
{
    // After clearing, both lists rebuild empty, and Update_List_State marks the list as saved and
    // disables Clear.
    Clear_List_Database(s_);
    LVW_ConfigList();
    LVW_TVSetup();
    Update_List_State();
}

// ---- Setup Menu List ----

void FileManagerWindow::Setup_Item_Clicked(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const auto id = Parse_List_Key(item->data(0, Qt::UserRole).toString());
    if (!id)
        return;
    // Setup items share s_.list.Selected with config items; the two lists' handlers each clear the
    // other's highlight.
    s_.list.Selected = *id;
    cmdTVSetup_Remove_Item_->setEnabled(true);
    cmdConfig_Remove_Item_->setEnabled(false);
    // The selected item is now this entry: "<<" would take its identity for a list item's.
    lvwConfigList_->clearSelection();
    lvwConfigList_->setCurrentItem(nullptr);
    cmdChannel_Map_LT_Arrows_->setEnabled(false);
    cmdInstall_LT_Arrows_->setEnabled(false);
    Quiet_Zone_Combo(cboConfigZone_, lblConfigZone_);
    // Only type 8 gets an editable zone from the free zones of the Setup Menu table; other types
    // show zone 0, disabled.
    if (id->type == 8) {
        Fill_Zone_Combo(cboTVSetupZone_, Free_Zones(s_, QString::fromLatin1(tlx::List_Table_Name(tlx::ListTable::Setup_Menu)), *id), id->zone, true);
        lblTVSetupZone_->setEnabled(true);
    } else {
        Fill_Zone_Combo(cboTVSetupZone_, {0}, 0, false);
        lblTVSetupZone_->setEnabled(false);
    }
}

// A double click on a Setup item copies nothing: it drops the highlight and disables that item's
// Remove and zone.
void FileManagerWindow::Setup_Item_Double_Clicked()
{
    if (!cmdTVSetup_Remove_Item_->isEnabled())
        return;
    lvwTVSetup_->clearSelection();
    lvwTVSetup_->setCurrentItem(nullptr);
    cmdTVSetup_Remove_Item_->setEnabled(false);
    Quiet_Zone_Combo(cboTVSetupZone_, lblTVSetupZone_);
}

void FileManagerWindow::Setup_Zone_Chosen(int index)
{
    if (filling_ || index < 0)
        return;
    // As with the config list, the zone is read from item data and a choice of the item's own zone
    // is ignored.
    const int zone = cboTVSetupZone_->itemData(index).toInt();
    if (zone == s_.list.Selected.zone)
        return;
    Change_List_Zone(s_, s_.list.Selected, zone);
    LVW_TVSetup();
    Update_List_State();
}

void FileManagerWindow::Remove_Setup_Item_Clicked()
{
    // Setup items are removed by their list key; config items go through Remove_Config_Item
    // instead.
    Remove_List_Item(s_, List_Key(s_.list.Selected));
    LVW_TVSetup();
    Update_List_State();
}

// ---- TLX file ----

void FileManagerWindow::Save_Clicked()
{
    Deselect_Zone_Editing();
    // An empty list can still be saved, but only after the user confirms a Zero Mapped Channels
    // file.
    if (!s_.list.List_Has_Items) {
        const Answer a = s_.ui->message(QStringLiteral("Do want to create a 'Zero Mapped Channels' file?"),
                                        QStringLiteral("Zero Mapped Channels"), Buttons::YesNo, Icon::None);
        if (a != Answer::Yes)
            return;
    }
    // Any outcome other than Saved, such as a cancel or a failure, refreshes nothing.
    if (Save_List(s_) != SaveOutcome::Saved)
        return;
    // After a save, the saved file shows on the right and both lists are rebuilt from the session.
    LVW_TLXFile();
    LVW_ConfigList();
    LVW_TVSetup();
    Update_List_State();
}

void FileManagerWindow::Open_TLX_Clicked()
{
    Deselect_Zone_Editing();
    // The view is reloaded only when the dialog reports that a file was opened.
    if (Open_TLX_Dialog(s_))
        LVW_TLXFile();
}

void FileManagerWindow::Open_Command_Line_File(const QString& argument)
{
    // The view is reloaded whatever the open reports, so a failed open shows the session's current
    // contents.
    Open_TLX_Command_Line(s_, argument);
    LVW_TLXFile();
}

void FileManagerWindow::New_TLX_Clicked()
{
    New_TLX_File(s_);
    LVW_TLXFile();
}

void FileManagerWindow::LVW_TLXFile()
{
    lvwTLXFile_->clear();
    // contents_ is replaced only here, together with the view, so each row's UserRole index always
    // points into the matching contents_.
    contents_ = TLX_File_Contents(s_);
    for (size_t i = 0; i < contents_.size(); ++i) {
        QTreeWidgetItem* item = listItem(lvwTLXFile_, contents_[i].text);
        item->setData(0, Qt::UserRole, static_cast<qulonglong>(i));
        // A zone-0 profile is written twice; its zone-less copy says what it is for.
        const ContentsItem& c = contents_[i];
        // A type 3 item is marked as a copy when a type 11 item with zone 0 has the same chassis
        // and version. Its tooltip is then replaced, so it no longer carries the list tooltip.
        const bool copy = c.type == 3 && std::any_of(contents_.begin(), contents_.end(), [&](const ContentsItem& o) {
                              return o.type == 11 && o.zone == 0 && o.chassis == c.chassis && o.version == c.version;
                          });
        if (copy)
            item->setToolTip(0, QStringLiteral("%1 (copy for TVs that read only the older profile packet)").arg(c.text));
    }
    lvwTLXFile_->headerItem()->setText(0, s_.tlx.TLX_File_Name);
    const bool any = lvwTLXFile_->topLevelItemCount() > 0;
    // With no contents, New, Copy All and the view are disabled.
    cmdNew_TLX_->setEnabled(any);
    cmdCopy_All_->setEnabled(any);
    lvwTLXFile_->setEnabled(any);
    // The reload resets the click flag, so a double click needs a fresh click first.
    tlxItemClicked_ = false;
    lvwTLXFile_->clearSelection();
    lvwTLXFile_->setCurrentItem(nullptr);
    Update_TLX_Item_Commands();
}

// "In Words…" needs a highlighted item of the open file, "Compare with…" an open file.
void FileManagerWindow::Update_TLX_Item_Commands()
{
    // "In Words…" and "Copy to List" need a highlighted row; "Compare with…" needs only a file
    // with contents.
    const bool open = lvwTLXFile_->topLevelItemCount() > 0;
    const bool selected = open && !lvwTLXFile_->selectedItems().isEmpty();
    cmdTLX_Words_->setEnabled(selected);
    mnuTLX_Words_->setEnabled(selected);
    mnuTLX_Copy_->setEnabled(selected);
    cmdTLX_Compare_->setEnabled(open);
    mnuTLX_Compare_->setEnabled(open);
}

void FileManagerWindow::TLX_Item_Clicked(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // Marks that a contents row was clicked, which TLX_Item_Double_Clicked requires before it
    // copies.
    tlxItemClicked_ = true;
    cmdConfig_Remove_Item_->setEnabled(false);
    cmdTVSetup_Remove_Item_->setEnabled(false);
    // Null labels: both Edit Zone combos go blank and disabled, while their labels keep their
    // state.
    Quiet_Zone_Combo(cboConfigZone_, nullptr);
    Quiet_Zone_Combo(cboTVSetupZone_, nullptr);
}

void FileManagerWindow::TLX_Item_Double_Clicked()
{
    // Copies only after a click since the last copy or reload, and only when a current item
    // exists.
    if (!tlxItemClicked_ || !lvwTLXFile_->currentItem())
        return;
    Copy_Highlighted_TLX_Item();
}

void FileManagerWindow::Copy_Highlighted_TLX_Item()
{
    const QList<QTreeWidgetItem*> selected = lvwTLXFile_->selectedItems();
    QTreeWidgetItem* item = selected.isEmpty() ? nullptr : selected.first();
    if (!item)
        return;
    // The flag is cleared before the copy, so a second double click needs a new click.
    tlxItemClicked_ = false;
    const auto index = item->data(0, Qt::UserRole).toULongLong();
    // The index is checked against contents_, so a row outside it copies nothing.
    if (index < contents_.size()) {
        const TlxCopy r = Copy_Contents_Item(s_, contents_[index]);
        // A problem is shown, and the lists are still rebuilt and the returned keys flashed.
        if (r.problem)
            s_.ui->message(r.problem->text, r.problem->title, Buttons::Ok, Icon::Warning);
        Show_Copy_Result(r.flashKeys, r.setupList);
    }
    // Clearing the highlight after the copy also disables the commands that need one, through the
    // selection handler.
    lvwTLXFile_->clearSelection();
    lvwTLXFile_->setCurrentItem(nullptr);
}

void FileManagerWindow::Copy_All_Clicked()
{
    // Each problem is shown as a separate warning, in the order Copy_All returns them.
    for (const TlxReport& problem : Copy_All(s_, contents_))
        s_.ui->message(problem.text, problem.title, Buttons::Ok, Icon::Warning);
    // No keys are passed: the lists are rebuilt and nothing flashes.
    Show_Copy_Result({}, false);
}

void FileManagerWindow::TLX_Words_Clicked()
{
    const QList<QTreeWidgetItem*> selected = lvwTLXFile_->selectedItems();
    if (selected.isEmpty())
        return;
    // The row's index into contents_ is checked before use.
    const auto index = selected.first()->data(0, Qt::UserRole).toULongLong();
    if (index >= contents_.size())
        return;
    const ContentsItem& item = contents_[index];
    const QString words = Contents_Item_Words(s_, item);
    // When the item has no words, no window opens.
    if (words.isEmpty())
        return;
    const QString& file = s_.tlx.TLX_File_Name;
    // The PDF name is the file's base name plus the item key with spaces turned to hyphens: file
    // "demo.tlx" with key "3 0 1" gives "demo 3-0-1.pdf".
    const QString pdfName =
        QStringLiteral("%1 %2.pdf").arg(QFileInfo(file).completeBaseName(), QString(item.key).replace(' ', '-'));
    auto* view = new TextViewDialog(s_, QStringLiteral("frmTLXWords"), QStringLiteral("%1: %2").arg(file, item.text), words,
                                    pdfName, this);
    // show() opens the window without blocking, so the File Manager stays usable while it is open.
    view->show();
}

void FileManagerWindow::TLX_Compare_Clicked()
{
    const QString other =
        s_.ui->openFileName(QStringLiteral("Compare with"), Dialog_Folder(s_, FileKind::TLX), kTLXFileFilter);
    // An empty name means the dialog was cancelled; the folder is remembered only for a chosen
    // file.
    if (other.isEmpty())
        return;
    Remember_Folder(s_, FileKind::TLX, other);
    const TlxComparison c = Compare_Open_File_With(s_, other);
    if (c.problem) {
        s_.ui->message(c.problem->text, c.problem->title, Buttons::Ok, Icon::Warning);
        return;
    }
    const QString& open = s_.tlx.TLX_File_Name;
    const QString otherName = QFileInfo(other).fileName();
    const QString title = QStringLiteral("Compare: %1 with %2").arg(open, otherName);
    // Empty comparison text means no differences were found, and a message replaces the text
    // window.
    if (c.text.isEmpty()) {
        s_.ui->message(QStringLiteral("The contents of the two files are the same."), title, Buttons::Ok, Icon::Information);
        return;
    }
    // Both base names go into the PDF name: "a.tlx" compared with "b.tlx" gives "a compared with
    // b.pdf".
    const QString pdfName = QStringLiteral("%1 compared with %2.pdf")
                                .arg(QFileInfo(open).completeBaseName(), QFileInfo(other).completeBaseName());
    auto* view = new TextViewDialog(s_, QStringLiteral("frmTLXCompare"), title, c.text, pdfName, this);
    view->show();
}

void FileManagerWindow::Show_Copy_Result(const QStringList& flashKeys, bool setupList)
{
    // Both lists are rebuilt because a copy can add to either; the keys are then flashed in the
    // one list the copy names.
    LVW_ConfigList();
    LVW_TVSetup();
    Update_List_State();
    for (const QString& key : flashKeys)
        Flash_Item(setupList ? lvwTVSetup_ : lvwConfigList_, key);
}

// ---- flashing ----

void FileManagerWindow::Flash_Item(QTreeWidget* list, const QString& key)
{
    // A linear search for the first row whose UserRole key equals the key; no match means no
    // flash.
    QTreeWidgetItem* found = nullptr;
    for (int i = 0; i < list->topLevelItemCount() && !found; ++i)
        if (list->topLevelItem(i)->data(0, Qt::UserRole).toString() == key)
            found = list->topLevelItem(i);
    if (!found)
        return;
    QFont bold = found->font(0);
    bold.setBold(true);
    const QFont normal = found->font(0);
    // filling_ makes the selection handlers skip, so the flash does not set s_.list.Selected or
    // enable commands.
    filling_ = true;
    list->setCurrentItem(found);
    filling_ = false;
    list->scrollToItem(found);
    found->setFont(0, bold);
    // repaint paints the bold row at once, before the one-second pause; without it the bold would
    // not show.
    list->viewport()->repaint();
    s_.clock->Pause(1.0);
    found->setFont(0, normal);
    // Afterwards the row is restored and unhighlighted; the cleared selection is empty, so the
    // handlers do nothing.
    list->clearSelection();
    list->setCurrentItem(nullptr);
}

void FileManagerWindow::Flash_Labels(std::initializer_list<QLabel*> labels)
{
    // All labels turn bold together and share one pause; afterwards each is set back to not bold,
    // whatever its font was before.
    for (QLabel* l : labels) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->repaint();
    }
    s_.clock->Pause(1.0);
    for (QLabel* l : labels) {
        QFont f = l->font();
        f.setBold(false);
        l->setFont(f);
    }
}

void FileManagerWindow::closeEvent(QCloseEvent* e)
{
    // The name in the contents header is kept in the session before closing, and the close is
    // accepted only when Close_Main_Window allows it.
    s_.tlx.TLX_File_Name = lvwTLXFile_->headerItem()->text(0);
    e->setAccepted(nav_.Close_Main_Window(s_.shell.Switching_FileMgr));
}

} // namespace tavro
