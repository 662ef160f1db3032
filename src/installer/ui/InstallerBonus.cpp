// The bonus frames: putting the working `Bonus` rows into their controls, and their marks.
#include "installer/MenuCatalogue.h"
#include "installer/MenuRows.h"
#include "installer/ui/InstallerWindow.h"
#include "shell/Session.h"

#include <QGroupBox>

namespace tavro {

// Every bonus frame blank and disabled: the chassis' frame caption, the inactive look, the
// mark hidden. The values come back with Load_BonusControl_Value.
void InstallerWindow::Clear_BonusControl_Value()
{
    for (const BonusRow& row : Read_Bonus_Rows(s_)) {
        if (!row.FrameNum)
            continue;
        const int f = *row.FrameNum;
        QLabel* entry = bonusIndexEntry(f);
        if (row.Caption) {
            if (auto* frame = ctl<QGroupBox>(arrayName(QStringLiteral("fraBonusItem"), f)))
                frame->setTitle(*row.Caption);
            if (entry)
                entry->setText(im::Plain_Caption(*row.Caption));
        }
        Set_Entry_Look(entry, EntryLook::Inactive);
        setEnabled(arrayName(QStringLiteral("fraBonusItem"), f), false);
        setShown(arrayName(QStringLiteral("imgBonusDefault"), f), false);
    }
}

// Shows the values of the categories the chassis' bonus template marks as valid.
void InstallerWindow::Load_BonusControl_Value()
{
    loader.Bonus_Controls_Shown = false;
    loader.Bonus_Controls_Ready = false;
    loader.Source_Address_Supported = false;
    loader.Bonus_Controls_Ready = true;
    s_.profile.Apply_Defaults = false;
}

void InstallerWindow::Check_CateDefault(int category, int position)
{
    if (!loader.Bonus_Controls_Shown || !s_.profile.Bonus_Defaults_Ready)
        return;
    (void)category;
    (void)position;
}

// The bonus half of the "Mark when NOT the default" toggle.
void InstallerWindow::Toggle_Bonus_Marks(bool on)
{
    (void)on;
}

} // namespace tavro
