// The handlers of packed and coupled items: items whose value packs several controls, or
// whose change enables, refills or re-selects other items' controls.
//
// Every handler has a display part that always runs (the loader relies on it to bring the
// dependent controls into line with the values it puts into the controls) and a store part
// that runs only while IM_Controls_Ready is set. Setting a control from code raises its own
// handler, so the handlers below nest; the order of their steps matters.
#include "installer/CoupledValues.h"
#include "installer/ItemDecoding.h"
#include "installer/MenuCatalogue.h"
#include "installer/MenuRows.h"
#include "installer/ProfileWords.h"
#include "installer/WorkingProfile.h"
#include "installer/ui/InstallerWindow.h"
#include "kit/ui/DropDownCombo.h"
#include "shell/Session.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <functional>

namespace tavro {

namespace {

QString frameOf(int item)
{
    return arrayName(QStringLiteral("fraMenuItem"), item);
}

// Runs a function for chosen events of a control, before the control handles them.
class EventHook final : public QObject {
public:
    EventHook(QWidget* target, std::function<void(QEvent*)> fn) : QObject(target), fn_(std::move(fn))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        fn_(e);
        return false;
    }

private:
    std::function<void(QEvent*)> fn_;
};

constexpr int kAuxSources[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 255};

} // namespace

// ---------------------------------------------------------------- small helpers

bool InstallerWindow::isChecked(const QString& name) const
{
    auto* b = ctl<QAbstractButton>(name);
    if (auto* chk = qobject_cast<QCheckBox*>(b))
        return chk->checkState() == Qt::Checked;
    return b && b->isChecked();
}

bool InstallerWindow::isMemberChecked(const QString& group, int index) const
{
    auto* b = qobject_cast<QAbstractButton*>(member(group, index));
    return b && b->isChecked();
}

void InstallerWindow::checkMember(const QString& group, int index)
{
    if (auto* b = qobject_cast<QAbstractButton*>(member(group, index)))
        b->setChecked(true);
}

void InstallerWindow::setMemberEnabled(const QString& group, int index, bool on)
{
    if (QWidget* w = member(group, index))
        w->setEnabled(on);
}

// An item is unavailable when its Index entry has the unavailable look.
bool InstallerWindow::isUnavailable(int item) const
{
    return Entry_Has_Background(indexEntry(item), EntryLook::Inactive);
}

bool InstallerWindow::isFrameEnabled(int item) const
{
    QWidget* f = control(frameOf(item));
    return f && f->isEnabled();
}

// Whether the chassis has the item. The coupled handlers never offer an item it lacks: the
// window shows such an item greyed whatever another item's value is.
bool InstallerWindow::isActiveItem(int item)
{
    const std::optional<MenuRow> row = Read_Menu_Row(s_, item);
    return row && row->Iactive;
}

// Marks an item available when the chassis has it; an item it lacks stays unavailable.
void InstallerWindow::offerItem(int item)
{
    if (isActiveItem(item))
        Mark_Item_Available(item);
    else
        Mark_Item_Unavailable(item);
}

// Stores a carrier value without a default check of its own (#6).
void InstallerWindow::storeCarrier(int item, int value)
{
    if (!loader.IM_Controls_Ready)
        return;
    if (!Stored([&] { Save_Item_Value(s_, item, value); }))
        return;
    Check_Install_Status();
}

// ---------------------------------------------------------------- connections

