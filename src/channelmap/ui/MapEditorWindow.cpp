/*
 * Edits the logical channels of the RF and IP channel maps. It offers a list of logical channel
 * numbers, an RF or IP input frame, a label and icon, attributes and zones, and one tab per map
 * with its stored list and Update, Add, Delete and Exit buttons. Choosing a channel runs
 * Select_Logical, which moves to the tab of the map holding it and either fills the controls from
 * the stored row through Update_Controls or prepares them for a new entry. Each reaction runs
 * inside guarded, which turns an EditorFailure or SQLite exception into a numbered message. The
 * flags selectionLive_, controlsShown_, shownFromMap_ and advancing_ keep the list, tab and row
 * signals from re-entering one another, and every selection the editor makes itself is done with
 * that widget's signals blocked.
 */
#include "channelmap/ui/MapEditorWindow.h"

#include "channelmap/ui/EditorControls.h"
#include "channelmap/ui/IconWindow.h"
#include "channelmap/ui/MapListView.h"
#include "kit/ui/AddressBoxes.h"
#include "kit/ui/DropDownCombo.h"
#include "kit/ui/WindowKit.h"
#include "store/Db.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <SQLiteCpp/Exception.h>

#include <stdexcept>

namespace tavro {

namespace {

// Title of the message shown when a channel is stored despite warnings from the channel checks.
const QString kChannelWarningTitle = QStringLiteral("Check Channel");

// A reaction that cannot go on: a stored value the controls cannot show. The number is the
// one a user quotes when reporting it.
struct EditorFailure : std::runtime_error {
    // The description travels as what(); guarded turns it back into a QString and puts the number
    // in the message title.
    EditorFailure(int n, const QString& description) : std::runtime_error(description.toStdString()), number(n) {}
    int number;
};

constexpr int kInvalidValue = 380; // a value that is not an entry of its list
constexpr int kNoRow = 3021;       // the row to show is not in the map

// Title of the message shown when Refuse_Number turns down a number box.
const QString kInvalidEntry = QStringLiteral("Invalid Entry");
// Shown as a tooltip under txtLabel_ only when the validator reports a refused character, not for
// other rejected input such as going past the length limit.
const QString kLabelRefusal =
    QStringLiteral("A TV shows only the characters of ISO-8859-1 (Western European); this character cannot be used.");

// Builds a drop-down whose entries are the decimal numbers first to last inclusive, in order, so
// index 0 always holds `first`; for example 2 and 5 give "2", "3", "4", "5". Clear_RFControls
// relies on index 0 being the first value, and selectEntry finds stored numbers by exact text, so
// the entries must be written as QString::number writes them.
QComboBox* numberList(QWidget* parent, const char* name, int first, int last)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    QStringList entries;
    for (int i = first; i <= last; ++i)
        entries << QString::number(i);
    box->addItems(entries);
    openAsList(box);
    box->setMinimumContentsLength(4);
    return box;
}

} // namespace

