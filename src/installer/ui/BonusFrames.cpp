/*
 * Clears and fills the controls of the bonus frames from the working `Bonus` rows, and keeps each
 * frame's "not the default" mark. Clear_BonusControl_Value walks the rows and blanks every control
 * a row names. Load_BonusControl_Value then gets the core's BonusView of the same rows, and Paint
 * writes it into the controls, with Bonus_Controls_Ready cleared meanwhile so the handlers store
 * nothing. Check_CateDefault and Toggle_Bonus_Marks compare rows with their defaults frame by
 * frame, via Walk_Bonus_Frames, and show or hide each frame's mark and entry background.
 * Apps_Changed_Count carries the number of differing app rows between calls, because frame 11 is
 * marked once any app differs.
 */
#include "installer/ui/BonusFrames.h"

#include "installer/BonusMarks.h"
#include "installer/BonusView.h"
#include "installer/MenuCatalogue.h"
#include "installer/MenuRows.h"
#include "installer/ProfileText.h"
#include "installer/ProfileWords.h"
#include "installer/WorkingProfile.h"
#include "installer/ui/InstallerWindow.h"
#include "shell/Session.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolTip>

#include <algorithm>
#include <map>

namespace tavro {

namespace {

using Key = std::pair<int, int>;

// Media Share is a control array of five combos, indices 0..4, each with an lblMediaShare label of
// the same index.
constexpr int kMediaShares = 5;

// The label beside an offset slider that shows its value.
QLabel* offsetLabel(QSlider* sld)
{
    // The label is found by name, the slider's objectName plus "Value", among the parent's
    // children. A slider without a parent, or one whose label was never added, gives null, and
    // callers then skip the label.
    return sld->parentWidget() ? sld->parentWidget()->findChild<QLabel*>(sld->objectName() + QStringLiteral("Value"))
                               : nullptr;
}

} // namespace

BonusFrames::BonusFrames(InstallerWindow& window, Session& s) : boxes(s), win_(window), s_(s)
{
}

void BonusFrames::setEnabled(const QString& name, bool on)
{
    // Controls are looked up by name on each call, and a name the window does not have is ignored.
    if (QWidget* w = win_.control(name))
        w->setEnabled(on);
}

void BonusFrames::setShown(const QString& name, bool on)
{
    if (QWidget* w = win_.control(name))
        w->setVisible(on);
}

bool BonusFrames::markingOn() const
{
    // The menu check is read on each call, so the marks follow the toggle's current state.
    return win_.mnuMarkNonDefault_->isChecked();
}

// Shows an offset slider's position as the value the TV works with, ten times the
// position: beside the slider, as its tip, and beside the thumb while it is dragged.
void BonusFrames::Show_Offset_Text(QSlider* sld, int position)
{
    if (!sld)
        return;
    // Only the text is scaled; the slider keeps the raw position, so position -12 shows "-120".
    const QString text = QString::number(position * 10);
    sld->setToolTip(text);
    if (QLabel* l = offsetLabel(sld))
        l->setText(text);
    // The floating tip appears only while the thumb is held. Programmatic setValue calls from
    // Paint or a clear update only the label and the tooltip.
    if (sld->isSliderDown())
        QToolTip::showText(QCursor::pos(), text, sld);
}

// Every bonus frame blank and disabled: the chassis' frame caption, the inactive look, the
// mark hidden, each control emptied and disabled. The values come back with
// Load_BonusControl_Value.
void BonusFrames::Clear_BonusControl_Value()
{
    // Each row can act twice: a row with FrameNum sets up its frame, and then any row naming a
    // control has that control blanked.
    for (const BonusRow& row : Read_Bonus_Rows(s_)) {
        const int f = row.Frame;
        if (row.FrameNum) {
            QLabel* entry = win_.bonusIndexEntry(f);
            // A frame's title and entry text change only when the chassis gives a caption;
            // otherwise they keep their current text.
            if (row.Caption) {
                if (auto* frame = win_.ctl<QGroupBox>(arrayName(QStringLiteral("fraBonusItem"), f)))
                    frame->setTitle(*row.Caption);
                if (entry)
                    entry->setText(im::Plain_Caption(*row.Caption));
            }
            InstallerWindow::Set_Entry_Look(entry, EntryLook::Inactive);
            setEnabled(arrayName(QStringLiteral("fraBonusItem"), f), false);
            setShown(arrayName(QStringLiteral("imgBonusDefault"), f), false);
        }
        if (row.objName.isEmpty())
            continue;
        const QString name = Bonus_Control(row.CategoryID, row.CateNum);
        // The kind comes from the first three letters of the row's objName, while the control
        // itself is found by Bonus_Control from the category and position. A row without a control
        // name is skipped.
        const QString kind = row.objName.left(3);
        if (name.isEmpty())
            continue;
        if (kind == QLatin1String("opt")) {
            // A previous chassis' captions give way to the built-in ones.
            if (const im::Control* c = im::Find_Control(name))
                for (const im::Member& m : c->members)
                    if (auto* b = qobject_cast<QAbstractButton*>(win_.member(name, m.index)))
                        b->setText(m.caption);
            win_.Set_Option_State(QStringLiteral("disable"), name);
            // Frame 1 also disables the wake-frame part and the magic-packet group, and frame 12
            // disables the Wi-Fi magic-packet part.
            if (f == 1) {
                setEnabled(QStringLiteral("fraWakeFrame"), false);
                win_.Set_Option_State(QStringLiteral("disable"), QStringLiteral("optMagicPacket"));
                setEnabled(QStringLiteral("fraMagicPacket"), false);
            } else if (f == 12) {
                setEnabled(QStringLiteral("fraWiFiMagicPacket"), false);
            }
        } else if (kind == QLatin1String("sld")) {
            // Letters 3..5 of objName choose the range labels: "Aud" and "Vid" have their own, and
            // anything else uses the PCR labels, three labels each.
            const QString part = row.objName.mid(3, 3);
            const QString range = part == QLatin1String("Aud")   ? QStringLiteral("lblAudRange")
                                  : part == QLatin1String("Vid") ? QStringLiteral("lblVidRange")
                                                                 : QStringLiteral("lblPCRRange");
            for (int i = 0; i < 3; ++i)
                setEnabled(arrayName(range, i), false);
            if (auto* sld = win_.ctl<QSlider>(name)) {
                // Signals are blocked so that resetting to 0 does not run the valueChanged handler
                // for this slider.
                const QSignalBlocker quiet(sld);
                sld->setValue(0);
                sld->setEnabled(false);
                Show_Offset_Text(sld, 0);
            }
        } else if (kind == QLatin1String("txt")) {
            auto* box = win_.ctl<QLineEdit>(name);
            if (row.objName == QLatin1String("txtVantixIPaddr0"))
                for (int i = 0; i < 3; ++i)
                    setEnabled(arrayName(QStringLiteral("lblVantixIPdot"), i), false);
            if (row.objName == QLatin1String("txtSrcSTIPaddr0")) {
                setEnabled(QStringLiteral("fraIGMPv3"), false);
                for (int i = 0; i < 4; ++i)
                    setEnabled(arrayName(QStringLiteral("lblSourceAddr"), i), false);
            }
            // Frame 13's box gets the domain placeholder, txtSTProgNum gets "1", and every other
            // box gets "0". The text goes through the shared EntryBoxes state.
            boxes.setText(box, f == 13                                          ? kDomainPlaceholder
                            : row.objName == QLatin1String("txtSTProgNum") ? QStringLiteral("1")
                                                                             : QStringLiteral("0"));
            if (box)
                box->setEnabled(false);
        } else if (kind == QLatin1String("cbo")) {
            if (f == 10) {
                // All five combos and labels are shown again, so one hidden for a previous view
                // comes back disabled at index 0.
                for (int k = 0; k < kMediaShares; ++k) {
                    if (auto* cbo = qobject_cast<QComboBox*>(win_.member(name, k))) {
                        cbo->setCurrentIndex(0);
                        cbo->setEnabled(false);
                        cbo->show();
                    }
                    if (QWidget* l = win_.member(QStringLiteral("lblMediaShare"), k)) {
                        l->setEnabled(false);
                        l->show();
                    }
                }
            } else {
                setEnabled(name, false);
            }
        } else if (kind == QLatin1String("lst")) {
            if (auto* lst = win_.ctl<QListWidget>(name)) {
                const QSignalBlocker quiet(lst);
                lst->clear();
                lst->setEnabled(false);
            }
        }
    }
}

// Shows the values of the categories the chassis' bonus template marks as valid: the core's
// view of the working rows, painted into the controls.
void BonusFrames::Load_BonusControl_Value()
{
    // All three flags start cleared. While Bonus_Controls_Ready is false the handlers ignore the
    // signals Paint's writes raise, and Check_CateDefault does nothing until Bonus_Controls_Shown
    // is set from the view.
    Bonus_Controls_Shown = false;
    Bonus_Controls_Ready = false;
    Source_Address_Supported = false;
    const BonusView view = Bonus_View(Read_Bonus_Rows(s_), Bonus_Template_Keys(s_), s_.profile.Apply_Defaults);
    Paint(view);
    Bonus_Controls_Shown = view.anyAvailable();
    Source_Address_Supported = view.sourceAddress;
    Apply_Bonus_Defaults(s_, view.defaulted);

    // For a loaded profile every frame's mark is checked afresh. Category 0 means all frames, and
    // the app count restarts at 0 for that walk.
    if (s_.profile.Bonus_Loaded) {
        Apps_Changed_Count = 0;
        Check_CateDefault(0, 0);
    }
    Bonus_Controls_Ready = true;
    // Apply_Defaults serves a single load; it is cleared so the next load shows the rows as
    // stored.
    s_.profile.Apply_Defaults = false;
}

void BonusFrames::Paint(const BonusView& view)
{
    for (const BonusControlView& c : view.controls) {
        switch (c.kind) {
        case BonusShows::Options:
            for (const BonusOption& o : c.options)
                if (auto* b = qobject_cast<QAbstractButton*>(win_.member(c.name, o.index))) {
                    b->setText(o.caption);
                    b->setEnabled(true);
                    b->setVisible(!o.hidden);
                }
            // c.value is the index of the member to check. Nothing is checked when that member
            // does not exist or the control is not shown.
            if (auto* b = qobject_cast<QAbstractButton*>(win_.member(c.name, c.value)); b && c.shown)
                b->setChecked(true);
            break;
        case BonusShows::Slider:
            if (auto* sld = win_.ctl<QSlider>(c.name)) {
                const QSignalBlocker quiet(sld);
                sld->setValue(c.value);
                Show_Offset_Text(sld, c.value);
                sld->setEnabled(true);
            }
            break;
        case BonusShows::Box:
            if (auto* box = win_.ctl<QLineEdit>(c.name)) {
                boxes.setText(box, c.text);
                box->setEnabled(true);
            }
            break;
        case BonusShows::Entry:
            if (auto* cbo = win_.ctl<QComboBox>(c.name)) {
                // Visibility is touched only when it differs from c.shown.
                if (cbo->isHidden() == c.shown)
                    cbo->setVisible(c.shown);
                cbo->setEnabled(true);
                // An index outside the combo's items gives -1, an empty selection; for example,
                // value 7 in a three-item combo shows nothing selected.
                cbo->setCurrentIndex(c.value >= 0 && c.value < cbo->count() ? c.value : -1);
            }
            break;
        case BonusShows::Apps:
            if (auto* lst = win_.ctl<QListWidget>(c.name)) {
                // Blocked so that clearing the list and adding checkable items does not fire
                // itemChanged, which would store each app's check.
                const QSignalBlocker quiet(lst);
                lst->clear();
                for (const BonusApp& app : c.apps) {
                    auto* entry = new QListWidgetItem(app.caption, lst);
                    // UserRole keeps the app's row position, which the itemChanged handler uses to
                    // store the check into category 6.
                    entry->setData(Qt::UserRole, app.position);
                    entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
                    entry->setCheckState(app.checked ? Qt::Checked : Qt::Unchecked);
                }
                lst->setCurrentRow(-1);
                lst->setEnabled(true);
                // Up to eight apps show without scrolling.
                lst->setFixedHeight(std::clamp(lst->count(), 3, 8) * lst->sizeHintForRow(0) + 2 * lst->frameWidth() + 4);
            }
            break;
        case BonusShows::Part:
            if (QWidget* w = win_.control(c.name)) {
                if (!c.shown) {
                    w->hide();
                } else {
                    if (w->isHidden())
                        w->show();
                    w->setEnabled(true);
                }
            }
            break;
        }
    }
    for (const BonusFrameView& f : view.frames) {
        // The entry look and the frame's enabled state come from the view's two separate flags.
        if (f.entryActive)
            InstallerWindow::Set_Entry_Look(win_.bonusIndexEntry(f.frame), EntryLook::Active);
        if (f.available)
            setEnabled(arrayName(QStringLiteral("fraBonusItem"), f.frame), true);
    }
}

// ---------------------------------------------------------------- marks

void BonusFrames::Show_Bonus_Mark(int frame, bool differs, bool onlyWhenShowing)
{
    // When onlyWhenShowing is set, a frame that does not differ is reset only if its mark is
    // showing. This way, during the all-frames walk, an entry with another look, such as Inactive,
    // keeps it.
    QWidget* mark = win_.control(arrayName(QStringLiteral("imgBonusDefault"), frame));
    QLabel* entry = win_.bonusIndexEntry(frame);
    if (differs) {
        if (mark)
            mark->show();
        InstallerWindow::Set_Entry_Background(entry, EntryLook::Marked);
    } else if (!onlyWhenShowing || (mark && !mark->isHidden())) {
        if (mark)
            mark->hide();
        InstallerWindow::Set_Entry_Background(entry, EntryLook::Active);
    }
}

// Marks the frame of one changed row (the frame's first row), or every frame (category 0).
void BonusFrames::Check_CateDefault(int category, int position)
{
    // Nothing is marked until a view has shown an active row and the chassis' bonus defaults are
    // in the rows.
    if (!Bonus_Controls_Shown || !s_.profile.Bonus_Defaults_Ready)
        return;
    const bool marking = markingOn();
    const std::vector<BonusRow> rows = Read_Bonus_Rows(s_);
    const int chassis = s_.profile.ChassisID;

    if (category != 0) {
        std::size_t i = 0;
        // A linear search for the exact row. A missing row, a row without a frame of its own, or
        // an inactive row ends the check with no change.
        while (i < rows.size() && !(rows[i].CategoryID == category && rows[i].CateNum == position))
            ++i;
        if (i == rows.size() || !rows[i].FrameNum || !rows[i].CateActive)
            return;
        const int f = *rows[i].FrameNum;
        if (marking) {
            bool differs = false;
            if (f == 11) {
                // Counted afresh from the rows, so a check that repeats cannot drift the count.
                Apps_Changed_Count = Apps_Changed(rows);
                differs = Apps_Changed_Count != 0;
            } else {
                differs = Bonus_Frame_Differs(rows, i, chassis);
            }
            Show_Bonus_Mark(f, differs, false);
        } else {
            setShown(arrayName(QStringLiteral("imgBonusDefault"), f), false);
            InstallerWindow::Set_Entry_Background(win_.bonusIndexEntry(f), EntryLook::Active);
        }
        // The entry's text colour becomes Active whether marking is on or off.
        InstallerWindow::Set_Entry_Text_Colour(win_.bonusIndexEntry(f), EntryLook::Active);
        return;
    }

    // The walk recounts the apps from 0, and each differing app row adds one.
    Apps_Changed_Count = 0;
    Walk_Bonus_Frames(rows, [&](std::size_t i, int f) {
        if (!marking) {
            setShown(arrayName(QStringLiteral("imgBonusDefault"), f), false);
            InstallerWindow::Set_Entry_Background(win_.bonusIndexEntry(f), EntryLook::Active);
            return;
        }
        // Because the app count only grows, frame 11 ends marked if any app differs, whatever the
        // visit order. For example, visiting apps A (same), B (changed), C (same) gives false,
        // then true (count 1), then true, and A's early false hides nothing because of
        // onlyWhenShowing.
        Show_Bonus_Mark(f, Bonus_Frame_Differs_Counting(rows, i, f), true);
    });
}

// Runs `visit` for each row of the bonus template that has its own frame in the working
// rows and is active, with the row's position in `rows` and its frame.
void BonusFrames::Walk_Bonus_Frames(const std::vector<BonusRow>& rows,
                                        const std::function<void(std::size_t, int)>& visit)
{
    // emplace keeps the first index when a (category, position) key is repeated in the rows.
    std::map<Key, std::size_t> at;
    for (std::size_t i = 0; i < rows.size(); ++i)
        at.emplace(Key{rows[i].CategoryID, rows[i].CateNum}, i);
    // Visits follow the template's key order, not the rows' order, and template keys without a
    // working row are skipped.
    for (const Key& key : Bonus_Template_Keys(s_)) {
        const auto it = at.find(key);
        if (it == at.end())
            continue;
        const BonusRow& row = rows[it->second];
        if (!row.FrameNum || !row.CateActive)
            continue;
        visit(it->second, *row.FrameNum);
    }
}

// Whether the frame differs, in a walk over every frame: each differing app row adds to
// Apps_Changed_Count, and the apps' frame differs once any has.
bool BonusFrames::Bonus_Frame_Differs_Counting(const std::vector<BonusRow>& rows, std::size_t i, int frame)
{
    if (frame != 11)
        return Bonus_Frame_Differs(rows, i, s_.profile.ChassisID);
    // For apps only this row is compared. The result says whether any app visited so far differed,
    // so it depends on the earlier visits.
    if (Bonus_Row_Differs(rows[i]))
        ++Apps_Changed_Count;
    return Apps_Changed_Count != 0;
}

// The bonus half of the "Mark when NOT the default" toggle (the check's new state).
void BonusFrames::Toggle_Bonus_Marks(bool on)
{
    // Without a bonus template there are no frames to walk.
    if (s_.profile.BonusTemplate.isEmpty())
        return;
    const std::vector<BonusRow> rows = Read_Bonus_Rows(s_);
    // Only turning marking on recounts the apps; turning it off leaves the count unchanged.
    if (on)
        Apps_Changed_Count = 0;
    Walk_Bonus_Frames(rows, [&](std::size_t i, int f) {
        QWidget* mark = win_.control(arrayName(QStringLiteral("imgBonusDefault"), f));
        QLabel* entry = win_.bonusIndexEntry(f);
        // When marking is off, only marks that are showing are hidden and have their background
        // reset. When it is on, an entry with the Inactive background is never marked, and because
        // of the short-circuit its app row adds nothing to the count.
        if (!on) {
            if (mark && !mark->isHidden()) {
                mark->hide();
                InstallerWindow::Set_Entry_Background(entry, EntryLook::Active);
            }
        } else if (!InstallerWindow::Entry_Has_Background(entry, EntryLook::Inactive) &&
                   Bonus_Frame_Differs_Counting(rows, i, f)) {
            if (mark)
                mark->show();
            InstallerWindow::Set_Entry_Background(entry, EntryLook::Marked);
        }
    });
}

} // namespace tavro