void InstallerWindow::connectCoupled(const im::MenuItem& item)
{
    const auto onOption = [this](const QString& group, std::function<void(int)> fn) {
        if (QButtonGroup* g = this->group(group))
            connect(g, &QButtonGroup::idToggled, this, [fn = std::move(fn)](int id, bool on) {
                if (on)
                    fn(id);
            });
    };
    const auto onCheck = [this](const QString& box, std::function<void()> fn) {
        if (auto* chk = ctl<QCheckBox>(box))
            connect(chk, &QCheckBox::stateChanged, this, [fn = std::move(fn)](int) { fn(); });
    };
    const auto onCombo = [this](const QString& box, std::function<void()> fn) {
        if (auto* cbo = ctl<QComboBox>(box))
            connect(cbo, &QComboBox::currentIndexChanged, this, [fn = std::move(fn)](int) { fn(); });
    };
    const auto onSlider = [this](const QString& box, std::function<void(int)> fn) {
        if (auto* sld = ctl<QSlider>(box))
            connect(sld, &QSlider::valueChanged, this, std::move(fn));
    };

    switch (item.number) {
    case 4:
        onCombo(QStringLiteral("cboStartChannel"), [this] { Start_Channel_Click(); });
        break;
    case 103:
        onOption(QStringLiteral("optATSCMode"), [this](int k) { ATSC_Mode_Click(k); });
        break;
    case 104:
        onCombo(QStringLiteral("cboATSCMinor"), [this] { Start_Minor_Click(); });
        break;
    case 40:
        onOption(QStringLiteral("optAutoCAM"), [this](int k) { Auto_CAM_Click(k); });
        break;
    case 93:
        onOption(QStringLiteral("optRJP"), [this](int k) { RJP_Click(k); });
        onCheck(QStringLiteral("chkRJPScaler"), [this] { Sub_Option_Check_Click(93); });
        break;
    case 35:
    case 87: {
        const int n = item.number;
        onOption(item.boxName, [this, n](int k) { Sub_Option_Click(n, k); });
        onCheck(n == 35 ? QStringLiteral("chkHPDHDMI1") : QStringLiteral("chkRGBAutoAdj"),
                [this, n] { Sub_Option_Check_Click(n); });
        break;
    }
    case 113:
        onOption(QStringLiteral("optPanelType"), [this](int k) {
            storeItem(113, Sub_Option_Value(113, k, isChecked(QStringLiteral("chkJXQDisable"))));
        });
        onCheck(QStringLiteral("chkJXQDisable"), [this] { Sub_Option_Check_Click(113); });
        if (QWidget* code = control(QStringLiteral("txtJXQDisable")))
            new EventHook(code, [this](QEvent* e) {
                if (e->type() == QEvent::KeyRelease)
                    JXQ_Code_Released();
            });
        break;
    case 20:
        onOption(QStringLiteral("optIR"), [this](int k) { IR_Mode_Click(k); });
        onCombo(QStringLiteral("cboIRbed"), [this] { IR_Control_Store(); });
        onOption(QStringLiteral("optIRSpkr"), [this](int) { IR_Control_Store(); });
        break;
    case 27:
        onOption(QStringLiteral("optHosp"), [this](int k) { Hospital_Mode_Click(k); });
        if (auto* lst = ctl<QListWidget>(QStringLiteral("lstPillowSpkVolt")))
            connect(lst, &QListWidget::itemSelectionChanged, this, [this] { Hospital_Mode_Store(); });
        onOption(QStringLiteral("optHospSpkr"), [this](int) { Hospital_Mode_Store(); });
        break;
    case 42:
        for (int k = 0; k <= 8; ++k)
            if (auto* chk = qobject_cast<QCheckBox*>(member(QStringLiteral("chkAutoInputs"), k)))
                connect(chk, &QCheckBox::stateChanged, this, [this, k](int) { Auto_Inputs_Click(k); });
        break;
    case 49:
        onCheck(QStringLiteral("chkDisAudioMenu"), [this] { Audio_Menu_Store(); });
        onCombo(QStringLiteral("cboDisAudioMenu"), [this] { Audio_Menu_Store(); });
        break;
    case 7:
        onSlider(QStringLiteral("sldStartVol"), [this](int pos) { Start_Volume_Scroll(pos); });
        onCheck(QStringLiteral("chkStartVol"), [this] { Start_Volume_Check_Click(); });
        break;
    case 120:
        onSlider(QStringLiteral("sldPsdoPwrOff"), [this](int pos) { Pseudo_Power_Off_Scroll(pos); });
        onCheck(QStringLiteral("chkPsdoPwrOff"), [this] { Pseudo_Power_Off_Check_Click(); });
        break;
    case 99:
        onOption(QStringLiteral("optBacklight"), [this](int k) { Backlight_Option_Click(k); });
        onCombo(QStringLiteral("cboBacklight"), [this] { Backlight_Level_Click(); });
        if (auto* cbo = ctl<DropDownCombo>(QStringLiteral("cboBacklight")))
            connect(cbo, &DropDownCombo::droppingDown, this, [this] { Backlight_Drop_Down(); });
        break;
    case 119:
        onCombo(QStringLiteral("cboDataChannel"), [this] { Data_Channel_Click(); });
        break;
    case 121:
        onCombo(QStringLiteral("cboRFWakeHr"), [this] { Wake_Hour_Click(); });
        break;
    default:
        break;
    }
}

// The loader shows #27, #35, #87 and #93 and then runs their handler for the member it
// decoded (before it switches that member on).
void InstallerWindow::Run_Coupled_Handler(int item, int member)
{
    switch (item) {
    case 27:
        Hospital_Mode_Click(member);
        break;
    case 35:
    case 87:
        Sub_Option_Click(item, member);
        break;
    case 93:
        RJP_Click(member);
        break;
    default:
        break;
    }
}

// After a loaded profile is shown, the start-channel, hospital-mode and data-channel
// handlers run once more so that the controls they govern follow the loaded values; the
// loader has not yet set IM_Controls_Ready, so they store nothing.
void InstallerWindow::Coupled_After_Load()
{
    // The minor's caption too: a combo raises no change when the loaded entry was already shown.
    Start_Minor_Click();
    Start_Channel_Click();
    const std::optional<MenuRow> row27 = Read_Menu_Row(s_, 27);
    Hospital_Mode_Click(row27 ? row27->InsVal.value_or(row27->InsDefault) & 3 : 0);
    Data_Channel_Click();
}

// ---------------------------------------------------------------- #4, #6, #103, #104, #46

bool InstallerWindow::Auto_CAM_Active() const
{
    return isFrameEnabled(40) && !isMemberChecked(QStringLiteral("optAutoCAM"), 0);
}

bool InstallerWindow::RJP_Active() const
{
    return isFrameEnabled(93) && !isMemberChecked(QStringLiteral("optRJP"), 0);
}

bool InstallerWindow::Aux_Start() const
{
    auto* cbo = ctl<QComboBox>(QStringLiteral("cboStartChannel"));
    return cbo && cbo->currentText() == QLatin1String("Aux Input");
}

// Enables or disables the listed starting aux sources by what the start channel, the Auto
// CAM port and the Remote Jack Pack leave free.
void InstallerWindow::Set_Aux_Sources(std::initializer_list<int> sources, bool autoCamActive, bool rjpActive)
{
    const bool aux = Aux_Start();
    for (int m : sources)
        setMemberEnabled(QStringLiteral("optStAuxSrce"), m, Aux_Source_Available(m, aux, autoCamActive, rjpActive));
}

// A source taken over by the Auto CAM port or the Remote Jack Pack gives way to
// "Component 1", or to "RGB 2" where the chassis has no "Component 1".
void InstallerWindow::Reselect_Aux_Source()
{
    QWidget* component = member(QStringLiteral("optStAuxSrce"), 6);
    checkMember(QStringLiteral("optStAuxSrce"), component && !component->isHidden() ? 6 : 7);
}

