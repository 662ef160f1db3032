// Loading the working `Install` rows into the item controls: the window takes the steps of
// the core's view of the profile (installer/ItemPaint), and the helpers the bonus loader and
// the handlers share.
#include "installer/ItemDecoding.h"
#include "installer/ItemPaint.h"
#include "installer/MenuCatalogue.h"
#include "installer/MenuRows.h"
#include "installer/ProfileWords.h"
#include "installer/ui/BonusFrames.h"
#include "installer/ui/CoupledItems.h"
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

// ---------------------------------------------------------------- Load_IMControl_Value

void InstallerWindow::Load_IMControl_Value()
{
    // Both flags drop first. Check_Default does nothing until an ItemShown step sets
    // IM_Controls_Shown again, and storeItem ignores the signals raised while controls are filled
    // until IM_Controls_Ready returns at the end.
    loader.IM_Controls_Shown = false;
    loader.IM_Controls_Ready = false;
    // Apply_Defaults is read once here and cleared as the last step, so a Restore Defaults request
    // affects only this one load.
    const bool apply = s_.profile.Apply_Defaults;
    const std::vector<MenuRow> rows = Read_Menu_Rows(s_);
    // partUnsupported answers from this set, so it reflects the rows read by the latest load.
    loader.Parts_Unsupported = Unsupported_Secondary_Parts(rows);
    const ProfilePaint paint = Paint_Profile(rows, apply, s_.profile.Domain_Name_Mode);
    for (const ItemPaint& item : paint.items)
        Paint_Item(item);
    if (apply)
        Apply_Menu_Defaults(s_, paint.defaulted);

    // The full pass of Check_Default(0) and the re-run of the coupled items happen only once a
    // profile's Install rows are loaded. The volume limits below are checked on every load.
    if (s_.profile.Install_Loaded) {
        Check_Default(0);
        coupled_->Coupled_After_Load();
    }
    coupled_->Check_Volume_Limits();
    loader.IM_Controls_Ready = true;
    s_.profile.Apply_Defaults = false;
}

// Takes the steps of showing one item, in their order: the window's part of the view is
// only this, the same for every item.
void InstallerWindow::Paint_Item(const ItemPaint& paint)
{
    // Steps run in the order the core listed them. A selection step only finds entries that an
    // earlier step in the list has already filled.
    for (const PaintStep& step : paint.steps) {
        switch (step.kind) {
        case PaintKind::Enabled:
            setEnabled(step.name, step.on);
            break;
        case PaintKind::Shown:
            setShown(step.name, step.on);
            break;
        case PaintKind::Caption:
            // A frame takes the caption as its title and a button as its text; any other control
            // goes by name to setCaption.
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
            // Entries and AddEntries differ only in the flag passed to fillList.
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
            coupled_->Run_Coupled_Handler(step.number, step.member);
            break;
        case PaintKind::ItemShown:
            // This is what lets Check_Default work again once the load is done.
            loader.IM_Controls_Shown = true;
            break;
        }
    }
}

bool InstallerWindow::partUnsupported(int item) const
{
    // Without the set a load builds, the item's own row is read and tested instead.
    if (!loader.Parts_Unsupported)
        return [&] {
            const std::optional<MenuRow> row = Read_Menu_Row(s_, item);
            return row && Secondary_Part_Unsupported(*row);
        }();
    return loader.Parts_Unsupported->count(item) != 0;
}

} // namespace tavro
