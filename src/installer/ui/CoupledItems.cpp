// The coupled items' connections, the loader's entry points, and the painting of what a
// controlling item offers, from the couplings table.
#include "installer/ui/CoupledItems.h"

#include "installer/MenuCatalogue.h"
#include "installer/MenuRows.h"
#include "installer/ui/BonusFrames.h"
#include "installer/ui/EventHook.h"
#include "installer/ui/InstallerWindow.h"
#include "kit/ui/DropDownCombo.h"
#include "shell/Session.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QListWidget>
#include <QSlider>

#include <functional>

namespace tavro {

// ---------------------------------------------------------------- control helpers

QString frameOf(int item)
{
    return arrayName(QStringLiteral("fraMenuItem"), item);
}

bool isChecked(const InstallerWindow& w, const QString& name)
{
    auto* b = w.ctl<QAbstractButton>(name);
    if (auto* chk = qobject_cast<QCheckBox*>(b))
        return chk->checkState() == Qt::Checked;
    return b && b->isChecked();
}

bool isMemberChecked(const InstallerWindow& w, const QString& group, int index)
{
    auto* b = qobject_cast<QAbstractButton*>(w.member(group, index));
    return b && b->isChecked();
}

void checkMember(const InstallerWindow& w, const QString& group, int index)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w.member(group, index)))
        b->setChecked(true);
}

void setMemberEnabled(const InstallerWindow& w, const QString& group, int index, bool on)
{
    if (QWidget* m = w.member(group, index))
        m->setEnabled(on);
}

bool isUnavailable(const InstallerWindow& w, int item)
{
    return InstallerWindow::Entry_Has_Background(w.indexEntry(item), EntryLook::Inactive);
}

bool isFrameEnabled(const InstallerWindow& w, int item)
{
    QWidget* f = w.control(frameOf(item));
    return f && f->isEnabled();
}

bool isActiveItem(Session& s, int item)
{
    const std::optional<MenuRow> row = Read_Menu_Row(s, item);
    return row && row->Iactive;
}

// ---------------------------------------------------------------- connections

CoupledItems::CoupledItems(InstallerWindow& w, Session& s) : QObject(&w), w_(w), s_(s) {}

namespace {

using Run = std::function<void()>;
using RunWith = std::function<void(int)>;

void onOption(CoupledItems* c, const InstallerWindow& w, const char* group, RunWith fn)
{
    if (QButtonGroup* g = w.group(QString::fromLatin1(group)))
        QObject::connect(g, &QButtonGroup::idToggled, c, [fn = std::move(fn)](int id, bool on) {
            if (on)
                fn(id);
        });
}

void onCheck(CoupledItems* c, const InstallerWindow& w, const char* box, Run fn)
{
    if (auto* chk = w.ctl<QCheckBox>(QString::fromLatin1(box)))
        QObject::connect(chk, &QCheckBox::stateChanged, c, [fn = std::move(fn)](int) { fn(); });
}

void onCombo(CoupledItems* c, const InstallerWindow& w, const char* box, Run fn)
{
    if (auto* cbo = w.ctl<QComboBox>(QString::fromLatin1(box)))
        QObject::connect(cbo, &QComboBox::currentIndexChanged, c, [fn = std::move(fn)](int) { fn(); });
}

void onSlider(CoupledItems* c, const InstallerWindow& w, const char* box, RunWith fn)
{
    if (auto* sld = w.ctl<QSlider>(QString::fromLatin1(box)))
        QObject::connect(sld, &QSlider::valueChanged, c, std::move(fn));
}

} // namespace