// The Start IP Channel frame's labels and boxes off (the start channel is not an IP
// channel).
void InstallerWindow::Disable_Start_IP_Boxes()
{
    for (int i = 0; i < 7; ++i)
        setEnabled(arrayName(QStringLiteral("lblSTIPChannel"), i), false);
    setEnabled(QStringLiteral("fraIGMPv3"), false);
    for (int i = 0; i < 4; ++i) {
        setEnabled(arrayName(QStringLiteral("txtSTIPaddr"), i), false);
        setEnabled(arrayName(QStringLiteral("txtSrcSTIPaddr"), i), false);
        setEnabled(arrayName(QStringLiteral("lblSourceAddr"), i), false);
    }
}

// #4 "Start Channel": the chosen entry decides #4's value, the high part in #6, and which
// of the minor number, the starting aux source and the Start IP Channel frame are offered.
void InstallerWindow::Start_Channel_Click()
{
    auto* cbo = ctl<QComboBox>(QStringLiteral("cboStartChannel"));
    const std::optional<StartChoice> choice = cbo ? Start_Channel_Choice(cbo->currentText()) : std::nullopt;
    if (!choice)
        return;
    const QString lblChannel = QStringLiteral("lblStartChannel"), lblAux = QStringLiteral("lblStartAux"),
                  lblMinor = QStringLiteral("lblStartMinor"), minor = QStringLiteral("cboATSCMinor");
    const auto noMinor = [&] {
        setShown(lblMinor, false);
        setEnabled(minor, false);
        Mark_Item_Unavailable(104);
    };
    const auto noAuxSource = [&] {
        for (int m : kAuxSources)
            setMemberEnabled(QStringLiteral("optStAuxSrce"), m, false);
        Mark_Item_Unavailable(46);
    };

    switch (choice->kind) {
    case StartKind::LastChannel:
        setShown(lblChannel, false);
        setShown(lblAux, false);
        noMinor();
        noAuxSource();
        Disable_Start_IP_Boxes();
        break;
    case StartKind::AuxInput:
        setShown(lblChannel, false);
        setCaption(lblAux, QStringLiteral("Set Aux in Item #46"));
        setShown(lblAux, true);
        setEnabled(lblAux, true);
        noMinor();
        Set_Aux_Sources({0, 1, 2, 3, 4, 5, 6, 7, 8, 255}, Auto_CAM_Active(), RJP_Active());
        offerItem(46);
        Disable_Start_IP_Boxes();
        break;
    case StartKind::IPChannel:
        setEnabled(arrayName(QStringLiteral("fraBonusItem"), 8), true);
        for (int i = 0; i < 7; ++i)
            setEnabled(arrayName(QStringLiteral("lblSTIPChannel"), i), true);
        for (int i = 0; i < 4; ++i)
            setEnabled(arrayName(QStringLiteral("txtSTIPaddr"), i), true);
        if (Source_Address_Supported()) {
            setEnabled(QStringLiteral("fraIGMPv3"), true);
            for (int i = 0; i < 4; ++i) {
                setEnabled(arrayName(QStringLiteral("txtSrcSTIPaddr"), i), true);
                setEnabled(arrayName(QStringLiteral("lblSourceAddr"), i), true);
            }
        }
        for (const char* box : {"txtSTPortAddr", "txtSTProgNum", "cboSTIPType"})
            setEnabled(QString::fromLatin1(box), true);
        Check_CateDefault(3, 1);
        setShown(lblChannel, false);
        setCaption(lblAux, QStringLiteral("Set Start IP Channel"));
        setShown(lblAux, true);
        setEnabled(lblAux, true);
        noMinor();
        noAuxSource();
        break;
    case StartKind::Channel: {
        setShown(lblAux, false);
        setShown(lblMinor, true);
        setEnabled(minor, true);
        offerItem(104);
        noAuxSource();
        auto* minorBox = ctl<QComboBox>(minor);
        const bool digital = minorBox && minorBox->currentText() != QLatin1String("0");
        setCaption(lblChannel, digital ? QStringLiteral("Digital Major") : QStringLiteral("Analog"));
        setShown(lblChannel, true);
        Disable_Start_IP_Boxes();
        break;
    }
    }
    if (choice->kind != StartKind::IPChannel) {
        for (const char* box : {"txtSTPortAddr", "txtSTProgNum", "cboSTIPType"})
            setEnabled(QString::fromLatin1(box), false);
        setEnabled(arrayName(QStringLiteral("fraBonusItem"), 8), false);
        setShown(arrayName(QStringLiteral("imgBonusDefault"), 8), false);
    }

    if (!loader.IM_Controls_Ready)
        return;
    storeItem(4, choice->low);
    auto* minorBox = ctl<QComboBox>(minor);
    const int minorNumber = minorBox ? std::max(minorBox->currentIndex(), 0) : 0;
    storeCarrier(6, Start_Carrier_Value(minorNumber, choice->high));
}

// #104 "Start Ch Minor": the low eight bits go to #104, the high bits with #4 to #6.
void InstallerWindow::Start_Minor_Click()
{
    auto* cbo = ctl<QComboBox>(QStringLiteral("cboATSCMinor"));
    if (!cbo || cbo->currentIndex() < 0)
        return;
    const int minor = cbo->currentIndex();
    setCaption(QStringLiteral("lblStartMinor"), minor != 0 ? QStringLiteral("Digital Minor") : QStringLiteral("Analog"));
    if (!loader.IM_Controls_Ready)
        return;
    if (!Stored([&] { Save_Item_Value(s_, 104, Start_Minor_Low(minor)); }))
        return;
    Check_Install_Status();
    Start_Channel_Click();
    Check_Default(104);
}