// The order of steps matters. Widgets are built first, then the lists are filled, the IP defaults
// are set and both map lists are read from the working database. Only then is the first channel
// chosen, with selectionLive_ false so that the row change cannot reach Select_Logical before the
// tab is set.
MapEditorWindow::MapEditorWindow(Session& s, int tab, QWidget* parent) : QWidget(parent, Qt::Window), s_(s)
{
    setObjectName(QStringLiteral("frmMapEditor"));
    setWindowTitle(QStringLiteral("TAVRO Channel Map Editor"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* top = new QHBoxLayout;
    top->addWidget(buildLogical());
    top->addWidget(buildInputFrames(), 0, Qt::AlignTop);
    top->addWidget(buildLabelAndIcon(), 1, Qt::AlignTop);
    top->addWidget(buildAttributesAndZones(), 0, Qt::AlignTop);

    tabChannels_ = new QTabWidget(this);
    tabChannels_->setObjectName(QStringLiteral("tabChannels"));
    tabChannels_->addTab(buildSide(MapKind::RF), QStringLiteral("RF Channel Map"));
    tabChannels_->addTab(buildSide(MapKind::IP), QStringLiteral("IP Channel Map"));
    connect(tabChannels_, &QTabWidget::currentChanged, this, [this] { guarded([this] { Tab_Clicked(); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tabChannels_, 1);
    setTabOrder();

    // Editor created
    fillLists();
    Clear_IPControls();
    chkAutoIncrement_->setChecked(s_.shell.Auto_Increment);
    LVW_RFEDITOR();
    LVW_IPEDITOR();

    selectionLive_ = false;
    // closeEvent writes "0" here, so a later opening starts on channel 0 unless something else has
    // set the value.
    const long long wanted = Numeric_Value(s_.maps.Current_Logical);
    // A channel beyond the editor's range (from a TLX file) opens the editor on channel 0.
    lstLogical_->blockSignals(true);
    lstLogical_->setCurrentRow(wanted <= kLastLogical ? static_cast<int>(wanted) : 0);
    lstLogical_->blockSignals(false);
    // With both flags false, the Tab_Clicked run by selectTab treats the tab as holding no channel
    // and clears its controls; Select_Logical then decides from the store.
    s_.store.Found_RF = false;
    s_.store.Found_IP = false;
    guarded([&] {
        // selectTab counts tabs from 1: a tab argument of 2 opens the IP map, and any other value
        // opens the RF map.
        selectTab(tab == 2 ? 2 : 1);
        // An empty map list has no row that could fill the controls, so that map's controls are
        // reset to their defaults.
        if (side(currentKind()).list->topLevelItemCount() == 0)
            currentKind() == MapKind::RF ? Clear_RFControls() : Clear_IPControls();
        selectionLive_ = true;
        Select_Logical();
    });
    // Set again so that clicks on the logical list reach Select_Logical whatever the guarded block
    // did.
    selectionLive_ = true;
    lstLogical_->scrollToItem(lstLogical_->currentItem(), QAbstractItemView::PositionAtCenter);

    // Wide enough for every column of the lists where the screen allows; on a narrower
    // screen the lists scroll sideways.
    const int listsWidth = Map_List_Width(side(MapKind::RF).list) + 2 * side(MapKind::RF).add->sizeHint().width();
    // The size asked for is at least the lists' width and 640 pixels high, and fitOnScreen
    // receives it.
    fitOnScreen(this, sizeHint().expandedTo(QSize(listsWidth, 640)));
}

MapEditorWindow::~MapEditorWindow() = default;

// ---------------------------------------------------------------- layout

QWidget* MapEditorWindow::buildLogical()
{
    // A column with the logical channel list, whose row index is the channel number, and the Auto
    // increment check box used by Add.
    auto* box = new QWidget(this);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new QLabel(QStringLiteral("Logical Channel"), box));
    lstLogical_ = new LogicalList(box);
    lstLogical_->setObjectName(QStringLiteral("lstLogical"));
    lstLogical_->setUniformItemSizes(true);
    lstLogical_->setFixedWidth(96);
    v->addWidget(lstLogical_, 1);
    v->addWidget(new QLabel(QStringLiteral("Increment"), box));
    chkAutoIncrement_ = new QCheckBox(QStringLiteral("Auto"), box);
    chkAutoIncrement_->setObjectName(QStringLiteral("chkAutoIncrement"));
    chkAutoIncrement_->setToolTip(
        QStringLiteral("When selected the Logical Channel number automatically increases after Channel is added"));
    v->addWidget(chkAutoIncrement_);

    // Row changes reach Select_Logical only while selectionLive_ is true; the editor's own row
    // changes also block the list's signals, so only the user's choices get through.
    connect(lstLogical_, &QListWidget::currentRowChanged, this, [this] {
        if (selectionLive_)
            guarded([this] { Select_Logical(); });
    });
    return box;
}

// Builds the RF and IP input frames in the same grid cell; showInputFrame keeps exactly one of
// them visible.
QWidget* MapEditorWindow::buildInputFrames()
{
    auto* holder = new QWidget(this);
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);

    // RF
    fraRF_ = newFrame(holder, QStringLiteral("fraRF"), QStringLiteral("RF"));
    auto* rf = new QGridLayout(fraRF_);
    cboPhysical_ = numberList(fraRF_, "cboPhysical", kFirstPhysical, kLastPhysical);
    cboMajor_ = numberList(fraRF_, "cboMajor", kFirstMajor, kLastMajor);
    cboMinor_ = numberList(fraRF_, "cboMinor", kFirstMinor, kLastMinor);
    rf->addWidget(new QLabel(QStringLiteral("RF Channel"), fraRF_), 0, 0, 1, 2);
    rf->addWidget(cboPhysical_, 1, 0);
    rf->addItem(new QSpacerItem(1, 12), 2, 0);
    rf->addWidget(new QLabel(QStringLiteral("Channel"), fraRF_), 3, 0, 1, 2);
    rf->addWidget(new QLabel(QStringLiteral("Major"), fraRF_), 4, 0);
    rf->addWidget(new QLabel(QStringLiteral("Minor"), fraRF_), 4, 1);
    rf->addWidget(cboMajor_, 5, 0);
    rf->addWidget(cboMinor_, 5, 1);
    rf->setRowStretch(6, 1);
    // This reaction only moves the Major selection and cannot throw, so it runs without guarded.
    connect(cboPhysical_, &QComboBox::currentIndexChanged, this, [this] { Physical_Chosen(); });

    // IP
    fraIP_ = newFrame(holder, QStringLiteral("fraIP"), QStringLiteral("IP"),
                      QStringLiteral("Define a Logical Channel with a IP Address, IP Broadcast type, Port Address and Program number"));
    auto* ip = new QGridLayout(fraIP_);
    // Tooltips indexed by octet position, 0 for the first octet.
    const char* const octetTips[] = {"Enter 1st Octet (0 - 255)", "Enter 2nd Octet (0 - 255)", "Enter 3rd Octet (0 - 255)",
                                     "Enter 4th Octet (0 - 255)"};
    // Builds four octet boxes named after the array with their index, for example "txtIP(0)" to
    // "txtIP(3)", with dot labels between them, and stores them in the given array by position.
    auto octetRow = [&](QWidget* parent, std::array<NumberBox*, 4>& boxes, const char* name) {
        auto* row = new QHBoxLayout;
        row->setSpacing(2);
        for (int i = 0; i < 4; ++i) {
            auto* b = new NumberBox(NumberField::Octet, 3, parent);
            b->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
            b->setToolTip(QString::fromLatin1(octetTips[i]));
            b->setFixedWidth(40);
            boxes[static_cast<size_t>(i)] = b;
            if (i > 0)
                row->addWidget(new QLabel(QStringLiteral("."), parent));
            row->addWidget(b);
        }
        row->addStretch(1);
        return row;
    };
    ip->addWidget(new QLabel(QStringLiteral("IP Address"), fraIP_), 0, 0, 1, 3);
    ip->addLayout(octetRow(fraIP_, txtIP_, "txtIP"), 1, 0, 1, 3);

    cboIPType_ = new QComboBox(fraIP_);
    cboIPType_->setObjectName(QStringLiteral("cboIPType"));
    cboIPType_->addItems({QStringLiteral("UDP"), QStringLiteral("RTP")});
    cboIPType_->setToolTip(QStringLiteral("Select the IP type"));
    txtPortAddr_ = new NumberBox(NumberField::Port, 5, fraIP_);
    txtPortAddr_->setObjectName(QStringLiteral("txtPortAddr"));
    txtPortAddr_->setToolTip(QStringLiteral("Enter the IP port number (0 - 65535)"));
    txtPortAddr_->setFixedWidth(64);
    txtProgNum_ = new NumberBox(NumberField::Program, 5, fraIP_);
    txtProgNum_->setObjectName(QStringLiteral("txtProgNum"));
    txtProgNum_->setToolTip(QStringLiteral("Enter the program number of the Program in the Transport Stream (0 - 65535)"));
    txtProgNum_->setFixedWidth(64);
    ip->addWidget(new QLabel(QStringLiteral("IP Type"), fraIP_), 2, 0);
    ip->addWidget(new QLabel(QStringLiteral("IP Port"), fraIP_), 2, 1);
    ip->addWidget(new QLabel(QStringLiteral("Prog #"), fraIP_), 2, 2);
    ip->addWidget(cboIPType_, 3, 0);
    ip->addWidget(txtPortAddr_, 3, 1);
    ip->addWidget(txtProgNum_, 3, 2);

    auto* igmp = newFrame(fraIP_, QStringLiteral("fraIGMP"), QStringLiteral("IGMPv3"));
    auto* ig = new QVBoxLayout(igmp);
    ig->addWidget(new QLabel(QStringLiteral("Source Address"), igmp));
    ig->addLayout(octetRow(igmp, txtSrcIP_, "txtSrcIP"));
    ip->addWidget(igmp, 4, 0, 1, 3);

    // All ten number boxes report released digits to Number_Digit and loss of focus to
    // Number_Left.
    for (NumberBox* b : {txtIP_[0], txtIP_[1], txtIP_[2], txtIP_[3], txtPortAddr_, txtProgNum_, txtSrcIP_[0], txtSrcIP_[1],
                         txtSrcIP_[2], txtSrcIP_[3]}) {
        connect(b, &NumberBox::digitReleased, this, &MapEditorWindow::Number_Digit);
        connect(b, &NumberBox::left, this, &MapEditorWindow::Number_Left);
    }
    // Addresses are typed with their dots and pasted whole.
    for (const auto* boxes : {&txtIP_, &txtSrcIP_})
        Make_Address_Boxes({(*boxes)[0], (*boxes)[1], (*boxes)[2], (*boxes)[3]},
                           [this](QLineEdit* b) { Refuse_Number(static_cast<NumberBox*>(b), Range_Message(NumberField::Octet)); },
                           {});

    // Both frames hold the same place; the hidden one keeps its size so nothing jumps.
    for (QGroupBox* f : {fraRF_, fraIP_}) {
        // Keeping the size while hidden lets the shown frame take the place of the hidden one
        // without changing the layout.
        QSizePolicy p = f->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        f->setSizePolicy(p);
        grid->addWidget(f, 0, 0, Qt::AlignTop);
    }
    // The RF frame is shown first; Tab_Clicked and Select_Logical switch frames through
    // showInputFrame.
    fraIP_->hide();
    return holder;
}

QWidget* MapEditorWindow::buildLabelAndIcon()
{
    auto* holder = new QWidget(this);
    auto* v = new QVBoxLayout(holder);
    v->setContentsMargins(0, 0, 0, 0);

    auto* fraLabel = newFrame(holder, QStringLiteral("fraLabel"), QStringLiteral("Channel Label"),
                              QStringLiteral("Use to add text to identify channel or content"));
    auto* lv = new QVBoxLayout(fraLabel);
    lv->addWidget(new QLabel(QStringLiteral("17 Character Limit"), fraLabel));
    txtLabel_ = new QLineEdit(fraLabel);
    txtLabel_->setObjectName(QStringLiteral("txtLabel"));
    txtLabel_->setMaxLength(kLabelLength);
    txtLabel_->setAlignment(Qt::AlignCenter);
    // showLabel gives this validator the stored label before setting the text, so both always hold
    // the same label.
    labelValidator_ = new LabelValidator(txtLabel_);
    txtLabel_->setValidator(labelValidator_);
    connect(txtLabel_, &QLineEdit::inputRejected, this, [this] {
        if (labelValidator_->refusedCharacter())
            QToolTip::showText(txtLabel_->mapToGlobal(QPoint(0, txtLabel_->height())), kLabelRefusal, txtLabel_);
    });
    lv->addWidget(txtLabel_);
    v->addWidget(fraLabel);

    auto* fraIcon = newFrame(holder, QStringLiteral("fraIcon"), QStringLiteral("Channel ICON"),
                             QStringLiteral("Choose an ICON by number or name to identify channel or content"));
    auto* iv = new QGridLayout(fraIcon);
    // Entry 0 is the kSelectNumber placeholder and entry 1 is kNoneEntry, followed by the icon
    // numbers; Icon_List_Dropping and resetIconList remove and restore the placeholder.
    cboIconNum_ = newDropDown(fraIcon, QStringLiteral("cboIconNum"));
    cboIconNum_->setToolTip(QStringLiteral("Retrieve a channel ICON by selecting its number"));
    openAsList(cboIconNum_);
    cmdIcon_ = newButton(fraIcon, QStringLiteral("cmdIcon"), QStringLiteral("Lookup by Name"),
                         QStringLiteral("Retrieve a channel ICON by locating it in the alphabetical list by its name"));
    txtIcon_ = new QLineEdit(fraIcon);
    txtIcon_->setObjectName(QStringLiteral("txtIcon"));
    txtIcon_->setReadOnly(true);
    txtIcon_->setFocusPolicy(Qt::NoFocus);
    iv->addWidget(cboIconNum_, 0, 0);
    iv->addWidget(new QLabel(QStringLiteral("OR"), fraIcon), 0, 1, Qt::AlignCenter);
    iv->addWidget(cmdIcon_, 0, 2);
    iv->addWidget(new QLabel(QStringLiteral("Description"), fraIcon), 1, 0, 1, 3);
    iv->addWidget(txtIcon_, 2, 0, 1, 3);
    iv->setColumnStretch(0, 1);
    v->addWidget(fraIcon);
    v->addStretch(1);

    // Dropping the list down removes the placeholder; choosing an entry refreshes the description.
    connect(cboIconNum_, &DropDownCombo::droppingDown, this, [this] { guarded([this] { Icon_List_Dropping(); }); });
    connect(cboIconNum_, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { Icon_Chosen(); }); });
    connect(cmdIcon_, &QPushButton::clicked, this, [this] { Lookup_By_Name(); });
    return holder;
}

QWidget* MapEditorWindow::buildAttributesAndZones()
{
    auto* holder = new QWidget(this);
    auto* v = new QVBoxLayout(holder);
    v->setContentsMargins(0, 0, 0, 0);

    auto* fraAttrib = newFrame(holder, QStringLiteral("fraAttribute"), QStringLiteral("Attribute"));
    auto* av = new QVBoxLayout(fraAttrib);
    auto check = [](QWidget* parent, const char* name, const QString& caption, const QString& tip) {
        auto* c = new QCheckBox(caption, parent);
        c->setObjectName(QString::fromLatin1(name));
        c->setToolTip(tip);
        return c;
    };
    chkEncrypted_ = check(fraAttrib, "chkEncrypted", QStringLiteral("Encrypted"),
                          QStringLiteral("Select to allow decryption of encrypted content on this channel"));
    chkOSD_ = check(fraAttrib, "chkOSD", QStringLiteral("OSD"),
                    QStringLiteral("Select to show the Logical channel number and Label and/or ICON in the channel On "
                                   "Screen Display"));
    chkVideo_ = check(fraAttrib, "chkVideo", QStringLiteral("Blank Video"),
                      QStringLiteral("Select to blank the video screen when defining an audio only channel"));
    av->addWidget(chkEncrypted_);
    av->addWidget(chkOSD_);
    av->addWidget(chkVideo_);
    v->addWidget(fraAttrib);

    auto* fraZone = newFrame(holder, QStringLiteral("fraZone"), QStringLiteral("Zone Restriction"),
                             QStringLiteral("Select Zone(s) to restrict this channel from the TV(s) in which the same Zone was "
                                            "set in the TV Setup Menu"));
    auto* zg = new QGridLayout(fraZone);
    // Zones fill the grid column by column, four per column: i = 5 (Zone 6) goes to row 5 % 4 = 1,
    // column 5 / 4 = 1.
    for (int i = 0; i < 8; ++i) {
        auto* c = new QCheckBox(QStringLiteral("Zone %1").arg(i + 1), fraZone);
        c->setObjectName(QStringLiteral("chkRZone(%1)").arg(i));
        chkRZone_[static_cast<size_t>(i)] = c;
        zg->addWidget(c, i % 4, i / 4);
    }
    v->addWidget(fraZone);
    v->addStretch(1);
    return holder;
}

// Builds one tab for a map kind and stores its widgets in that kind's Side. The frame starts
// without a parent and is reparented when it is added as a tab. Update and Delete stay disabled
// until a mapped channel is shown.
QWidget* MapEditorWindow::buildSide(MapKind kind)
{
    const bool rf = kind == MapKind::RF;
    const QString map = rf ? QStringLiteral("RF") : QStringLiteral("IP");
    Side& sd = side(kind);
    sd.frame = newFrame(nullptr, rf ? QStringLiteral("fraChan(0)") : QStringLiteral("fraChan(1)"),
                        rf ? QStringLiteral("RF Channel Map") : QStringLiteral("IP Channel Map"));
    auto* grid = new QGridLayout(sd.frame);
    sd.list = New_Map_List(sd.frame, rf ? QStringLiteral("lvwRFEditorMap") : QStringLiteral("lvwIPEditorMap"), kind);
    sd.edit = newButton(sd.frame, QStringLiteral("cmd%1Edit").arg(map), QStringLiteral("&Update"),
                        QStringLiteral("Update the defining elements of a Logical channel in the TAVRO %1 Channel Map").arg(map));
    sd.add = newButton(sd.frame, QStringLiteral("cmd%1Add").arg(map), QStringLiteral("&Add"),
                       QStringLiteral("Add a new Logical channel to the TAVRO %1 Channel Map").arg(map));
    sd.del = newButton(sd.frame, QStringLiteral("cmd%1Delete").arg(map), QStringLiteral("&Delete"),
                       QStringLiteral("Delete a Logical channel from the TAVRO %1 Channel Map").arg(map));
    sd.exit = newButton(sd.frame, QStringLiteral("cmd%1Exit").arg(map), QStringLiteral("E&xit"),
                        QStringLiteral("Exit the TAVRO Channel Map Editor"));
    sd.edit->setEnabled(false);
    sd.del->setEnabled(false);
    sd.count = new QLabel(QStringLiteral("0"), sd.frame);
    sd.count->setObjectName(QStringLiteral("lbl%1ChannelEntries").arg(map));
    sd.count->setMinimumWidth(40);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {sd.edit, sd.add, sd.del})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(sd.exit);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(rf ? QStringLiteral("Mapped RF Channels:") : QStringLiteral("Mapped IP Channels:"), sd.frame));
    countRow->addWidget(sd.count);
    countRow->addStretch(1);
    grid->addWidget(sd.list, 0, 0);
    grid->addLayout(buttons, 0, 1);
    grid->addLayout(countRow, 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);

    // A row chosen by mouse or keyboard; the editor's own selections block these signals.
    connect(sd.list, &QTreeWidget::currentItemChanged, this, [this, kind](QTreeWidgetItem* current) {
        // A null current item comes from a cleared selection and is ignored.
        if (current)
            guarded([this, kind] { Row_Clicked(kind); });
    });
    connect(sd.edit, &QPushButton::clicked, this, [this, kind] { Update(kind); });
    connect(sd.add, &QPushButton::clicked, this, [this, kind] { Add(kind); });
    connect(sd.del, &QPushButton::clicked, this, [this, kind] { Delete(kind); });
    // Exit closes the window, which runs closeEvent.
    connect(sd.exit, &QPushButton::clicked, this, &QWidget::close);
    return sd.frame;
}

