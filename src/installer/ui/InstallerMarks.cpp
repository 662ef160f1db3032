// Default marks: the mark picture and Index look of every item, the menu toggle "Mark when
// NOT the default", and Restore Defaults.
#include "installer/DefaultMarks.h"
#include "installer/ItemRules.h"
#include "installer/WorkingProfile.h"
#include "installer/ui/BonusFrames.h"
#include "installer/ui/CoupledItems.h"
#include "installer/ui/InstallerWindow.h"
#include "shell/Session.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>

namespace tavro {

namespace {

// The row of the item that carries part of `item`'s value (#6 for #104), or nullptr.
const MenuRow* carrierRow(const std::vector<MenuRow>& rows, int item)
{
    const CarriedValue* carried = Carried_Value(item);
    return carried ? Find_Menu_Row(rows, carried->carrier) : nullptr;
}

} // namespace

// Shows one active item's mark from its comparison. In the full pass an item found equal is
// only touched when its mark is showing.
void InstallerWindow::showMark(int item, const MenuRow& row, const MenuRow* carrier, bool fullPass)
{
    QWidget* mark = control(arrayName(QStringLiteral("imgDefault"), item));
    QLabel* entry = indexEntry(item);
    if (Differs_From_Default(row, carrier)) {
        if (mark)
            mark->show();
        Set_Entry_Background(entry, EntryLook::Marked);
    } else if (!fullPass || (mark && !mark->isHidden())) {
        if (mark)
            mark->hide();
        Set_Entry_Background(entry, EntryLook::Active);
    }
}

void InstallerWindow::Check_Default(int item)
{
    if (!loader.IM_Controls_Shown || !s_.profile.IMS_Defaults_Ready)
        return;
    const bool marking = mnuMarkNonDefault_->isChecked();
    auto hideMark = [this](int n, EntryLook look) {
        if (QWidget* mark = control(arrayName(QStringLiteral("imgDefault"), n)))
            mark->hide();
        Set_Entry_Background(indexEntry(n), look);
    };

    if (item != 0) {
        const std::optional<MenuRow> row = Read_Menu_Row(s_, item);
        if (!row || row->BoxName.isEmpty())
            return;
        if (!row->Iactive) {
            hideMark(item, EntryLook::Inactive);
            Set_Entry_Text_Colour(indexEntry(item), EntryLook::Inactive);
            return;
        }
        if (marking) {
            // An item compared together with a value another item carries reads that row too.
            const CarriedValue* carried = Carried_Value(item);
            const std::optional<MenuRow> carrier = carried ? Read_Menu_Row(s_, carried->carrier) : std::nullopt;
            showMark(item, *row, carrier ? &*carrier : nullptr, false);
        } else {
            hideMark(item, EntryLook::Active);
        }
        Set_Entry_Text_Colour(indexEntry(item), EntryLook::Active);
        return;
    }

    const std::vector<MenuRow> rows = Read_Menu_Rows(s_);
    for (const MenuRow& r : rows) {
        if (r.BoxName.isEmpty())
            continue;
        if (!r.Iactive)
            hideMark(r.MenuNum, EntryLook::Inactive);
        else if (marking)
            showMark(r.MenuNum, r, carrierRow(rows, r.MenuNum), true);
        else
            hideMark(r.MenuNum, EntryLook::Active);
    }
}

void InstallerWindow::Mark_Item_Unavailable(int item)
{
    setEnabled(arrayName(QStringLiteral("fraMenuItem"), item), false);
    setShown(arrayName(QStringLiteral("imgDefault"), item), false);
    Set_Entry_Look(indexEntry(item), EntryLook::Inactive);
}

void InstallerWindow::Mark_Item_Available(int item)
{
    setEnabled(arrayName(QStringLiteral("fraMenuItem"), item), true);
    Check_Default(item);
}

// The menu check has already flipped when this runs; it works on what the window shows,
// whether or not a profile is loaded.
void InstallerWindow::Toggle_Mark_Non_Default()
{
    const bool nowOn = mnuMarkNonDefault_->isChecked();
    const std::vector<MenuRow> rows = Read_Menu_Rows(s_);
    for (const MenuRow& r : rows) {
        if (r.BoxName.isEmpty() || !r.Iactive)
            continue;
        QWidget* mark = control(arrayName(QStringLiteral("imgDefault"), r.MenuNum));
        QLabel* entry = indexEntry(r.MenuNum);
        if (!nowOn) {
            if (mark && !mark->isHidden()) {
                mark->hide();
                Set_Entry_Background(entry, EntryLook::Active);
            }
        } else if (!Entry_Has_Background(entry, EntryLook::Inactive) && Differs_From_Default(r, carrierRow(rows, r.MenuNum))) {
            if (mark)
                mark->show();
            Set_Entry_Background(entry, EntryLook::Marked);
        }
    }
    bonus_->Toggle_Bonus_Marks(nowOn);
    s_.profile.Mark_Non_Default = nowOn;
}

void InstallerWindow::Restore_Defaults()
{
    const Answer a = s_.ui->askBeforeLoss(QStringLiteral("This operation will set the Installer Menu items pertaining to this "
                                                         "model to their default setting.\r\n\t\t\t\tContinue?"),
                                          QStringLiteral("Factory Defaults"), Buttons::YesNo, Icon::None);
    if (a != Answer::Yes)
        return;
    s_.profile.Apply_Defaults = true;
    Load_IMS_Defaults(s_);
    s_.profile.Apply_Defaults = true;
    Load_Bonus_Defaults(s_);
    bonus_->Clear_BonusControl_Value();
    if (!s_.profile.BonusTemplate.isEmpty())
        bonus_->Load_BonusControl_Value();
    Load_IMControl_Value();
    Check_Install_Status();
}

} // namespace tavro