// #103 "ATSC Mode": "Physical" offers the channels 1..135 only, "Virtual" 1..999. A start
// channel beyond 135 gives way to "Last Channel" before the list is shortened. The entries
// are told by their numbers, so a list from which the chassis removed an entry (for example
// "Aux Input") loses exactly the channels above 135 too.
void InstallerWindow::ATSC_Mode_Click(int k)
{
    auto* cbo = ctl<QComboBox>(QStringLiteral("cboStartChannel"));
    const auto channelAt = [cbo](int pos) {
        bool ok = false;
        const int n = cbo->itemText(pos).toInt(&ok);
        return ok ? n : 0;
    };
    if (cbo && k == 1) {
        if (channelAt(cbo->currentIndex()) > 135)
            cbo->setCurrentIndex(0);
        while (cbo->count() > 0 && channelAt(cbo->count() - 1) > 135)
            cbo->removeItem(cbo->count() - 1);
    } else if (cbo && k == 0 && (cbo->count() == 0 || channelAt(cbo->count() - 1) < 136)) {
        for (const im::Entry& e : Virtual_Start_Channels(0))
            cbo->addItem(e.text, e.data);
    }
    storeItem(103, k);
}

// #40 "Auto CAM Port": an active port takes over "AV 2" and "Last Aux".
void InstallerWindow::Auto_CAM_Click(int k)
{
    if (k == 1 && (isMemberChecked(QStringLiteral("optStAuxSrce"), 2) || isMemberChecked(QStringLiteral("optStAuxSrce"), 255)))
        Reselect_Aux_Source();
    Set_Aux_Sources({2, 255}, k != 0, RJP_Active());
    storeItem(40, k);
}

// #93 "Remote Jack Pack": its scaler box, and an active jack pack takes over "AV 1",
// "HDMI 1", "RGB 1" and "Last Aux". The source that gives way is stored even while a profile
// is being loaded, so the profile never keeps a source the jack pack has taken.
void InstallerWindow::RJP_Click(int k)
{
    Sub_Option_Click(93, k);
    if (k != 0) {
        bool taken = false;
        for (int m : {1, 3, 4, 255})
            taken = taken || isMemberChecked(QStringLiteral("optStAuxSrce"), m);
        if (taken) {
            const bool ready = loader.IM_Controls_Ready;
            loader.IM_Controls_Ready = true;
            Reselect_Aux_Source();
            loader.IM_Controls_Ready = ready;
        }
    }
    Set_Aux_Sources({1, 3, 4, 255}, Auto_CAM_Active(), k != 0);
    storeItem(93, Sub_Option_Value(93, k, isChecked(QStringLiteral("chkRJPScaler"))));
}

// ---------------------------------------------------------------- #35, #87, #93, #113

namespace {

struct SubOptionControls {
    int item;
    const char* group;
    const char* check;
    const char* frame; // the check box's frame; nullptr: none
};
constexpr SubOptionControls kSubOptionControls[] = {
    {35, "optCOMPPort", "chkHPDHDMI1", "fraHPDHDMI1"},
    {87, "optRearRGB", "chkRGBAutoAdj", "fraRGBAutoAdj"},
    {93, "optRJP", "chkRJPScaler", "fraRJPScaler"},
    {113, "optPanelType", "chkJXQDisable", nullptr},
};

const SubOptionControls& subOptionControls(int item)
{
    for (const SubOptionControls& c : kSubOptionControls)
        if (c.item == item)
            return c;
    return kSubOptionControls[0];
}

} // namespace

// The check box of #35, #87 or #93 is offered only while its input is not "Disabled" (and
// the chassis has it); "Disabled" clears it.
void InstallerWindow::Sub_Option_Click(int item, int k)
{
    const SubOptionControls& c = subOptionControls(item);
    const QString check = QString::fromLatin1(c.check), frame = QString::fromLatin1(c.frame);
    const bool unsupported = item == 35 ? loader.HPD_Unsupported
                             : item == 87 ? loader.RGB_AutoAdj_Unsupported
                                          : loader.RJP_Scaler_Unsupported;
    if (k == 0) {
        if (auto* chk = ctl<QCheckBox>(check))
            chk->setCheckState(Qt::Unchecked);
        setEnabled(check, false);
        setEnabled(frame, false);
    } else if (!unsupported) {
        setEnabled(check, true);
        setEnabled(frame, true);
    }
    if (item != 93) // #93 stores with its aux-source step
        storeItem(item, Sub_Option_Value(item, k, isChecked(check)));
}

void InstallerWindow::Sub_Option_Check_Click(int item)
{
    const SubOptionControls& c = subOptionControls(item);
    if (const std::optional<int> k = Get_Option_Index(QString::fromLatin1(c.group)))
        storeItem(item, Sub_Option_Value(item, *k, isChecked(QString::fromLatin1(c.check))));
}

// #113: the access code typed into the small box in place of "JXQ Disable" shows the check
// box. The code is a per-user setting read when the run starts; it is compared exactly (case
// matters) and never shown.
void InstallerWindow::JXQ_Code_Released()
{
    auto* code = ctl<QLineEdit>(QStringLiteral("txtJXQDisable"));
    const QString& expected = s_.shell.JXQ_Access_Code;
    if (!code || expected.isEmpty() || code->text() != expected)
        return;
    setShown(QStringLiteral("chkJXQDisable"), true);
    code->clear();
    code->hide();
}