void CoupledItems::connectItem(const im::MenuItem& item)
{
    using Connect = void (*)(CoupledItems& c, InstallerWindow& w, int item);
    static const std::pair<int, Connect> kConnections[] = {
        {4, [](CoupledItems& c, InstallerWindow& w, int) { onCombo(&c, w, "cboStartChannel", [&c] { c.Start_Channel_Click(); }); }},
        {103, [](CoupledItems& c, InstallerWindow& w, int) { onOption(&c, w, "optATSCMode", [&c](int k) { c.ATSC_Mode_Click(k); }); }},
        {104, [](CoupledItems& c, InstallerWindow& w, int) { onCombo(&c, w, "cboATSCMinor", [&c] { c.Start_Minor_Click(); }); }},
        {40, [](CoupledItems& c, InstallerWindow& w, int) { onOption(&c, w, "optAutoCAM", [&c](int k) { c.Auto_CAM_Click(k); }); }},
        {93,
         [](CoupledItems& c, InstallerWindow& w, int) {
             onOption(&c, w, "optRJP", [&c](int k) { c.RJP_Click(k); });
             onCheck(&c, w, "chkRJPScaler", [&c] { c.Sub_Option_Check_Click(93); });
         }},
        {35,
         [](CoupledItems& c, InstallerWindow& w, int) {
             onOption(&c, w, "optCOMPPort", [&c](int k) { c.Sub_Option_Click(35, k); });
             onCheck(&c, w, "chkHPDHDMI1", [&c] { c.Sub_Option_Check_Click(35); });
         }},
        {87,
         [](CoupledItems& c, InstallerWindow& w, int) {
             onOption(&c, w, "optRearRGB", [&c](int k) { c.Sub_Option_Click(87, k); });
             onCheck(&c, w, "chkRGBAutoAdj", [&c] { c.Sub_Option_Check_Click(87); });
         }},
        {113,
         [](CoupledItems& c, InstallerWindow& w, int) {
             onOption(&c, w, "optPanelType", [&c](int k) { c.Sub_Option_Click(113, k); });
             onCheck(&c, w, "chkJXQDisable", [&c] { c.Sub_Option_Check_Click(113); });
             if (QWidget* code = w.control(QStringLiteral("txtJXQDisable")))
                 new EventHook(code, [&c](QEvent* e) {
                     if (e->type() == QEvent::KeyRelease)
                         c.JXQ_Code_Released();
                     return false;
                 });
         }},
        {20,
         [](CoupledItems& c, InstallerWindow& w, int) {
             onOption(&c, w, "optIR", [&c](int k) { c.IR_Mode_Click(k); });
             onCombo(&c, w, "cboIRbed", [&c] { c.IR_Control_Store(); });
             onOption(&c, w, "optIRSpkr", [&c](int) { c.IR_Control_Store(); });
         }},
        {27,
         [](CoupledItems& c, InstallerWindow& w, int) {
             onOption(&c, w, "optHosp", [&c](int k) { c.Hospital_Mode_Click(k); });
             if (auto* lst = w.ctl<QListWidget>(QStringLiteral("lstPillowSpkVolt")))
                 QObject::connect(lst, &QListWidget::itemSelectionChanged, &c, [&c] { c.Hospital_Mode_Store(); });
             onOption(&c, w, "optHospSpkr", [&c](int) { c.Hospital_Mode_Store(); });
         }},
        {42,
         [](CoupledItems& c, InstallerWindow& w, int) {
             for (int k = 0; k <= 8; ++k)
                 if (auto* chk = qobject_cast<QCheckBox*>(w.member(QStringLiteral("chkAutoInputs"), k)))
                     QObject::connect(chk, &QCheckBox::stateChanged, &c, [&c, k](int) { c.Auto_Inputs_Click(k); });
         }},
        {49,
         [](CoupledItems& c, InstallerWindow& w, int) {
             onCheck(&c, w, "chkDisAudioMenu", [&c] { c.Audio_Menu_Store(); });
             onCombo(&c, w, "cboDisAudioMenu", [&c] { c.Audio_Menu_Store(); });
         }},
        {7,
         [](CoupledItems& c, InstallerWindow& w, int) {
             onSlider(&c, w, "sldStartVol", [&c](int pos) { c.Start_Volume_Scroll(pos); });
             onCheck(&c, w, "chkStartVol", [&c] { c.Start_Volume_Check_Click(); });
         }},
        {120,
         [](CoupledItems& c, InstallerWindow& w, int) {
             onSlider(&c, w, "sldPsdoPwrOff", [&c](int pos) { c.Pseudo_Power_Off_Scroll(pos); });
             onCheck(&c, w, "chkPsdoPwrOff", [&c] { c.Pseudo_Power_Off_Check_Click(); });
         }},
        {99,
         [](CoupledItems& c, InstallerWindow& w, int) {
             onOption(&c, w, "optBacklight", [&c](int k) { c.Backlight_Option_Click(k); });
             onCombo(&c, w, "cboBacklight", [&c] { c.Backlight_Level_Click(); });
             if (auto* cbo = w.ctl<DropDownCombo>(QStringLiteral("cboBacklight")))
                 QObject::connect(cbo, &DropDownCombo::droppingDown, &c, [&c] { c.Backlight_Drop_Down(); });
         }},
        {119, [](CoupledItems& c, InstallerWindow& w, int) { onCombo(&c, w, "cboDataChannel", [&c] { c.Data_Channel_Click(); }); }},
        {121, [](CoupledItems& c, InstallerWindow& w, int) { onCombo(&c, w, "cboRFWakeHr", [&c] { c.Wake_Hour_Click(); }); }},
    };
    for (const auto& [n, connect] : kConnections)
        if (n == item.number)
            connect(*this, w_, n);
}