// Chains the tab order pairwise in this list's sequence, from the logical list through both map
// sides.
void MapEditorWindow::setTabOrder()
{
    QList<QWidget*> order{lstLogical_, chkAutoIncrement_, cboPhysical_, cboMajor_, cboMinor_};
    for (NumberBox* b : txtIP_)
        order << b;
    order << cboIPType_ << txtPortAddr_ << txtProgNum_;
    for (NumberBox* b : txtSrcIP_)
        order << b;
    order << txtLabel_ << cboIconNum_ << cmdIcon_ << chkEncrypted_ << chkOSD_ << chkVideo_;
    for (QCheckBox* c : chkRZone_)
        order << c;
    order << tabChannels_;
    for (const Side& sd : sides_)
        order << sd.list << sd.edit << sd.add << sd.del << sd.exit;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// The logical list gets rows 0 to kLastLogical, so a row index always equals its channel number;
// chooseLogical, input and the map-row lookups rely on this.
void MapEditorWindow::fillLists()
{
    QStringList channels;
    for (int i = 0; i <= kLastLogical; ++i)
        channels << QString::number(i);
    lstLogical_->addItems(channels);

    // While the placeholder is present, the icon numbered n sits at index n + 2.
    QStringList icons{kSelectNumber, kNoneEntry};
    for (int i = 0; i <= kLastPictureIcon; ++i)
        icons << QString::number(i);
    cboIconNum_->blockSignals(true);
    cboIconNum_->addItems(icons);
    cboIconNum_->setCurrentIndex(0);
    cboIconNum_->blockSignals(false);
}

// ---------------------------------------------------------------- state helpers

int MapEditorWindow::selectedTab() const
{
    // Tabs are numbered from 1, so the RF tab is 1 and the IP tab is 2.
    return tabChannels_->currentIndex() + 1;
}

MapKind MapEditorWindow::currentKind() const
{
    return Kind_Of_Tab(selectedTab());
}

bool MapEditorWindow::found(MapKind kind) const
{
    return kind == MapKind::RF ? s_.store.Found_RF : s_.store.Found_IP;
}

// Runs a reaction and reports an EditorFailure or SQLite exception as a warning. The title ends
// with the number, so a failure 380 gives "Error in Logical Channel Routine380". Other exception
// types pass through. guardDepth_ counts nested calls: a failure is reported at the level that
// caught it, but only the outermost level resets controlsShown_ and selectionLive_, so an inner
// failure does not change the flags under a reaction that is still running.
void MapEditorWindow::guarded(const std::function<void()>& reaction)
{
    ++guardDepth_;
    QString failure;
    int number = 0;
    try {
        reaction();
    } catch (const EditorFailure& e) {
        failure = QString::fromStdString(e.what());
        number = e.number;
    } catch (const SQLite::Exception& e) {
        failure = QString::fromUtf8(e.what());
        number = e.getErrorCode();
    }
    --guardDepth_;
    if (failure.isEmpty())
        return;
    s_.ui->message(failure, QStringLiteral("Error in Logical Channel Routine%1").arg(number), Buttons::Ok, Icon::Warning);
    if (guardDepth_ == 0) {
        // The rest of the reaction is skipped; the editor stays ready for the next choice.
        controlsShown_ = false;
        selectionLive_ = true;
    }
}

// Throws failure 380 for a channel outside 0 to kLastLogical. Otherwise it selects and scrolls to
// the row with the list's signals blocked, and runs Select_Logical directly only while
// selectionLive_ is true.
void MapEditorWindow::chooseLogical(int index)
{
    if (index < 0 || index > kLastLogical)
        throw EditorFailure(kInvalidValue,
                            QStringLiteral("Invalid property value: logical channel %1 is outside 0 to 999.").arg(index));
    lstLogical_->blockSignals(true);
    lstLogical_->setCurrentRow(index);
    lstLogical_->blockSignals(false);
    lstLogical_->scrollToItem(lstLogical_->currentItem());
    if (selectionLive_)
        Select_Logical();
}

// The tab widget's signals are blocked, so Tab_Clicked runs once here, inside the caller's guarded
// call, rather than again through the tab signal.
void MapEditorWindow::selectTab(int tab)
{
    tabChannels_->blockSignals(true);
    tabChannels_->setCurrentIndex(tab - 1);
    tabChannels_->blockSignals(false);
    Tab_Clicked();
}

// Selects the map row of a logical channel without running Row_Clicked. If Find_Map_Row finds no
// row, the list is left with no selection and no current item.
void MapEditorWindow::selectRow(MapKind kind, int logical)
{
    QTreeWidget* list = side(kind).list;
    QTreeWidgetItem* row = Find_Map_Row(list, logical);
    list->blockSignals(true);
    list->clearSelection();
    list->setCurrentItem(row);
    if (row) {
        row->setSelected(true);
        list->scrollToItem(row);
    }
    list->blockSignals(false);
}

void MapEditorWindow::clearRowSelection(MapKind kind)
{
    QTreeWidget* list = side(kind).list;
    list->blockSignals(true);
    list->clearSelection();
    list->setCurrentItem(nullptr);
    list->blockSignals(false);
}

// Finds an entry by exact text. For example, a stored Major of 7 needs an entry "7"; without one,
// failure 380 is thrown naming the field, such as "Major channel 7".
void MapEditorWindow::selectEntry(QComboBox* box, const QString& text, const char* what)
{
    const int i = box->findText(text, Qt::MatchExactly);
    if (i < 0)
        throw EditorFailure(kInvalidValue, QStringLiteral("Invalid property value: %1 %2 is not an entry of its list.")
                                               .arg(QLatin1String(what), text));
    box->setCurrentIndex(i);
}

void MapEditorWindow::showLabel(const QString& text)
{
    labelValidator_->setStoredLabel(text);
    txtLabel_->setText(text);
}

// A count below kIconEntries means dropping the list removed the placeholder, so it is put back at
// index 0 before it is selected; a list that still has the placeholder is not given a second one.
void MapEditorWindow::resetIconList()
{
    cboIconNum_->blockSignals(true);
    if (cboIconNum_->count() < kIconEntries)
        cboIconNum_->insertItem(0, kSelectNumber);
    cboIconNum_->setCurrentIndex(0);
    cboIconNum_->blockSignals(false);
}

// Shows and enables the frame for the kind and hides the other one; Select_Logical and Tab_Clicked
// may disable it again afterwards.
void MapEditorWindow::showInputFrame(MapKind kind)
{
    const bool rf = kind == MapKind::RF;
    (rf ? fraIP_ : fraRF_)->hide();
    QGroupBox* f = rf ? fraRF_ : fraIP_;
    f->show();
    f->setEnabled(true);
}

// A mapped channel can be updated or deleted but not added again; an unmapped one can only be
// added.
void MapEditorWindow::setButtons(MapKind kind, bool mapped)
{
    Side& sd = side(kind);
    sd.edit->setEnabled(mapped);
    sd.del->setEnabled(mapped);
    sd.add->setEnabled(!mapped);
}

// ---------------------------------------------------------------- reactions

void MapEditorWindow::Select_Logical()
{
    // Row index equals the channel number; -1 means nothing is chosen.
    const int c = lstLogical_->currentRow();
    if (c < 0)
        return;
    const int t = selectedTab();
    // Locate_Logical returns the tab of the map that holds channel c, given the tab currently
    // shown; it differs from t when the other map holds the channel.
    const int now = Locate_Logical(s_, c, t);
    // The previous value is kept because the clearing of Encrypted and the zones, and the stepping
    // branch, depend on whether the controls showed a stored channel before this choice.
    const bool shownFromMap = shownFromMap_;
    shownFromMap_ = false;
    // stepping() comes from the logical list; advancing_ is set by Add while it moves to the next
    // channel.
    if (now != t && (lstLogical_->stepping() || advancing_)) {
        // Stepping through the list (or the Auto step) keeps the tab: the channel of the other
        // map is only passed, as when its tab is not the one shown.
        const MapKind kind = Kind_Of_Tab(t);
        showInputFrame(kind);
        Side& sd = side(kind);
        sd.edit->setEnabled(false);
        sd.del->setEnabled(false);
        sd.add->setEnabled(false);
        (kind == MapKind::RF ? fraRF_ : fraIP_)->setEnabled(false);
        clearRowSelection(kind);
        shownFromMap_ = shownFromMap; // the controls still show the channel stepped from
        controlsShown_ = false;
        selectionLive_ = true;
        return;
    }
    // selectionLive_ stays false while the tab changes, so nothing the switch does can run
    // Select_Logical again; the end of this method turns it back on.
    if (now != t) {
        // The channel belongs to the other map: it opens on that map's tab.
        selectionLive_ = false;
        selectTab(now);
    }

    const MapKind kind = Kind_Of_Tab(now);
    showInputFrame(kind);
    // found reads the flag in s_.store for this kind.
    if (found(kind)) {
        shownFromMap_ = true;
        setButtons(kind, true);
        // selectRow runs before Update_Controls because Update_Controls reads the list's current
        // item. It runs again afterwards so the row ends selected and scrolled into view after the
        // controls are refilled.
        if (side(kind).list->topLevelItemCount() > 0) {
            selectRow(kind, c);
            // controlsShown_ is true when Row_Clicked or Tab_Clicked is already filling the
            // controls and chose this channel from Update_Controls; filling again here would
            // repeat that work.
            if (!controlsShown_) {
                selectionLive_ = false;
                Update_Controls(kind);
                selectRow(kind, c);
            }
        }
    } else {
        setButtons(kind, false);
        clearRowSelection(kind);
        showLabel({});
        txtIcon_->clear();
        resetIconList();
        chkOSD_->setChecked(true);
        chkVideo_->setChecked(false);
        // Physical, Major, Minor, Encrypted, the zones and the IP boxes keep what they
        // showed, so a run of similar channels needs only the changed values; but a new
        // channel reached from one of the map starts without that one's attributes and
        // zone restrictions.
        if (shownFromMap) {
            chkEncrypted_->setChecked(false);
            for (QCheckBox* z : chkRZone_)
                z->setChecked(false);
        }
    }
    // Both flags return to their resting state: controls not marked as shown, and list choices
    // live.
    controlsShown_ = false;
    selectionLive_ = true;
}

// Runs on every tab change, and also from selectTab with signals blocked.
void MapEditorWindow::Tab_Clicked()
{
    const MapKind kind = currentKind();
    const MapKind other = kind == MapKind::RF ? MapKind::IP : MapKind::RF;
    showInputFrame(kind);
    if (!found(kind)) {
        kind == MapKind::RF ? Clear_RFControls() : Clear_IPControls();
        clearRowSelection(kind);
        Side& sd = side(kind);
        sd.edit->setEnabled(false);
        sd.del->setEnabled(false);
        // A logical channel lives in one map at most: if the other map holds it, this tab offers
        // neither Add nor its input frame.
        const bool heldByOther = found(other);
        sd.add->setEnabled(!heldByOther);
        (kind == MapKind::RF ? fraRF_ : fraIP_)->setEnabled(!heldByOther);
    } else {
        // Same select, fill, select sequence as in Select_Logical. controlsShown_ stops the
        // chooseLogical inside Update_Controls from refilling the controls through Select_Logical.
        selectRow(kind, lstLogical_->currentRow());
        controlsShown_ = true;
        Update_Controls(kind);
        selectRow(kind, lstLogical_->currentRow());
    }
}

// Reads the row of the list's current item from the working database, using column 0 as the
// logical number, and shows it in every control of the kind. No current item or no stored row
// throws failure 3021. A stored value missing from its drop-down throws failure 380 through
// selectEntry. The controls already set stay as they are.
void MapEditorWindow::Update_Controls(MapKind kind)
{
    setButtons(kind, true);
    QTreeWidgetItem* item = side(kind).list->currentItem();
    const std::optional<ChannelRow> row =
        item ? Read_Channel(s_.paths.working, kind, item->text(0).toInt()) : std::nullopt;
    if (!row)
        throw EditorFailure(kNoRow, QStringLiteral("No current record: the channel is not in the map."));

    chooseLogical(row->Logical);
    // Physical is set before Major because choosing Physical also moves Major through
    // Physical_Chosen; the stored Major then replaces that choice.
    if (kind == MapKind::RF) {
        selectEntry(cboPhysical_, QString::number(row->Physical), "RF Channel");
        selectEntry(cboMajor_, QString::number(row->Major), "Major channel");
        selectEntry(cboMinor_, QString::number(row->Minor), "Minor channel");
    } else {
        selectEntry(cboIPType_, row->Broadcast, "IP Type");
        // Fills up to four boxes by position: "239.1.2" sets only the first three, and the fourth
        // keeps what it showed.
        const QStringList ip = row->IP_Addr.split(QLatin1Char('.'));
        for (int i = 0; i < std::min<int>(4, static_cast<int>(ip.size())); ++i)
            txtIP_[static_cast<size_t>(i)]->setText(ip[i]);
        txtPortAddr_->setText(QString::number(row->Port_Addr));
        txtProgNum_->setText(QString::number(row->Prog_Num));
        const QStringList src = row->Src_Addr.split(QLatin1Char('.'));
        for (int i = 0; i < std::min<int>(4, static_cast<int>(src.size())); ++i)
            txtSrcIP_[static_cast<size_t>(i)]->setText(src[i]);
    }
    showLabel(Display_Text(row->label));

    // A logo_num below kNoIcon names an icon entry; kNoIcon or above shows the placeholder and an
    // empty description.
    if (row->logo_num < kNoIcon) {
        selectEntry(cboIconNum_, QString::number(row->logo_num), "ICON");
        txtIcon_->setText(Icon_Description(Display_Text(row->logo_text)));
    } else {
        resetIconList();
        txtIcon_->clear();
    }

    const Zones zones = Decode_Zones(row->RestrictZones);
    for (size_t z = 0; z < zones.size(); ++z)
        chkRZone_[z]->setChecked(zones[z]);
    const Attributes a = Decode_Attrib(row->Attrib);
    chkEncrypted_->setChecked(a.encrypted);
    chkOSD_->setChecked(a.osd);
    chkVideo_->setChecked(a.blankVideo);
    shownFromMap_ = true;
}

// Defaults shared by both kinds; OSD starts checked while every other attribute and zone starts
// unchecked.
void MapEditorWindow::Clear_Common()
{
    showLabel({});
    txtIcon_->clear();
    resetIconList();
    for (QCheckBox* z : chkRZone_)
        z->setChecked(false);
    chkEncrypted_->setChecked(false);
    chkOSD_->setChecked(true);
    chkVideo_->setChecked(false);
}

void MapEditorWindow::Clear_RFControls()
{
    // Index 0 is the lowest number of each range built by numberList.
    cboPhysical_->setCurrentIndex(0);
    cboMajor_->setCurrentIndex(0);
    cboMinor_->setCurrentIndex(0);
    Clear_Common();
}

void MapEditorWindow::Clear_IPControls()
{
    for (NumberBox* b : txtIP_)
        b->setText(QStringLiteral("0"));
    for (NumberBox* b : txtSrcIP_)
        b->setText(QStringLiteral("0"));
    cboIPType_->setCurrentIndex(0);
    txtPortAddr_->setText(QStringLiteral("0"));
    // Program number defaults to 1 while every other IP box starts at 0; IP type index 0 is UDP.
    txtProgNum_->setText(QStringLiteral("1"));
    Clear_Common();
}

// A row picked by the user: controlsShown_ is true only while the controls are filled.
void MapEditorWindow::Row_Clicked(MapKind kind)
{
    controlsShown_ = true;
    Update_Controls(kind); // choosing its channel runs Select_Logical, which finds the controls shown
    selectRow(kind, lstLogical_->currentRow());
    controlsShown_ = false;
}

void MapEditorWindow::Physical_Chosen()
{
    // A new RF channel proposes its own number as major channel.
    const int i = cboMajor_->findText(cboPhysical_->currentText());
    if (i >= 0)
        cboMajor_->setCurrentIndex(i);
}

// A count of kIconEntries or more means the placeholder is still entry 0. It is removed with
// signals blocked, so Icon_Chosen is run by hand to bring the description in line with the entry
// that is now current.
void MapEditorWindow::Icon_List_Dropping()
{
    if (cboIconNum_->count() > kIconEntries - 1) {
        cboIconNum_->blockSignals(true);
        cboIconNum_->removeItem(0);
        cboIconNum_->blockSignals(false);
        Icon_Chosen();
    }
}

void MapEditorWindow::Icon_Chosen()
{
    // Index 0 is the placeholder, or kNoneEntry once the placeholder is gone; neither has a
    // description.
    if (cboIconNum_->currentIndex() <= 0) {
        txtIcon_->clear();
        return;
    }
    const IconValue icon = Icon_Value(s_, cboIconNum_->currentText());
    txtIcon_->setText(Icon_Description(icon.logo_text));
}

void MapEditorWindow::Lookup_By_Name()
{
    // The icon window is created on first use and then reused, and it is closed with the editor in
    // closeEvent.
    if (!frmIcon_)
        frmIcon_ = new IconWindow(s_, *this);
    frmIcon_->show();
    frmIcon_->raise();
    frmIcon_->activateWindow();
}

// Lets the icon window choose an entry by its exact text. It returns false, leaving the current
// entry, when no entry has that text.
bool MapEditorWindow::chooseIconEntry(const QString& text)
{
    const int i = cboIconNum_->findText(text, Qt::MatchExactly);
    if (i < 0)
        return false;
    cboIconNum_->setCurrentIndex(i); // runs Icon_Chosen
    return true;
}

// Sets the description directly, without looking up the icon.
void MapEditorWindow::setIconDescription(const QString& text)
{
    txtIcon_->setText(text);
}

void MapEditorWindow::clearIcon()
{
    txtIcon_->clear();
    resetIconList();
}

// Collects the raw texts and states of the controls; Build_Row turns them into a stored row.
// iconEntry stays empty when index 0 (placeholder or kNoneEntry) is current.
ChannelInput MapEditorWindow::input() const
{
    ChannelInput in;
    in.logical = lstLogical_->currentRow();
    in.physical = cboPhysical_->currentText();
    in.major = cboMajor_->currentText();
    in.minor = cboMinor_->currentText();
    in.ipType = cboIPType_->currentText();
    for (size_t i = 0; i < 4; ++i) {
        in.ip[i] = txtIP_[i]->text();
        in.src[i] = txtSrcIP_[i]->text();
    }
    in.port = txtPortAddr_->text();
    in.prog = txtProgNum_->text();
    in.labelText = txtLabel_->text();
    in.iconEntry = cboIconNum_->currentIndex() > 0 ? cboIconNum_->currentText() : QString();
    in.attributes = {chkEncrypted_->isChecked(), chkOSD_->isChecked(), chkVideo_->isChecked()};
    for (size_t z = 0; z < chkRZone_.size(); ++z)
        in.zones[z] = chkRZone_[z]->isChecked();
    return in;
}

std::optional<ChannelRow> MapEditorWindow::rowToStore(MapKind kind)
{
    // For IP, every number box must pass its check first; a refused box takes the focus and
    // nothing is stored.
    if (kind == MapKind::IP && !Check_IP_Boxes())
        return std::nullopt;
    if (lstLogical_->currentRow() < 0)
        return std::nullopt;
    const ChannelRow row = Build_Row(s_, kind, input());
    // When the row carries no icon, the icon controls are reset so they match what is stored.
    if (row.logo_num == kNoIcon)
        clearIcon(); // "Select Number" first and chosen again
    // A doubtful channel is stored all the same, once the installer has been told.
    const QStringList warnings = kind == MapKind::IP ? IP_Channel_Warnings(row, Read_IP_Rows(s_.paths.working))
                                                     : RF_Channel_Warnings(row, Read_RF_Rows(s_.paths.working));
    if (!warnings.isEmpty())
        s_.ui->message(QStringLiteral("Channel %1 is stored, but check it:\n\n%2")
                           .arg(QString::number(row.Logical), warnings.join(QLatin1Char('\n'))),
                       kChannelWarningTitle, Buttons::Ok, Icon::Warning);
    return row;
}

// Adds the channel shown. It stops quietly when the input is refused, reports a failed store
// through Stored, and warns when the channel is already in a map. After an add it refills the list
// and moves to the next logical channel.
void MapEditorWindow::Add(MapKind kind)
{
    const std::optional<ChannelRow> row = rowToStore(kind);
    if (!row)
        return;
    const int c = row->Logical;
    bool added = false;
    // Stored returns false when the database write threw; added is false when Add_Channel declined
    // the row.
    if (!Stored(kind, c, [&] { added = Add_Channel(s_, kind, *row); }))
        return;
    if (!added) {
        s_.ui->message(QStringLiteral("Logical channel %1 is already in a channel map.").arg(c), kAppTitle, Buttons::Ok,
                       Icon::Warning);
        return;
    }
    refill(kind);
    if (side(kind).list->topLevelItemCount() > 0)
        selectRow(kind, c);
    // The next channel carries on what was typed for this one.
    shownFromMap_ = false;
    // advancing_ makes Select_Logical keep the current tab when the next channel belongs to the
    // other map. A next number outside 0 to kLastLogical makes chooseLogical throw, which guarded
    // reports.
    advancing_ = true;
    guarded([&] { chooseLogical(Next_Logical(chkAutoIncrement_->isChecked(), c)); });
    advancing_ = false;
}

// Replaces the stored row of the channel shown with the controls' values, then refills the list
// and reselects the row.
void MapEditorWindow::Update(MapKind kind)
{
    const std::optional<ChannelRow> row = rowToStore(kind);
    if (!row)
        return;
    if (!Stored(kind, row->Logical, [&] { Update_Channel(s_, kind, *row); }))
        return;
    refill(kind);
    selectRow(kind, row->Logical);
}

// Deletes after a Yes to the confirmation. The controls are reset and Select_Logical runs again so
// the buttons and frame match the channel, which is now unmapped.
void MapEditorWindow::Delete(MapKind kind)
{
    if (s_.ui->message(QStringLiteral("Permanently delete this entry?"), QStringLiteral("Delete Channel?"), Buttons::YesNo,
                       Icon::None) != Answer::Yes)
        return;
    const int c = lstLogical_->currentRow();
    if (c < 0)
        return;
    if (!Stored(kind, c, [&] { Delete_Channel(s_, kind, c); }))
        return;
    kind == MapKind::RF ? Clear_RFControls() : Clear_IPControls();
    refill(kind);
    selectionLive_ = true;
    guarded([this] { Select_Logical(); });
}

// Runs a store of the working map. When it fails (the database locked by another program, a
// full disk), the lists and the channel's controls are filled again from what is stored, and
// the message says so. Returns whether the store went through.
bool MapEditorWindow::Stored(MapKind kind, int logical, const std::function<void()>& store)
{
    QString why;
    try {
        store();
        return true;
    } catch (const SQLite::Exception& e) {
        why = db::errorText(e);
    }
    guarded([&] {
        refill(kind);
        if (side(kind).list->topLevelItemCount() > 0)
            selectRow(kind, logical);
        selectionLive_ = true;
        Select_Logical();
    });
    s_.ui->message(QStringLiteral("The channel could not be stored (%1).\n\nThe editor shows the stored channel again.").arg(why),
                   kAppTitle, Buttons::Ok, Icon::Warning);
    return false;
}

void MapEditorWindow::LVW_RFEDITOR()
{
    refill(MapKind::RF);
}

void MapEditorWindow::LVW_IPEDITOR()
{
    refill(MapKind::IP);
}

// The count label comes from the session's counters, not from the rows read here. The list's
// signals are blocked while it is refilled, so no Row_Clicked runs.
void MapEditorWindow::refill(MapKind kind)
{
    Side& sd = side(kind);
    const bool rf = kind == MapKind::RF;
    sd.count->setText(QString::number(rf ? s_.store.RF_Count : s_.store.IP_Count));
    sd.list->blockSignals(true);
    Fill_Map_List(sd.list, kind, rf ? Read_RF_Rows(s_.paths.working) : Read_IP_Rows(s_.paths.working));
    sd.list->blockSignals(false);
}

// ---------------------------------------------------------------- IP number boxes

void MapEditorWindow::Number_Digit(NumberBox* box)
{
    switch (box->field()) {
    case NumberField::Octet:
        if (box->text().size() == 3)
            box->moveFocusOn();
        break;
    case NumberField::Port:
        if (box->text().size() == 5)
            box->moveFocusOn();
        break;
    case NumberField::Program:
        if (auto message = Check_Number(NumberField::Program, box->text()))
            Refuse_Number(box, *message);
        break;
    }
}

void MapEditorWindow::Number_Left(NumberBox* box, Qt::FocusReason reason)
{
    // Switching to another program or opening a popup is not leaving the box; nor is the
    // move of the focus back into a refused box.
    if (returningFocus_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    // Checked once the focus has settled, so that the message does not interrupt the move.
    QPointer<NumberBox> target(box);
    // pendingChecks_ lets Refuse_Number cancel queued checks. A cancelled check finds its entry
    // gone and does nothing, and the QPointer turns null if the box is destroyed before the timer
    // fires.
    pendingChecks_.append(target);
    QTimer::singleShot(0, this, [this, target] {
        if (pendingChecks_.removeOne(target) && target)
            Check_Number_Box(target);
    });
}

// Skipped when the window or the box is hidden, for example the IP boxes after a switch to the RF
// tab. A box that passes is rewritten by Normal_Number.
void MapEditorWindow::Check_Number_Box(NumberBox* box)
{
    if (!isVisible() || !box->isVisible())
        return;
    if (auto message = Check_Number(box->field(), box->text()))
        Refuse_Number(box, *message);
    else
        box->setText(Normal_Number(box->text()));
}

// Clearing pendingChecks_ stops other boxes left in the same move from raising further messages.
// returningFocus_ makes Number_Left ignore the focus changes caused by moving the focus back into
// the refused box.
void MapEditorWindow::Refuse_Number(NumberBox* box, const QString& message)
{
    pendingChecks_.clear();
    s_.ui->message(message, kInvalidEntry, Buttons::Ok, Icon::Warning);
    returningFocus_ = true;
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    returningFocus_ = false;
}

// Checks the boxes in address, port, program, source order and refuses the first that fails. Only
// when all ten pass are they all rewritten by Normal_Number.
bool MapEditorWindow::Check_IP_Boxes()
{
    const std::array<NumberBox*, 10> boxes{txtIP_[0],    txtIP_[1],    txtIP_[2],    txtIP_[3],    txtPortAddr_,
                                           txtProgNum_, txtSrcIP_[0], txtSrcIP_[1], txtSrcIP_[2], txtSrcIP_[3]};
    for (NumberBox* b : boxes) {
        if (auto message = Check_Number(b->field(), b->text())) {
            Refuse_Number(b, *message);
            return false;
        }
    }
    for (NumberBox* b : boxes)
        b->setText(Normal_Number(b->text()));
    return true;
}

// ---------------------------------------------------------------- closing

void MapEditorWindow::closeEvent(QCloseEvent* e)
{
    s_.shell.Auto_Increment = chkAutoIncrement_->isChecked();
    s_.maps.Current_Logical = QStringLiteral("0");
    if (frmIcon_)
        frmIcon_->close();
    e->accept();
    Q_EMIT closed(selectedTab());
}

} // namespace tavro