// ---------------------------------------------------------------- #20, #27

// #20 "IR Control": the Multi-code modes use the TV speaker and nine or eight bed numbers;
// "Pellin Hospital" offers two bed numbers and both speakers, unless hospital mode (#27)
// has switched it off ("Disabled").
void InstallerWindow::IR_Mode_Click(int k)
{
    auto* zero = qobject_cast<QAbstractButton*>(member(QStringLiteral("optIR"), 0));
    const bool switchedOff = zero && zero->text() == QLatin1String("Disabled");
    const auto speakers = [this](bool on) {
        setEnabled(QStringLiteral("fraIRSpkr"), on);
        setMemberEnabled(QStringLiteral("optIRSpkr"), 0, on);
        setMemberEnabled(QStringLiteral("optIRSpkr"), 1, on);
    };
    if (k == 1 || k == 2) {
        setEnabled(QStringLiteral("cboIRbed"), true);
        setEnabled(QStringLiteral("lblIRbed"), true);
        setEnabled(QStringLiteral("fraIRSpkr"), false);
        checkMember(QStringLiteral("optIRSpkr"), 0);
        speakers(false);
    } else if (k == 0 && !switchedOff) {
        setEnabled(QStringLiteral("cboIRbed"), true);
        setEnabled(QStringLiteral("lblIRbed"), true);
        speakers(true);
    } else if (k == 0) {
        setEnabled(QStringLiteral("cboIRbed"), false);
        setEnabled(QStringLiteral("lblIRbed"), false);
        checkMember(QStringLiteral("optIRSpkr"), 0);
        speakers(false);
    }
    if (!loader.IM_Controls_Ready)
        return;

    if (auto* bed = ctl<QComboBox>(QStringLiteral("cboIRbed"))) {
        const int count = k == 1 ? 9 : k == 2 ? 8 : isUnavailable(27) ? 1 : 2;
        const QSignalBlocker quiet(bed); // the refill itself is no choice; the sum is stored below
        bed->clear();
        for (int i = 0; i < count; ++i)
            bed->addItem(QString::number(i + 1), i);
        bed->setCurrentIndex(count == 2 && k == 0 ? 1 : 0);
    }
    IR_Control_Store();
}

void InstallerWindow::IR_Control_Store()
{
    const std::optional<int> mode = Get_Option_Index(QStringLiteral("optIR"));
    auto* bed = ctl<QComboBox>(QStringLiteral("cboIRbed"));
    if (!mode || !bed || bed->currentIndex() < 0)
        return;
    storeItem(20, IR_Control_Value({*mode, bed->currentIndex(), Get_Option_Index(QStringLiteral("optIRSpkr")).value_or(0)}));
}

// #27 "Hospital Mode": with a bed chosen the pillow-speaker voltage and speaker are offered
// and #20's Pellin mode reads "Disabled"; off, #20 gets its Pellin mode back.
void InstallerWindow::Hospital_Mode_Click(int k)
{
    const auto irSpeakers = [this](bool on) {
        setEnabled(QStringLiteral("fraIRSpkr"), on);
        setMemberEnabled(QStringLiteral("optIRSpkr"), 0, on);
        setMemberEnabled(QStringLiteral("optIRSpkr"), 1, on);
    };
    auto* irZero = qobject_cast<QAbstractButton*>(member(QStringLiteral("optIR"), 0));
    if (k == 1 || k == 2) {
        if (!loader.Hosp_Speaker_Unsupported) {
            for (const char* name : {"fraPillowSpkVolt", "lstPillowSpkVolt", "fraHospSpkr"})
                setEnabled(QString::fromLatin1(name), true);
            for (int i = 0; i < 3; ++i)
                setMemberEnabled(QStringLiteral("optHospSpkr"), i, true);
        }
        if (irZero)
            irZero->setText(QStringLiteral("Disabled"));
        if (irZero && irZero->isChecked()) {
            if (auto* bed = ctl<QComboBox>(QStringLiteral("cboIRbed")); bed && bed->count() > 1)
                bed->setCurrentIndex(1);
            setEnabled(QStringLiteral("cboIRbed"), false);
            setEnabled(QStringLiteral("lblIRbed"), false);
            checkMember(QStringLiteral("optIRSpkr"), 0);
        }
        irSpeakers(false);
    } else if (k == 0) {
        setEnabled(QStringLiteral("fraPillowSpkVolt"), false);
        if (auto* lst = ctl<QListWidget>(QStringLiteral("lstPillowSpkVolt")); lst && lst->count() > 0) {
            lst->setCurrentRow(0);
            lst->item(0)->setSelected(true);
        }
        setEnabled(QStringLiteral("lstPillowSpkVolt"), false);
        checkMember(QStringLiteral("optHospSpkr"), 0);
        for (int i = 0; i < 3; ++i)
            setMemberEnabled(QStringLiteral("optHospSpkr"), i, false);
        setEnabled(QStringLiteral("fraHospSpkr"), false);
        Check_Default(20);
        if (!isUnavailable(20)) {
            setEnabled(QStringLiteral("lblIRmode"), true);
            setEnabled(frameOf(20), true);
            setMemberEnabled(QStringLiteral("optIR"), 0, true);
            setMemberEnabled(QStringLiteral("optIR"), 1, true);
            if (irZero)
                irZero->setText(isUnavailable(27) ? QStringLiteral("Disabled") : QStringLiteral("Pellin Hospital"));
            if (irZero && irZero->isChecked()) {
                const bool on = irZero->text() != QLatin1String("Disabled");
                setEnabled(QStringLiteral("cboIRbed"), on);
                setEnabled(QStringLiteral("lblIRbed"), on);
                irSpeakers(on);
            }
        }
    }
    Hospital_Mode_Store(k);
}

