// Loading the working `Install` rows into the item controls: the window takes the steps of
// the core's view of the profile (installer/ItemPaint), and the helpers the bonus loader and
// the handlers share.
#include "installer/ItemDecoding.h"
#include "installer/ItemPaint.h"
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
#include <optional>

namespace tavro {

namespace {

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

// Refills a combo or list box with `entries` (`replace`), or appends them.
void InstallerWindow::fillList(const QString& box, const std::vector<im::Entry>& entries, bool replace)
{
    if (auto* cbo = ctl<QComboBox>(box)) {
        if (replace)
            cbo->clear();
        for (const im::Entry& e : entries)
            cbo->addItem(e.text, e.data);
    } else if (auto* lst = ctl<QListWidget>(box)) {
        if (replace)
            lst->clear();
        for (const im::Entry& e : entries) {
            auto* it = new QListWidgetItem(e.text, lst);
            it->setData(Qt::UserRole, e.data);
        }
    }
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

void InstallerWindow::Set_Option_Value(int value, const QString& group, const QString& optDisable)
{
    Set_Option_State(QStringLiteral("refresh"), group);
    Hide_Disabled_Options(group, optDisable);
    if (auto* b = qobject_cast<QAbstractButton*>(member(group, Option_Member(0, value))))
        b->setChecked(true);
}

// ---------------------------------------------------------------- Load_IMControl_Value

void InstallerWindow::Load_IMControl_Value()
{
    loader.IM_Controls_Shown = false;
    loader.IM_Controls_Ready = false;
    const bool apply = s_.profile.Apply_Defaults;
    const ProfilePaint paint = Paint_Profile(Read_Menu_Rows(s_), apply, s_.profile.Domain_Name_Mode);
    for (const ItemPaint& item : paint.items)
        Paint_Item(item);
    if (apply)
        Apply_Menu_Defaults(s_, paint.defaulted);

    if (s_.profile.Install_Loaded) {
        Check_Default(0);
        Coupled_After_Load();
    }
    Check_Volume_Limits();
    loader.IM_Controls_Ready = true;
    s_.profile.Apply_Defaults = false;
}

// Takes the steps of showing one item, in their order: the window's part of the view is
// only this, the same for every item.
void InstallerWindow::Paint_Item(const ItemPaint& paint)
{
    for (const PaintStep& step : paint.steps) {
        switch (step.kind) {
        case PaintKind::Enabled:
            setEnabled(step.name, step.on);
            break;
        case PaintKind::Shown:
            setShown(step.name, step.on);
            break;
        case PaintKind::Caption:
            if (auto* frame = ctl<QGroupBox>(step.name))
                frame->setTitle(step.text);
            else if (auto* button = ctl<QAbstractButton>(step.name))
                button->setText(step.text);
            else
                setCaption(step.name, step.text);
            break;
        case PaintKind::IndexText:
            if (QLabel* entry = indexEntry(step.number))
                entry->setText(step.text);
            break;
        case PaintKind::IndexLook:
            Set_Entry_Look(indexEntry(step.number), step.on ? EntryLook::Active : EntryLook::Inactive);
            break;
        case PaintKind::Check:
            setCheckState(ctl<QAbstractButton>(step.name), step.number);
            break;
        case PaintKind::Checked:
            if (auto* button = ctl<QAbstractButton>(step.name))
                button->setChecked(step.on);
            break;
        case PaintKind::Exclusive:
            if (QButtonGroup* g = group(step.name))
                g->setExclusive(step.on);
            break;
        case PaintKind::Entries:
            fillList(step.name, step.entries, true);
            break;
        case PaintKind::AddEntries:
            fillList(step.name, step.entries, false);
            break;
        case PaintKind::RemoveAt:
            if (auto* cbo = ctl<QComboBox>(step.name))
                cbo->removeItem(step.number);
            else if (auto* lst = ctl<QListWidget>(step.name))
                delete lst->takeItem(step.number);
            break;
        case PaintKind::SelectText:
            if (auto* cbo = ctl<QComboBox>(step.name))
                cbo->setCurrentIndex(cbo->findText(step.text, Qt::MatchExactly));
            break;
        case PaintKind::Position:
            if (auto* cbo = ctl<QComboBox>(step.name))
                cbo->setCurrentIndex(step.number >= 0 && step.number < cbo->count() ? step.number : -1);
            break;
        case PaintKind::SelectData:
            Select_List_Item(step.name, step.number);
            break;
        case PaintKind::Slider:
            if (auto* sld = ctl<QSlider>(step.name)) {
                // Only the user moves a slider's handlers; the loader sets it quietly.
                const QSignalBlocker quiet(sld);
                sld->setValue(step.number);
            }
            break;
        case PaintKind::Coupled:
            Run_Coupled_Handler(step.number, step.member);
            break;
        case PaintKind::ItemShown:
            loader.IM_Controls_Shown = true;
            break;
        }
    }
}

bool InstallerWindow::partUnsupported(int item) const
{
    const std::optional<MenuRow> row = Read_Menu_Row(s_, item);
    return row && Secondary_Part_Unsupported(*row);
}

} // namespace tavro
