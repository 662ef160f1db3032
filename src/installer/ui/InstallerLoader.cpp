// Loading the working `Install` rows into the item controls, and the helpers the loaders
// share with the handlers.
#include "installer/ItemDecoding.h"
#include "installer/ItemRules.h"
#include "installer/MenuCatalogue.h"
#include "installer/MenuRows.h"
#include "installer/ProfileWords.h"
#include "installer/ui/InstallerWindow.h"
#include "shell/Session.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>

namespace tavro {

namespace {

QString kindOf(const QString& name)
{
    return name.left(3);
}

// A check box's state from a number: 0 clear, 1 checked, anything else grey.
void setCheckState(QAbstractButton* b, int state)
{
    auto* chk = qobject_cast<QCheckBox*>(b);
    if (!chk)
        return;
    if (state != 0 && state != 1)
        chk->setTristate(true);
    chk->setCheckState(state == 0 ? Qt::Unchecked : state == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

// The labels an item's catalogue entry names (range and displayed-volume labels of sliders).
QStringList labelsOf(int item)
{
    QStringList out;
    if (const im::MenuItem* m = im::Find_Menu_Item(item))
        for (const im::Control& c : m->controls)
            if (c.type == im::ControlType::Label)
                out << c.name;
    return out;
}

} // namespace

// ---------------------------------------------------------------- small control helpers

QList<QAbstractButton*> InstallerWindow::members(const QString& group) const
{
    QList<QAbstractButton*> out;
    if (QButtonGroup* g = groups_.value(group)) {
        out = g->buttons();
        std::sort(out.begin(), out.end(), [g](QAbstractButton* a, QAbstractButton* b) { return g->id(a) < g->id(b); });
    }
    return out;
}

void InstallerWindow::setEnabled(const QString& name, bool on)
{
    if (QWidget* w = control(name))
        w->setEnabled(on);
}

void InstallerWindow::setShown(const QString& name, bool on)
{
    if (QWidget* w = control(name))
        w->setVisible(on);
}

void InstallerWindow::setCaption(const QString& name, const QString& text)
{
    if (auto* l = ctl<QLabel>(name))
        l->setText(text);
}

// Refills a combo or list box with the entries it is built with.
void InstallerWindow::rebuildList(const QString& box)
{
    const im::Control* c = im::Find_Control(box);
    if (auto* cbo = ctl<QComboBox>(box)) {
        cbo->clear();
        if (c)
            for (const im::Entry& e : c->entries)
                cbo->addItem(e.text, e.data);
    } else if (auto* lst = ctl<QListWidget>(box)) {
        lst->clear();
        if (c)
            for (const im::Entry& e : c->entries) {
                auto* it = new QListWidgetItem(e.text, lst);
                it->setData(Qt::UserRole, e.data);
            }
    }
}

// Shows the entry with that text; a text the box does not hold shows no entry.
void InstallerWindow::selectComboText(const QString& box, const QString& text)
{
    if (auto* cbo = ctl<QComboBox>(box))
        cbo->setCurrentIndex(cbo->findText(text, Qt::MatchExactly));
}

// Shows the entry at that position; a position beyond the entries shows no entry.
void InstallerWindow::setComboPosition(const QString& box, int position)
{
    if (auto* cbo = ctl<QComboBox>(box))
        cbo->setCurrentIndex(position >= 0 && position < cbo->count() ? position : -1);
}

// ---------------------------------------------------------------- the helper family

void InstallerWindow::Set_Option_State(const QString& mode, const QString& group)
{
    QButtonGroup* g = groups_.value(group);
    if (!g)
        return;
    const bool exclusive = g->exclusive();
    if (mode == QLatin1String("disable"))
        g->setExclusive(false); // lets the checked member be switched off
    for (QAbstractButton* b : g->buttons()) {
        b->setVisible(true);
        if (mode == QLatin1String("refresh")) {
            b->setEnabled(true);
        } else if (mode == QLatin1String("disable")) {
            b->setEnabled(false);
            setCheckState(b, 0);
            b->setChecked(false);
        }
    }
    g->setExclusive(exclusive);
}

void InstallerWindow::Set_Option_Captions(const QString& group, const QString& text)
{
    if (text.isEmpty())
        return;
    for (QAbstractButton* b : members(group))
        if (const QString piece = Caption_Piece(text, groups_.value(group)->id(b)); !piece.isEmpty())
            b->setText(piece);
}

void InstallerWindow::Set_List_Captions(const QString& box, const QString& text)
{
    if (text.isEmpty())
        return;
    auto* cbo = ctl<QComboBox>(box);
    auto* lst = ctl<QListWidget>(box);
    const int count = cbo ? cbo->count() : lst ? lst->count() : 0;
    for (int i = 0; i < count; ++i) {
        const QString piece = Caption_Piece(text, i);
        if (piece.isEmpty())
            continue;
        if (cbo)
            cbo->setItemText(i, piece);
        else
            lst->item(i)->setText(piece);
    }
}

bool InstallerWindow::Hide_Disabled_Options(const QString& group, const QString& text)
{
    QButtonGroup* g = groups_.value(group);
    if (!g)
        return false;
    std::vector<int> ids;
    for (QAbstractButton* b : g->buttons())
        ids.push_back(g->id(b));
    const DisabledOptions disabled = Disabled_Options(ids, text);
    for (int n : disabled.hidden)
        g->button(n)->setVisible(false);
    return disabled.outside;
}

void InstallerWindow::Remove_Disabled_Items(const QString& box, const QString& text)
{
    auto* cbo = ctl<QComboBox>(box);
    auto* lst = ctl<QListWidget>(box);
    for (int n : Removal_Positions(cbo ? cbo->count() : lst ? lst->count() : 0, text)) {
        if (cbo)
            cbo->removeItem(n);
        else
            delete lst->takeItem(n);
    }
}

void InstallerWindow::Select_List_Item(const QString& list, int value)
{
    auto* lst = ctl<QListWidget>(list);
    if (!lst)
        return;
    lst->setEnabled(true);
    lst->clearSelection();
    for (int i = 0; i < std::min(lst->count(), 256); ++i)
        if (lst->item(i)->data(Qt::UserRole).toInt() == value) {
            lst->setCurrentRow(i);
            lst->item(i)->setSelected(true);
            return;
        }
}

std::optional<int> InstallerWindow::Get_Option_Index(const QString& group) const
{
    QButtonGroup* g = groups_.value(group);
    if (!g)
        return std::nullopt;
    for (QAbstractButton* b : members(group))
        if (b->isChecked())
            return g->id(b);
    return std::nullopt;
}

std::optional<int> InstallerWindow::Get_List_Selection(const QString& list) const
{
    auto* lst = ctl<QListWidget>(list);
    if (!lst)
        return std::nullopt;
    for (int i = 0; i < std::min(lst->count(), 256); ++i)
        if (lst->item(i)->isSelected())
            return lst->item(i)->data(Qt::UserRole).toInt();
    return std::nullopt;
}

void InstallerWindow::Set_Option_Value(int item, int value, const QString& group, const QString& optDisable)
{
    Set_Option_State(QStringLiteral("refresh"), group);
    const bool flag = Hide_Disabled_Options(group, optDisable);
    const int v = value;
    switch (item) {
    case 20: {
        loader.IR_Speaker_Unsupported = flag;
        setShown(QStringLiteral("fraIRSpkr"), !flag);
        if (!flag)
            if (auto* b = qobject_cast<QAbstractButton*>(member(QStringLiteral("optIRSpkr"), (v / 64) & 1)))
                b->setChecked(true);
        setEnabled(QStringLiteral("lblIRmode"), true);
        setEnabled(QStringLiteral("lblIRbed"), true);
        setEnabled(QStringLiteral("cboIRbed"), true);
        if (auto* cbo = ctl<QComboBox>(QStringLiteral("cboIRbed"))) {
            cbo->clear();
            for (int i = 1; i <= IR_Bed_Count((v / 16) & 3); ++i)
                cbo->addItem(QString::number(i), i);
        }
        setComboPosition(QStringLiteral("cboIRbed"), v & 15);
        break;
    }
    case 27:
        setEnabled(QStringLiteral("lblPellinIRcodes"), true);
        loader.Hosp_Speaker_Unsupported = flag;
        setShown(QStringLiteral("fraPillowSpkVolt"), !flag);
        setShown(QStringLiteral("fraHospSpkr"), !flag);
        if (!flag) {
            Select_List_Item(QStringLiteral("lstPillowSpkVolt"), (v / 16) & 3);
            if (auto* b = qobject_cast<QAbstractButton*>(member(QStringLiteral("optHospSpkr"), (v / 64) & 3)))
                b->setChecked(true);
            Run_Coupled_Handler(27, v & 3);
        }
        break;
    case 35:
    case 87:
    case 93: {
        const QString frame = item == 35 ? QStringLiteral("fraHPDHDMI1")
                              : item == 87 ? QStringLiteral("fraRGBAutoAdj")
                                           : QStringLiteral("fraRJPScaler");
        const QString check = item == 35 ? QStringLiteral("chkHPDHDMI1")
                              : item == 87 ? QStringLiteral("chkRGBAutoAdj")
                                           : QStringLiteral("chkRJPScaler");
        (item == 35 ? loader.HPD_Unsupported : item == 87 ? loader.RGB_AutoAdj_Unsupported : loader.RJP_Scaler_Unsupported) =
            flag;
        setShown(frame, !flag);
        if (!flag) {
            const int state = item == 35 ? (v / 4) & 1 : item == 87 ? (v / 16) & 3 : (v / 4) & 3;
            setCheckState(ctl<QAbstractButton>(check), state);
            setShown(check, true);
            Run_Coupled_Handler(item, v & 3);
        }
        break;
    }
    case 97:
        setEnabled(QStringLiteral("lblSpkOut"), true);
        if (optDisable.contains(QLatin1Char('9')))
            setShown(QStringLiteral("lblLineOut"), false);
        else
            setEnabled(QStringLiteral("lblLineOut"), true);
        break;
    case 113:
        loader.JXQ_Unsupported = flag;
        setShown(QStringLiteral("txtJXQDisable"), !flag);
        if (!flag)
            setCheckState(ctl<QAbstractButton>(QStringLiteral("chkJXQDisable")), (v / 128) & 1);
        break;
    default:
        break;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(member(group, Option_Member(item, v))))
        b->setChecked(true);
}

void InstallerWindow::Set_Check_Value(int item, int value, const QString& group, const QString& optDisable)
{
    int count = static_cast<int>(members(group).size());
    if (item == 42) {
        setCheckState(qobject_cast<QAbstractButton*>(member(group, 8)), value == 0 ? 0 : value == 255 ? 1 : 2);
        setEnabled(QStringLiteral("lblAIS"), true);
        count = 8;
    } else if (item == 101) {
        if (optDisable.contains(QLatin1Char('1')))
            setShown(QStringLiteral("lblBluetooth"), false);
        else
            setEnabled(QStringLiteral("lblBluetooth"), true);
    } else if (item == 118) {
        setEnabled(QStringLiteral("lblPwrSave"), true);
    }
    for (QAbstractButton* b : members(group)) {
        const int i = groups_.value(group)->id(b);
        if (i < count)
            setCheckState(b, (value >> i) & 1);
    }
    loader.IM_Controls_Shown = true;
}

void InstallerWindow::Set_Slider_Value(int item, int value, const QString& slider)
{
    auto* sld = ctl<QSlider>(slider);
    int v = value;
    const QString percent = QString::number(Displayed_Volume(value));
    if (item == 7) {
        for (const QString& l : labelsOf(7))
            setEnabled(l, true);
        setEnabled(QStringLiteral("chkStartVol"), true);
        auto* chk = ctl<QAbstractButton>(QStringLiteral("chkStartVol"));
        if (value == 255) {
            setCheckState(chk, 1);
            setEnabled(QStringLiteral("lblStVolDisplayed"), false);
            setEnabled(QStringLiteral("lblStVolConverted"), false);
            setCaption(QStringLiteral("lblStVolConverted"), QString());
            v = 0;
        } else {
            setCheckState(chk, 0);
            setCaption(QStringLiteral("lblStVolConverted"), percent);
        }
    } else if (item == 8 || item == 9) {
        for (const QString& l : labelsOf(item))
            setEnabled(l, true);
        setCaption(item == 8 ? QStringLiteral("lblMinVolConverted") : QStringLiteral("lblMaxVolConverted"), percent);
    } else if (item == 120) {
        setEnabled(QStringLiteral("chkPsdoPwrOff"), true);
        auto* chk = ctl<QAbstractButton>(QStringLiteral("chkPsdoPwrOff"));
        if (value == 0) {
            setCheckState(chk, 1);
            v = 1;
        } else {
            setCheckState(chk, 0);
        }
    }
    if (sld) {
        // Only the user moves a slider's handlers; the loader sets it quietly.
        const QSignalBlocker quiet(sld);
        sld->setValue(v);
        sld->setEnabled(true);
    }
}

// ---------------------------------------------------------------- Load_IMControl_Value

void InstallerWindow::Load_IMControl_Value()
{
    loader.IM_Controls_Shown = false;
    loader.IM_Controls_Ready = false;
    std::vector<MenuRow> rows = Read_Menu_Rows(s_);
    const bool apply = s_.profile.Apply_Defaults;
    // Rows read before any default is applied: #4 and #104 use #6 and #103 as stored.
    const auto storedRow = [&rows](int n) {
        const MenuRow* r = Find_Menu_Row(rows, n);
        return r ? std::optional<MenuRow>(*r) : std::nullopt;
    };
    const std::optional<MenuRow> row6 = storedRow(6);
    const std::optional<MenuRow> row103 = storedRow(103);
    const std::optional<MenuRow> row122 = storedRow(122);

    std::vector<int> defaulted;
    bool consumed122 = false;
    for (MenuRow& row : rows) {
        const int n = row.MenuNum;
        if (n == 122) {
            // Shown with #121; greyed here when #121 did not take it.
            if (!consumed122)
                Set_Entry_Look(indexEntry(122), EntryLook::Inactive);
            continue;
        }
        if (!row.BoxName.isEmpty())
            resetItem(row);
        if (apply) {
            row.InsVal = row.InsDefault;
            defaulted.push_back(n);
        }
        if (row.Iactive && !row.BoxName.isEmpty()) {
            showItem(row, row6 ? &*row6 : nullptr, row103 ? &*row103 : nullptr, row122 ? &*row122 : nullptr);
            consumed122 = consumed122 || n == 121;
        }
    }
    if (apply)
        Apply_Menu_Defaults(s_, defaulted);

    if (s_.profile.Install_Loaded) {
        Check_Default(0);
        Coupled_After_Load();
    }
    Check_Volume_Limits();
    loader.IM_Controls_Ready = true;
    s_.profile.Apply_Defaults = false;
}

// The state of an item before its chassis says whether it exists: built-in or chassis
// captions, frame disabled, mark hidden, control emptied and disabled.
void InstallerWindow::resetItem(const MenuRow& row)
{
    const int n = row.MenuNum;
    const QString box = row.BoxName;
    QLabel* entry = indexEntry(n);
    if (row.Caption) {
        if (auto* frame = ctl<QGroupBox>(arrayName(QStringLiteral("fraMenuItem"), n)))
            frame->setTitle(*row.Caption);
        // The row's caption names the item on the Index too, the built-in title as well as a
        // chassis' own.
        if (entry)
            entry->setText(im::Plain_Caption(*row.Caption));
        Set_Entry_Look(entry, EntryLook::Inactive);
    }
    setEnabled(arrayName(QStringLiteral("fraMenuItem"), n), false);
    setShown(arrayName(QStringLiteral("imgDefault"), n), false);

    const QString kind = kindOf(box);
    if (kind == QLatin1String("opt") || kind == QLatin1String("chk")) {
        // A previous chassis' captions give way to the built-in ones first.
        if (const im::Control* c = im::Find_Control(box))
            for (const im::Member& m : c->members)
                if (auto* b = qobject_cast<QAbstractButton*>(member(box, m.index)))
                    b->setText(m.caption);
        Set_Option_Captions(box, row.OptCaption);
        Set_Option_State(QStringLiteral("disable"), box);
    } else if (kind == QLatin1String("cbo") || kind == QLatin1String("lst")) {
        setEnabled(box, false);
    } else if (kind == QLatin1String("sld")) {
        if (auto* sld = ctl<QSlider>(box)) {
            const QSignalBlocker quiet(sld);
            sld->setValue(0);
            sld->setEnabled(false);
        }
    }

    switch (n) {
    case 1:
        setEnabled(QStringLiteral("lblPM"), false);
        setEnabled(QStringLiteral("lblPMHrs"), false);
        setComboPosition(box, 0);
        break;
    case 4:
        setEnabled(QStringLiteral("lblStartChannel"), false);
        setEnabled(QStringLiteral("lblStartAux"), false);
        rebuildList(box);
        selectComboText(box, QStringLiteral("Last Channel"));
        break;
    case 7:
        for (const QString& l : labelsOf(7))
            setEnabled(l, false);
        setEnabled(QStringLiteral("chkStartVol"), false);
        setCheckState(ctl<QAbstractButton>(QStringLiteral("chkStartVol")), 0);
        break;
    case 8:
    case 9:
        for (const QString& l : labelsOf(n))
            setEnabled(l, false);
        break;
    case 20:
        setEnabled(QStringLiteral("lblIRmode"), false);
        setEnabled(QStringLiteral("lblIRbed"), false);
        setComboPosition(QStringLiteral("cboIRbed"), 0);
        setEnabled(QStringLiteral("cboIRbed"), false);
        setShown(QStringLiteral("fraIRSpkr"), false);
        break;
    case 22:
        setEnabled(QStringLiteral("lblMaxHrs"), false);
        setEnabled(QStringLiteral("lblVHrs"), false);
        setComboPosition(box, 0);
        break;
    case 27:
        setEnabled(QStringLiteral("lblPellinIRcodes"), false);
        setShown(QStringLiteral("fraPillowSpkVolt"), false);
        setShown(QStringLiteral("fraHospSpkr"), false);
        break;
    case 35:
        setShown(QStringLiteral("chkHPDHDMI1"), false);
        setShown(QStringLiteral("fraHPDHDMI1"), false);
        break;
    case 36:
    case 91:
        if (QWidget* m = member(box, 2))
            m->hide();
        break;
    case 42:
        setEnabled(QStringLiteral("lblAIS"), false);
        break;
    case 49:
        setEnabled(QStringLiteral("lblDisAudioMenu"), false);
        setEnabled(QStringLiteral("chkDisAudioMenu"), false);
        rebuildList(box);
        setComboPosition(box, 0);
        break;
    case 77:
    case 96:
        if (auto* lst = ctl<QListWidget>(box))
            lst->clear();
        break;
    case 86:
    case 110:
        setComboPosition(box, 0);
        break;
    case 87:
        setShown(QStringLiteral("chkRGBAutoAdj"), false);
        setShown(QStringLiteral("fraRGBAutoAdj"), false);
        break;
    case 93:
        if (QWidget* m = member(box, 2))
            m->hide();
        setShown(QStringLiteral("chkRJPScaler"), false);
        setShown(QStringLiteral("fraRJPScaler"), false);
        break;
    case 97:
        setEnabled(QStringLiteral("lblSpkOut"), false);
        setShown(QStringLiteral("lblLineOut"), true);
        setEnabled(QStringLiteral("lblLineOut"), false);
        break;
    case 99:
        setEnabled(QStringLiteral("lblBacklight"), false);
        Set_Option_State(QStringLiteral("disable"), QStringLiteral("optBacklight"));
        break;
    case 101:
        setShown(QStringLiteral("lblBluetooth"), true);
        setEnabled(QStringLiteral("lblBluetooth"), false);
        break;
    case 104:
        setEnabled(QStringLiteral("lblStartMinor"), false);
        setComboPosition(box, 0);
        break;
    case 113:
        setShown(QStringLiteral("txtJXQDisable"), false);
        setShown(QStringLiteral("chkJXQDisable"), false);
        loader.JXQ_Unsupported = true;
        break;
    case 118:
        setEnabled(QStringLiteral("lblPwrSave"), false);
        break;
    case 119:
        rebuildList(box);
        setComboPosition(box, 0);
        break;
    case 120:
        setEnabled(QStringLiteral("chkPsdoPwrOff"), false);
        if (auto* sld = ctl<QSlider>(box)) {
            const QSignalBlocker quiet(sld);
            sld->setValue(1);
        }
        break;
    case 121:
        for (const char* name : {"cboRFWakeMin", "lblRFWakeMin", "lblRFWakeHr", "lblWakeColon"})
            setEnabled(QString::fromLatin1(name), false);
        break;
    default:
        break;
    }
}

// An active item: normal look, its value in its control, frame enabled. A Null value
// shows as the item's default, which is what a profile carries for it.
void InstallerWindow::showItem(const MenuRow& row, const MenuRow* carrier6, const MenuRow* item103,
                               const MenuRow* item122)
{
    const int n = row.MenuNum;
    const QString box = row.BoxName;
    const QString kind = kindOf(box);
    const int v = row.InsVal.value_or(row.InsDefault);
    const int v6 = carrier6 ? carrier6->InsVal.value_or(carrier6->InsDefault) : 0;
    Set_Entry_Look(indexEntry(n), EntryLook::Active);

    if (kind == QLatin1String("opt")) {
        Set_Option_Value(n, v, box, row.OptDisable);
    } else if (kind == QLatin1String("cbo")) {
        setEnabled(box, true);
        switch (n) {
        case 1:
        case 22:
        case 86:
            setComboPosition(box, v);
            if (n != 86) {
                setEnabled(n == 1 ? QStringLiteral("lblPM") : QStringLiteral("lblMaxHrs"), true);
                setEnabled(n == 1 ? QStringLiteral("lblPMHrs") : QStringLiteral("lblVHrs"), true);
            }
            break;
        case 4: {
            Remove_Disabled_Items(box, row.OptDisable);
            const int v103 = item103 ? item103->InsVal.value_or(item103->InsDefault) : 0;
            if (auto* cbo = ctl<QComboBox>(box))
                for (const im::Entry& e : Virtual_Start_Channels(v103))
                    cbo->addItem(e.text, e.data);
            selectComboText(box, Start_Channel_Text(v, v6));
            setEnabled(QStringLiteral("lblStartChannel"), true);
            break;
        }
        case 49:
            Remove_Disabled_Items(box, row.OptDisable);
            setEnabled(QStringLiteral("lblDisAudioMenu"), true);
            setEnabled(QStringLiteral("chkDisAudioMenu"), true);
            setCheckState(ctl<QAbstractButton>(QStringLiteral("chkDisAudioMenu")), v & 1);
            setComboPosition(box, (v / 2) & 7);
            break;
        case 99:
            setEnabled(QStringLiteral("lblBacklight"), true);
            if (v < 201) {
                selectComboText(box, QString::number(v));
                Set_Option_State(QStringLiteral("refresh"), QStringLiteral("optBacklight"));
                Hide_Disabled_Options(QStringLiteral("optBacklight"), row.OptDisable);
            } else {
                Set_Option_Value(99, v, QStringLiteral("optBacklight"), row.OptDisable);
                // An automatic value without an option shows no level either.
                if (Option_Member(99, v) < 0)
                    setComboPosition(box, -1);
            }
            break;
        case 104:
            selectComboText(box, QString::number(Start_Minor_Number(v, v6)));
            setEnabled(QStringLiteral("lblStartMinor"), true);
            break;
        case 119:
            Remove_Disabled_Items(box, row.OptDisable);
            selectComboText(box, Data_Channel_Text(v, s_.profile.Domain_Name_Mode));
            break;
        case 121: {
            for (const char* name : {"cboRFWakeMin", "lblRFWakeMin", "lblRFWakeHr", "lblWakeColon"})
                setEnabled(QString::fromLatin1(name), true);
            selectComboText(box, Wake_Hour_Text(v));
            const QString minute = QStringLiteral("cboRFWakeMin");
            rebuildList(minute);
            if (item122) {
                Remove_Disabled_Items(minute, item122->OptDisable);
                selectComboText(minute, QString::number(item122->InsVal.value_or(item122->InsDefault)));
            }
            break;
        }
        default:
            selectComboText(box, QString::number(v));
            break;
        }
    } else if (kind == QLatin1String("chk")) {
        Set_Option_State(QStringLiteral("refresh"), box);
        Hide_Disabled_Options(box, row.OptDisable);
        Set_Check_Value(n, v, box, row.OptDisable);
    } else if (kind == QLatin1String("sld")) {
        Set_Slider_Value(n, v, box);
    } else if (kind == QLatin1String("lst")) {
        if (n == 77 || n == 96)
            rebuildList(box);
        Set_List_Captions(box, row.OptCaption);
        Remove_Disabled_Items(box, row.OptDisable);
        Select_List_Item(box, v);
    }
    loader.IM_Controls_Shown = true;
    setEnabled(arrayName(QStringLiteral("fraMenuItem"), n), true);
}

} // namespace tavro