void InstallerWindow::Hospital_Mode_Store(std::optional<int> k)
{
    if (!k)
        k = Get_Option_Index(QStringLiteral("optHosp"));
    if (!k)
        return;
    const int voltage = Get_List_Selection(QStringLiteral("lstPillowSpkVolt")).value_or(0);
    storeItem(27, Hospital_Mode_Value({*k, voltage, Get_Option_Index(QStringLiteral("optHospSpkr")).value_or(0)}));
}

// ---------------------------------------------------------------- #42

// #42 "Auto Input Sensing": one box per input, and "All Inputs" (box 8) that checks or
// clears every input at once and shows grey while only some are checked. While "All
// Inputs" sets the inputs (Auto_Inputs_Busy), the input boxes store nothing. "All Inputs"
// sets the boxes a chassis hides too, so that every box says what the stored value says and
// clearing one input afterwards stores the same in the open window as after reopening.
void InstallerWindow::Auto_Inputs_Click(int k)
{
    const QString group = QStringLiteral("chkAutoInputs");
    auto* box = qobject_cast<QCheckBox*>(member(group, k));
    if (!box)
        return;
    // Grey is for the program to show; a click on "All Inputs" checks or clears it.
    if (k == 8 && box->checkState() != Qt::PartiallyChecked)
        box->setTristate(false);
    if (!loader.IM_Controls_Ready)
        return;
    const auto input = [this, &group](int i) { return qobject_cast<QCheckBox*>(member(group, i)); };

    int value = 0;
    if (k == 8) {
        const Qt::CheckState state = box->checkState();
        if (state == Qt::PartiallyChecked) {
            Auto_Inputs_Busy = true;
        } else {
            value = state == Qt::Checked ? 255 : 0;
            for (int i = 0; i < 8; ++i) {
                Auto_Inputs_Busy = true;
                if (QCheckBox* b = input(i))
                    b->setCheckState(state);
            }
            Auto_Inputs_Busy = false;
        }
    } else if (!Auto_Inputs_Busy) {
        for (int i = 0; i < 8; ++i)
            if (QCheckBox* b = input(i); b && b->checkState() == Qt::Checked)
                value |= 1 << i;
        if (QCheckBox* all = input(8)) {
            const int state = All_Inputs_State(value);
            all->setCheckState(state == 0 ? Qt::Unchecked : state == 1 ? Qt::Checked : Qt::PartiallyChecked);
        }
    }
    if (!Auto_Inputs_Busy)
        storeItem(42, value);
    Auto_Inputs_Busy = false;
}

// ---------------------------------------------------------------- #49, #7, #8, #9, #120

// A start volume (#7) or minimum volume (#8) above the maximum volume (#9) is one the TV
// replaces by the maximum without a word. The window says so by a warning on the frames
// concerned, whose tip tells the values; what is stored stays as it is.
void InstallerWindow::Check_Volume_Limits()
{
    const auto stored = [this](int n) -> std::optional<int> {
        const std::optional<MenuRow> row = Read_Menu_Row(s_, n);
        if (!row || !row->Iactive || row->BoxName.isEmpty())
            return std::nullopt;
        return row->InsVal.value_or(row->InsDefault);
    };
    const std::optional<int> maximum = stored(9);
    QStringList below;
    for (const auto& [n, name] : {std::pair{7, "Start Volume"}, std::pair{8, "Minimum Volume"}}) {
        const std::optional<int> volume = stored(n);
        const std::optional<int> limit = volume && maximum ? Volume_Above_Maximum(*volume, *maximum) : std::nullopt;
        QWidget* warning = control(arrayName(QStringLiteral("imgVolumeLimit"), n));
        if (!warning)
            continue;
        warning->setVisible(limit.has_value());
        warning->setToolTip(limit ? QStringLiteral("%1 %2 is above the Maximum Volume %3 (#9): the TV uses %3 instead.")
                                        .arg(QLatin1String(name))
                                        .arg(*volume)
                                        .arg(*limit)
                                  : QString());
        if (limit)
            below << QStringLiteral("the %1 %2 (#%3)").arg(QLatin1String(name)).arg(*volume).arg(n);
    }
    if (QWidget* warning = control(arrayName(QStringLiteral("imgVolumeLimit"), 9))) {
        warning->setVisible(!below.isEmpty());
        warning->setToolTip(below.isEmpty() ? QString()
                                            : QStringLiteral("The Maximum Volume %1 is below %2: the TV uses %1 instead.")
                                                  .arg(maximum.value_or(0))
                                                  .arg(below.join(QStringLiteral(" and "))));
    }
}

void InstallerWindow::Audio_Menu_Store()
{
    auto* mode = ctl<QComboBox>(QStringLiteral("cboDisAudioMenu"));
    if (mode && mode->currentIndex() >= 0)
        storeItem(49, Audio_Menu_Value(isChecked(QStringLiteral("chkDisAudioMenu")), mode->currentIndex()));
}

// #7 "Start Volume": moving the slider gives up "Use Last Volume".
void InstallerWindow::Start_Volume_Scroll(int position)
{
    if (auto* chk = ctl<QCheckBox>(QStringLiteral("chkStartVol")))
        chk->setCheckState(Qt::Unchecked);
    storeItem(7, position);
}

