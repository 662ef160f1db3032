/*
 * Implements the by-name operations of NamedControls over its two tables: controls_ maps object
 * names to widgets and groups_ maps array names to button groups. Each helper looks up its target
 * first. When the name is missing or the widget is of another type, it does nothing or returns
 * empty. Index entries take one of three background colours. Because those colours are fixed,
 * Entry_Has_Background can read an entry's look back from its palette.
 */
#include "installer/ui/NamedControls.h"

#include "installer/MenuCatalogue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

#include <algorithm>

namespace tavro {

namespace {

// The three Index entry backgrounds. Entry_Has_Background compares against these exact values, so
// changing one also changes what it reports for entries already drawn.
const QColor kActiveBack(241, 235, 220);
const QColor kInactiveBack(227, 220, 200);
const QColor kMarkedBack(255, 176, 179);

} // namespace

QWidget* NamedControls::member(const QString& name, int index) const
{
    return controls_.value(arrayName(name, index));
}

QLabel* NamedControls::indexEntry(int item) const
{
    return ctl<QLabel>(arrayName(QStringLiteral("txtIndex"), item));
}

QLabel* NamedControls::bonusIndexEntry(int frame) const
{
    return ctl<QLabel>(arrayName(QStringLiteral("txtBonusIndex"), frame));
}

void NamedControls::Set_Entry_Background(QLabel* entry, EntryLook look)
{
    if (!entry)
        return;
    QPalette pal = entry->palette();
    pal.setColor(QPalette::Window, look == EntryLook::Active ? kActiveBack
                                   : look == EntryLook::Inactive ? kInactiveBack
                                                                 : kMarkedBack);
    entry->setPalette(pal);
    // A QLabel paints its palette's Window colour only with auto-fill on; without this line the
    // background change would not show.
    entry->setAutoFillBackground(true);
}

void NamedControls::Set_Entry_Text_Colour(QLabel* entry, EntryLook look)
{
    if (!entry)
        return;
    QPalette pal = entry->palette();
    // The inactive text is the grey of the application's workspace.
    pal.setColor(QPalette::WindowText, look == EntryLook::Inactive ? QApplication::palette().color(QPalette::Dark)
                                                                   : QApplication::palette().color(QPalette::WindowText));
    entry->setPalette(pal);
}

void NamedControls::Set_Entry_Look(QLabel* entry, EntryLook look)
{
    Set_Entry_Background(entry, look);
    Set_Entry_Text_Colour(entry, look);
}

bool NamedControls::Entry_Has_Background(const QLabel* entry, EntryLook look)
{
    if (!entry)
        return false;
    const QColor c = entry->palette().color(QPalette::Window);
    return c == (look == EntryLook::Active ? kActiveBack : look == EntryLook::Inactive ? kInactiveBack : kMarkedBack);
}

void NamedControls::setCheckState(QAbstractButton* b, int state)
{
    auto* chk = qobject_cast<QCheckBox*>(b);
    if (!chk)
        return;
    // A state other than 0 or 1 turns tri-state on first, because a two-state check box cannot
    // hold PartiallyChecked. For example, state 2 gives grey. The box stays tri-state after later
    // calls.
    if (state != 0 && state != 1)
        chk->setTristate(true);
    chk->setCheckState(state == 0 ? Qt::Unchecked : state == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

// ---------------------------------------------------------------- small control helpers

QList<QAbstractButton*> NamedControls::members(const QString& group) const
{
    QList<QAbstractButton*> out;
    if (QButtonGroup* g = groups_.value(group)) {
        out = g->buttons();
        // buttons() does not return members in id order. Sorting by id puts member 0 first, so
        // callers can index the list by member number.
        std::sort(out.begin(), out.end(), [g](QAbstractButton* a, QAbstractButton* b) { return g->id(a) < g->id(b); });
    }
    return out;
}

void NamedControls::setEnabled(const QString& name, bool on)
{
    if (QWidget* w = control(name))
        w->setEnabled(on);
}

void NamedControls::setShown(const QString& name, bool on)
{
    if (QWidget* w = control(name))
        w->setVisible(on);
}

void NamedControls::setCaption(const QString& name, const QString& text)
{
    if (auto* l = ctl<QLabel>(name))
        l->setText(text);
}

// Refills a combo or list box with `entries` (`replace`), or appends them.
void NamedControls::fillList(const QString& box, const std::vector<im::Entry>& entries, bool replace)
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

void NamedControls::Set_Option_State(const QString& mode, const QString& group)
{
    QButtonGroup* g = groups_.value(group);
    if (!g)
        return;
    // Exclusivity is saved here and restored after the loop, so switching members off in "disable"
    // mode leaves the group's behaviour as it was.
    const bool exclusive = g->exclusive();
    if (mode == QLatin1String("disable"))
        g->setExclusive(false); // lets the checked member be switched off
    for (QAbstractButton* b : g->buttons()) {
        b->setVisible(true);
        if (mode == QLatin1String("refresh")) {
            b->setEnabled(true);
        } else if (mode == QLatin1String("disable")) {
            b->setEnabled(false);
            // setCheckState clears check boxes, including grey ones, and skips other buttons.
            // setChecked(false) then switches off option buttons too.
            setCheckState(b, 0);
            b->setChecked(false);
        }
    }
    g->setExclusive(exclusive);
}

void NamedControls::Select_List_Item(const QString& list, int value)
{
    auto* lst = ctl<QListWidget>(list);
    if (!lst)
        return;
    lst->setEnabled(true);
    lst->clearSelection();
    // Only the first 256 entries are searched. A matching entry further down is never selected.
    // With no match, the list stays enabled with nothing selected.
    for (int i = 0; i < std::min(lst->count(), 256); ++i)
        if (lst->item(i)->data(Qt::UserRole).toInt() == value) {
            lst->setCurrentRow(i);
            lst->item(i)->setSelected(true);
            return;
        }
}

std::optional<int> NamedControls::Get_Option_Index(const QString& group) const
{
    QButtonGroup* g = groups_.value(group);
    if (!g)
        return std::nullopt;
    // Members are walked in id order, so in a non-exclusive group with several checked, the lowest
    // id wins. If none is checked, or the group name is unknown, the result is nullopt.
    for (QAbstractButton* b : members(group))
        if (b->isChecked())
            return g->id(b);
    return std::nullopt;
}

std::optional<int> NamedControls::Get_List_Selection(const QString& list) const
{
    auto* lst = ctl<QListWidget>(list);
    if (!lst)
        return std::nullopt;
    // Returns the item data of the first selected entry among the first 256, not its row number.
    for (int i = 0; i < std::min(lst->count(), 256); ++i)
        if (lst->item(i)->isSelected())
            return lst->item(i)->data(Qt::UserRole).toInt();
    return std::nullopt;
}

} // namespace tavro