void CoupledItems::Run_Coupled_Handler(int item, int member)
{
    if (item == 27)
        Hospital_Mode_Click(member);
    else if (item == 93)
        RJP_Click(member);
    else if (item == 35 || item == 87)
        Sub_Option_Click(item, member);
}

// The loader has not yet set IM_Controls_Ready, so the handlers store nothing.
void CoupledItems::Coupled_After_Load()
{
    // The minor's caption too: a combo raises no change when the loaded entry was already shown.
    Start_Minor_Click();
    Start_Channel_Click();
    const std::optional<MenuRow> row27 = Read_Menu_Row(s_, 27);
    Hospital_Mode_Click(row27 ? row27->InsVal.value_or(row27->InsDefault) & 3 : 0);
    Data_Channel_Click();
}

// ---------------------------------------------------------------- painting the couplings

namespace {

// The controls a dependent brings along: enabled (or, `shown`, visible) while it is offered,
// disabled (hidden) while it is withdrawn. `whenSupported` are enabled only while the
// chassis has the start IP channel's source address, and disabled with the rest.
struct Parts {
    Offers kind;
    int dependent;
    std::vector<QString> enabled;
    std::vector<QString> shown = {};
    std::vector<QString> whenSupported = {};
    std::pair<int, int> firstRow = {0, 0}; // a bonus frame's row its mark is checked by
};

std::vector<QString> arrayOf(const char* name, int count)
{
    std::vector<QString> out;
    for (int i = 0; i < count; ++i)
        out.push_back(arrayName(QString::fromLatin1(name), i));
    return out;
}

std::vector<QString> operator+(std::vector<QString> a, const std::vector<QString>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Parts>& partsTable()
{
    static const std::vector<Parts> table{
        {Offers::Item, 104, {QStringLiteral("cboATSCMinor")}, {QStringLiteral("lblStartMinor")}},
        {Offers::Item, 121, {QStringLiteral("lblRFWakeHr"), QStringLiteral("cboRFWakeHr")}},
        {Offers::Item, 122, {QStringLiteral("lblRFWakeMin"), QStringLiteral("cboRFWakeMin"), QStringLiteral("lblWakeColon")}},
        {Offers::BonusFrame, 6, arrayOf("txtVantixIPaddr", 4) + arrayOf("lblVantixIPdot", 3), {}, {}, {2, 2}},
        {Offers::BonusFrame, 7, {QStringLiteral("txtVantixPortNum")}, {}, {}, {2, 6}},
        {Offers::BonusFrame, 8,
         arrayOf("lblSTIPChannel", 7) + arrayOf("txtSTIPaddr", 4) +
             std::vector<QString>{QStringLiteral("txtSTPortAddr"), QStringLiteral("txtSTProgNum"), QStringLiteral("cboSTIPType")},
         {},
         std::vector<QString>{QStringLiteral("fraIGMPv3")} + arrayOf("txtSrcSTIPaddr", 4) + arrayOf("lblSourceAddr", 4),
         {3, 1}},
        {Offers::BonusFrame, 13, {QStringLiteral("txtVantixDomainName")}, {}, {}, {8, 3}},
    };
    return table;
}

const Parts* partsOf(Offers kind, int dependent)
{
    for (const Parts& p : partsTable())
        if (p.kind == kind && p.dependent == dependent)
            return &p;
    return nullptr;
}

} // namespace

// A dependent is offered while every enabler of it offers it: the controller painting by
// what it shows now, any other by what its control shows.
void CoupledItems::paint(int controller, int shown)
{
    const ShownStates states = [this, controller, shown](int c) -> std::optional<int> {
        return c == controller ? std::optional<int>(shown) : shownNow(c);
    };
    for (const Enabler& e : Item_Enablers()) {
        if (e.controller != controller)
            continue;
        bool on = true;
        for (const Enabler& other : Item_Enablers())
            if (other.kind == e.kind && other.dependent == e.dependent)
                if (const std::optional<int> s = states(other.controller))
                    on = on && other.offers(*s);
        offer(e, on, states);
    }
}

void CoupledItems::offer(const Enabler& e, bool on, const ShownStates& shown)
{
    const bool greyed = e.look == Withdrawn::Greyed;
    switch (e.kind) {
    case Offers::Item:
        offerItem(e.dependent, on, greyed, shown);
        break;
    case Offers::BonusFrame:
        offerFrame(e.dependent, on, greyed);
        break;
    case Offers::AuxSources:
        if (const im::MenuItem* m = im::Find_Menu_Item(e.dependent))
            for (int source : e.members)
                setMemberEnabled(w_, m->boxName, source, Is_Offered(Offers::AuxSources, e.dependent, shown, source));
        break;
    }
}

// An offered item is marked available while the chassis has it; a greyed one it lacks stays
// unavailable. A withdrawn item greys or only loses its mark, as its enabler says. Its parts
// follow: the members that enablers of their own offer (the starting aux sources), the option
// members of any other option item while the chassis has it, and the dependents of an item
// that is itself a controller, painted again by its handler while it is offered and the
// chassis has it, withdrawn with it.
void CoupledItems::offerItem(int item, bool on, bool greyed, const ShownStates& shown)
{
    const im::MenuItem* m = im::Find_Menu_Item(item);
    // Offered and, for a greyed one, one the chassis has (read only when it counts).
    const bool available = on && (!greyed || isActiveItem(s_, item));
    bool ownMembers = false;
    for (const Enabler& e : Item_Enablers())
        ownMembers = ownMembers || (e.kind == Offers::AuxSources && e.dependent == item);
    if (m && ownMembers) {
        for (const im::Member& source : m->controls.front().members)
            setMemberEnabled(w_, m->boxName, source.index, on && Is_Offered(Offers::AuxSources, item, shown, source.index));
    } else if (m && m->boxName.startsWith(QLatin1String("opt"))) {
        for (QAbstractButton* b : w_.members(m->boxName))
            b->setEnabled(available);
    }
    if (const Parts* parts = partsOf(Offers::Item, item)) {
        for (const QString& name : parts->shown)
            w_.setShown(name, on);
        for (const QString& name : parts->enabled)
            w_.setEnabled(name, on);
    }

    if (available) {
        w_.Mark_Item_Available(item);
    } else if (greyed) {
        w_.Mark_Item_Unavailable(item);
    } else {
        w_.setEnabled(frameOf(item), false);
        w_.setShown(arrayName(QStringLiteral("imgDefault"), item), false);
    }

    if (!Is_Controller(item))
        return;
    if (available) {
        runHandler(item);
    } else if (!on) {
        for (const Enabler& e : Item_Enablers())
            if (e.controller == item)
                offer(e, false, shown);
    }
}

// An offered frame is enabled and its mark checked; a withdrawn one greys (mark hidden, Index
// entry unavailable, frame disabled) or is only disabled with its mark hidden.
void CoupledItems::offerFrame(int frame, bool on, bool greyed)
{
    const QString name = arrayName(QStringLiteral("fraBonusItem"), frame);
    const Parts* parts = partsOf(Offers::BonusFrame, frame);
    if (on) {
        w_.setEnabled(name, true);
        if (parts) {
            for (const QString& part : parts->enabled)
                w_.setEnabled(part, true);
            if (w_.Source_Address_Supported())
                for (const QString& part : parts->whenSupported)
                    w_.setEnabled(part, true);
            w_.bonus().Check_CateDefault(parts->firstRow.first, parts->firstRow.second);
        }
        return;
    }
    if (parts) {
        for (const QString& part : parts->enabled + parts->whenSupported)
            w_.setEnabled(part, false);
    }
    w_.setShown(arrayName(QStringLiteral("imgBonusDefault"), frame), false);
    if (greyed)
        InstallerWindow::Set_Entry_Look(w_.bonusIndexEntry(frame), EntryLook::Inactive);
    w_.setEnabled(name, false);
}

// What a controller's control shows now. An option group counts as "Disabled" (0) while its
// frame is disabled or its first option is chosen, and as its choice otherwise (1 while none
// is chosen); a list without a known entry counts as what it shows while the chassis lacks
// the item.
std::optional<int> CoupledItems::shownNow(int controller) const
{
    const im::MenuItem* m = im::Find_Menu_Item(controller);
    if (!m)
        return std::nullopt;
    if (QButtonGroup* g = w_.group(m->boxName))
        return isFrameEnabled(w_, controller) && !isMemberChecked(w_, m->boxName, 0) ? std::max(g->checkedId(), 1) : 0;
    auto* cbo = w_.ctl<QComboBox>(m->boxName);
    if (const std::optional<int> s = cbo ? Shown_State(controller, cbo->currentText()) : std::nullopt)
        return s;
    const std::optional<QString> inactive = Shown_While_Inactive(controller);
    return inactive ? Shown_State(controller, *inactive) : std::nullopt;
}

void CoupledItems::runHandler(int controller)
{
    static const std::pair<int, void (CoupledItems::*)()> kHandlers[] = {
        {4, &CoupledItems::Start_Channel_Click},
        {119, &CoupledItems::Data_Channel_Click},
        {121, &CoupledItems::Wake_Hour_Click},
    };
    for (const auto& [n, handler] : kHandlers)
        if (n == controller)
            (this->*handler)();
}

} // namespace tavro