void InstallerWindow::Start_Volume_Check_Click()
{
    if (!loader.IM_Controls_Ready)
        return;
    auto* sld = ctl<QSlider>(QStringLiteral("sldStartVol"));
    if (isChecked(QStringLiteral("chkStartVol"))) {
        if (sld) {
            const QSignalBlocker quiet(sld); // a move from code is no scroll
            sld->setValue(0);
        }
        setEnabled(QStringLiteral("lblStVolDisplayed"), false);
        setEnabled(QStringLiteral("lblStVolConverted"), false);
        setCaption(QStringLiteral("lblStVolConverted"), QString());
        storeItem(7, 255);
    } else {
        setEnabled(QStringLiteral("lblStVolDisplayed"), true);
        setEnabled(QStringLiteral("lblStVolConverted"), true);
        showDisplayedVolume(QStringLiteral("sldStartVol"), sld ? sld->value() : 0);
        storeItem(7, sld ? sld->value() : 0);
    }
}

// #120 "Pseudo Power Off": moving the slider gives up "Disabled".
void InstallerWindow::Pseudo_Power_Off_Scroll(int position)
{
    if (auto* chk = ctl<QCheckBox>(QStringLiteral("chkPsdoPwrOff")))
        chk->setCheckState(Qt::Unchecked);
    storeItem(120, position);
}

// "Disabled" puts the slider at 1, where loading shows a disabled power-off, so that the
// window shows the same before and after the profile is loaded again (like "Use Last Volume"
// for #7).
void InstallerWindow::Pseudo_Power_Off_Check_Click()
{
    auto* sld = ctl<QSlider>(QStringLiteral("sldPsdoPwrOff"));
    const bool disabled = isChecked(QStringLiteral("chkPsdoPwrOff"));
    if (disabled && sld && loader.IM_Controls_Ready) {
        const QSignalBlocker quiet(sld); // a move from code is no scroll
        sld->setValue(1);
    }
    storeItem(120, disabled ? 0 : sld ? sld->value() : 1);
}

// ---------------------------------------------------------------- #99

// An automatic back-light choice: the level list shows "None" in front. A "None" already
// there is shown again rather than joined by another (the short list of levels 0..4 would
// otherwise gain one per choice).
void InstallerWindow::Backlight_Option_Click(int k)
{
    setCaption(QStringLiteral("lblBacklight"), QStringLiteral("Manual Setting"));
    if (auto* cbo = ctl<QComboBox>(QStringLiteral("cboBacklight"))) {
        if (cbo->itemText(0) != QLatin1String("None")) {
            const QSignalBlocker quiet(cbo); // changing the entries is no choice
            if (Backlight_Option_Removes_First(cbo->count(), s_.profile.IMTemplate))
                cbo->removeItem(0);
            cbo->insertItem(0, QStringLiteral("None"), im::kNoValue);
        }
        cbo->setCurrentIndex(0); // "None" stores nothing
    }
    storeItem(99, Backlight_Option_Value(k));
}

// A manual level: the automatic choices are cleared and the caption tells a static level
// (up to 100) from a dynamic one.
void InstallerWindow::Backlight_Level_Click()
{
    auto* cbo = ctl<QComboBox>(QStringLiteral("cboBacklight"));
    if (!cbo || cbo->currentIndex() < 0)
        return;
    setCaption(QStringLiteral("lblBacklight"), QStringLiteral("Manual Setting"));
    bool ok = false;
    const int level = cbo->currentText().toInt(&ok);
    if (!ok) // "None"
        return;
    // A level clears the automatic choice, also on the short list of levels 0..4, so that no
    // automatic choice shows while a level is stored. Only the long list tells static from
    // dynamic levels; "None" in front does not make the short list a long one.
    if (QButtonGroup* g = group(QStringLiteral("optBacklight"))) {
        g->setExclusive(false);
        for (QAbstractButton* b : g->buttons())
            b->setChecked(false);
        g->setExclusive(true);
    }
    const int levels = cbo->count() - (cbo->findText(QStringLiteral("None")) >= 0 ? 1 : 0);
    if (levels > 5)
        setCaption(QStringLiteral("lblBacklight"), Backlight_Level_Caption(level));
    storeItem(99, level);
}

// Opening the level list drops the "None" placeholder (and, for templates not named
// "Default", level 0). Opening it is no choice: when the entry shown goes, nothing is chosen
// and nothing is stored, so an automatic choice and its caption stay until the user picks a
// level.
void InstallerWindow::Backlight_Drop_Down()
{
    auto* cbo = ctl<QComboBox>(QStringLiteral("cboBacklight"));
    if (!cbo)
        return;
    int current = cbo->currentIndex();
    const QSignalBlocker quiet(cbo);
    for (int n = Backlight_Drop_Down_Removals(cbo->count(), s_.profile.IMTemplate); n > 0; --n) {
        cbo->removeItem(0);
        current = current <= 0 ? -1 : current - 1;
    }
    cbo->setCurrentIndex(current);
}

// ---------------------------------------------------------------- #119, #98, #121, #122

void InstallerWindow::Mark_Bonus_Unavailable(int frame)
{
    setShown(arrayName(QStringLiteral("imgBonusDefault"), frame), false);
    Set_Entry_Look(bonusIndexEntry(frame), EntryLook::Inactive);
    setEnabled(arrayName(QStringLiteral("fraBonusItem"), frame), false);
}

void InstallerWindow::Set_Item98_Enabled(bool on)
{
    on = on && isActiveItem(98);
    if (on) {
        Check_Default(98);
    } else {
        setShown(arrayName(QStringLiteral("imgDefault"), 98), false);
        Set_Entry_Look(indexEntry(98), EntryLook::Inactive);
    }
    setEnabled(frameOf(98), on);
    for (QAbstractButton* b : members(QStringLiteral("optVantix")))
        b->setEnabled(on);
}

void InstallerWindow::Enable_RF_Wake()
{
    if (!isActiveItem(121))
        return;
    Check_Default(121);
    setEnabled(frameOf(121), true);
    setEnabled(QStringLiteral("lblRFWakeHr"), true);
    setEnabled(QStringLiteral("cboRFWakeHr"), true);
    Wake_Hour_Click();
}

// #119 "Data Channel": where the Vantix data comes from decides which server frames (address,
// port, domain name), #98 and the RF wake-up time are offered. Bonus row (2, 1) records
// whether the data comes over RF.
void InstallerWindow::Data_Channel_Click()
{
    if (!loader.IM_Controls_Shown)
        return;
    auto* cbo = ctl<QComboBox>(QStringLiteral("cboDataChannel"));
    const std::optional<DataChannel> d = cbo ? Data_Channel_Choice(cbo->currentText()) : std::nullopt;
    if (!d)
        return;
    const auto addressBoxes = [this](bool on) {
        for (int i = 0; i < 4; ++i)
            setEnabled(arrayName(QStringLiteral("txtVantixIPaddr"), i), on);
        for (int i = 0; i < 3; ++i)
            setEnabled(arrayName(QStringLiteral("lblVantixIPdot"), i), on);
    };
    const auto front = [this](int frame) {
        if (QWidget* f = control(arrayName(QStringLiteral("fraBonusItem"), frame)))
            f->raise();
    };
    const QString domain = QStringLiteral("txtVantixDomainName");

    switch (d->kind) {
    case DataChannelKind::Disabled:
        Mark_Bonus_Unavailable(6);
        addressBoxes(false);
        front(6);
        Mark_Bonus_Unavailable(7);
        setEnabled(QStringLiteral("txtVantixPortNum"), false);
        Mark_Bonus_Unavailable(13);
        setEnabled(domain, false);
        Set_Item98_Enabled(false);
        setShown(arrayName(QStringLiteral("imgDefault"), 121), false);
        Set_Entry_Look(indexEntry(121), EntryLook::Inactive);
        setEnabled(frameOf(121), false);
        setShown(arrayName(QStringLiteral("imgDefault"), 122), false);
        for (const char* name : {"lblRFWakeHr", "cboRFWakeHr", "lblRFWakeMin", "cboRFWakeMin", "lblWakeColon"})
            setEnabled(QString::fromLatin1(name), false);
        break;
    case DataChannelKind::IPAddress:
        Check_CateDefault(2, 2);
        setEnabled(arrayName(QStringLiteral("fraBonusItem"), 6), true);
        setEnabled(arrayName(QStringLiteral("fraBonusItem"), 7), true);
        Check_CateDefault(2, 6);
        addressBoxes(true);
        setEnabled(QStringLiteral("txtVantixPortNum"), true);
        if (loader.IM_Controls_Ready)
            if (QWidget* first = member(QStringLiteral("txtVantixIPaddr"), 0))
                first->setFocus();
        front(6);
        Mark_Bonus_Unavailable(13);
        setEnabled(domain, false);
        Set_Item98_Enabled(true);
        Enable_RF_Wake();
        break;
    case DataChannelKind::IPDomainName:
        Check_CateDefault(8, 3);
        setEnabled(arrayName(QStringLiteral("fraBonusItem"), 13), true);
        setEnabled(domain, true);
        if (auto* box = ctl<QLineEdit>(domain); box && box->text().isEmpty())
            box->setText(QStringLiteral("Type_DNS_Entry"));
        front(13);
        if (loader.IM_Controls_Ready)
            if (QWidget* box = control(domain))
                box->setFocus();
        Mark_Bonus_Unavailable(6);
        addressBoxes(false);
        setEnabled(arrayName(QStringLiteral("fraBonusItem"), 7), true);
        Check_CateDefault(2, 6);
        setEnabled(QStringLiteral("txtVantixPortNum"), true);
        Set_Item98_Enabled(true);
        Enable_RF_Wake();
        break;
    case DataChannelKind::RF:
        Mark_Bonus_Unavailable(6);
        addressBoxes(false);
        front(6);
        Mark_Bonus_Unavailable(7);
        setEnabled(QStringLiteral("txtVantixPortNum"), false);
        Mark_Bonus_Unavailable(13);
        setEnabled(domain, false);
        Set_Item98_Enabled(true);
        Enable_RF_Wake();
        break;
    }

    if (!loader.IM_Controls_Ready)
        return;
    if (!Stored([&] {
            Save_Item_Value(s_, 119, d->value);
            Save_Category_Value(s_, 2, 1, d->rfFlag);
        }))
        return;
    Check_Install_Status();
    Check_Default(119);
}

// #121 "Vantix RF Wake": the minute (#122) is offered while a wake hour is set.
void InstallerWindow::Wake_Hour_Click()
{
    auto* cbo = ctl<QComboBox>(QStringLiteral("cboRFWakeHr"));
    const std::optional<int> hour = cbo ? Wake_Hour_Value(cbo->currentText()) : std::nullopt;
    if (!hour)
        return;
    const bool on = *hour != 128;
    for (const char* name : {"lblRFWakeMin", "cboRFWakeMin", "lblWakeColon"})
        setEnabled(QString::fromLatin1(name), on);
    if (on)
        Check_Default(122);
    else
        setShown(arrayName(QStringLiteral("imgDefault"), 122), false);
    storeItem(121, *hour);
}

} // namespace tavro
