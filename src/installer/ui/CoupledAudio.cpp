// Auto input sensing (#42), the audio menu (#49), the volumes (#7 with #8 and #9), the
// pseudo power-off (#120) and back lighting (#99).
#include "installer/CoupledValues.h"
#include "installer/ItemDecoding.h"
#include "installer/MenuCatalogue.h"
#include "installer/MenuRows.h"
#include "installer/ui/CoupledItems.h"
#include "installer/ui/InstallerWindow.h"
#include "shell/Session.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSlider>

namespace tavro {

// #42 "Auto Input Sensing": one box per input, and "All Inputs" (box 8) that checks or
// clears every input at once and shows grey while only some are checked. While "All
// Inputs" sets the inputs (Auto_Inputs_Busy), the input boxes store nothing. "All Inputs"
// sets the boxes a chassis hides too, so that every box says what the stored value says and
// clearing one input afterwards stores the same in the open window as after reopening.
void CoupledItems::Auto_Inputs_Click(int k)
{
    const QString group = QStringLiteral("chkAutoInputs");
    auto* box = qobject_cast<QCheckBox*>(w_.member(group, k));
    if (!box)
        return;
    // Grey is for the program to show; a click on "All Inputs" checks or clears it.
    if (k == 8 && box->checkState() != Qt::PartiallyChecked)
        box->setTristate(false);
    if (!w_.loader.IM_Controls_Ready)
        return;
    const auto input = [this, &group](int i) { return qobject_cast<QCheckBox*>(w_.member(group, i)); };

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
        w_.storeItem(42, value);
    Auto_Inputs_Busy = false;
}

// ---------------------------------------------------------------- #49, #7, #8, #9, #120

// A start volume (#7) or minimum volume (#8) above the maximum volume (#9) is one the TV
// replaces by the maximum without a word. The window says so by a warning on the frames
// concerned, whose tip tells the values; what is stored stays as it is.
void CoupledItems::Check_Volume_Limits()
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
        QWidget* warning = w_.control(arrayName(QStringLiteral("imgVolumeLimit"), n));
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
    if (QWidget* warning = w_.control(arrayName(QStringLiteral("imgVolumeLimit"), 9))) {
        warning->setVisible(!below.isEmpty());
        warning->setToolTip(below.isEmpty() ? QString()
                                            : QStringLiteral("The Maximum Volume %1 is below %2: the TV uses %1 instead.")
                                                  .arg(maximum.value_or(0))
                                                  .arg(below.join(QStringLiteral(" and "))));
    }
}

void CoupledItems::Audio_Menu_Store()
{
    auto* mode = w_.ctl<QComboBox>(QStringLiteral("cboDisAudioMenu"));
    if (mode && mode->currentIndex() >= 0)
        w_.storeItem(49, Audio_Menu_Value(isChecked(w_, QStringLiteral("chkDisAudioMenu")), mode->currentIndex()));
}

// #7 "Start Volume": moving the slider gives up "Use Last Volume".
void CoupledItems::Start_Volume_Scroll(int position)
{
    if (auto* chk = w_.ctl<QCheckBox>(QStringLiteral("chkStartVol")))
        chk->setCheckState(Qt::Unchecked);
    w_.storeItem(7, position);
}

void CoupledItems::Start_Volume_Check_Click()
{
    if (!w_.loader.IM_Controls_Ready)
        return;
    auto* sld = w_.ctl<QSlider>(QStringLiteral("sldStartVol"));
    if (isChecked(w_, QStringLiteral("chkStartVol"))) {
        if (sld) {
            const QSignalBlocker quiet(sld); // a move from code is no scroll
            sld->setValue(0);
        }
        w_.setEnabled(QStringLiteral("lblStVolDisplayed"), false);
        w_.setEnabled(QStringLiteral("lblStVolConverted"), false);
        w_.setCaption(QStringLiteral("lblStVolConverted"), QString());
        w_.storeItem(7, 255);
    } else {
        w_.setEnabled(QStringLiteral("lblStVolDisplayed"), true);
        w_.setEnabled(QStringLiteral("lblStVolConverted"), true);
        w_.showDisplayedVolume(QStringLiteral("sldStartVol"), sld ? sld->value() : 0);
        w_.storeItem(7, sld ? sld->value() : 0);
    }
}

// #120 "Pseudo Power Off": moving the slider gives up "Disabled".
void CoupledItems::Pseudo_Power_Off_Scroll(int position)
{
    if (auto* chk = w_.ctl<QCheckBox>(QStringLiteral("chkPsdoPwrOff")))
        chk->setCheckState(Qt::Unchecked);
    w_.storeItem(120, position);
}

// "Disabled" puts the slider at 1, where loading shows a disabled power-off, so that the
// window shows the same before and after the profile is loaded again (like "Use Last Volume"
// for #7).
void CoupledItems::Pseudo_Power_Off_Check_Click()
{
    auto* sld = w_.ctl<QSlider>(QStringLiteral("sldPsdoPwrOff"));
    const bool disabled = isChecked(w_, QStringLiteral("chkPsdoPwrOff"));
    if (disabled && sld && w_.loader.IM_Controls_Ready) {
        const QSignalBlocker quiet(sld); // a move from code is no scroll
        sld->setValue(1);
    }
    w_.storeItem(120, disabled ? 0 : sld ? sld->value() : 1);
}

// ---------------------------------------------------------------- #99

// An automatic back-light choice: the level list shows "None" in front. A "None" already
// there is shown again rather than joined by another (the short list of levels 0..4 would
// otherwise gain one per choice).
void CoupledItems::Backlight_Option_Click(int k)
{
    w_.setCaption(QStringLiteral("lblBacklight"), QStringLiteral("Manual Setting"));
    if (auto* cbo = w_.ctl<QComboBox>(QStringLiteral("cboBacklight"))) {
        if (cbo->itemText(0) != QLatin1String("None")) {
            const QSignalBlocker quiet(cbo); // changing the entries is no choice
            if (Backlight_Option_Removes_First(cbo->count(), s_.profile.IMTemplate))
                cbo->removeItem(0);
            cbo->insertItem(0, QStringLiteral("None"), im::kNoValue);
        }
        cbo->setCurrentIndex(0); // "None" stores nothing
    }
    w_.storeItem(99, Backlight_Option_Value(k));
}

// A manual level: the automatic choices are cleared and the caption tells a static level
// (up to 100) from a dynamic one.
void CoupledItems::Backlight_Level_Click()
{
    auto* cbo = w_.ctl<QComboBox>(QStringLiteral("cboBacklight"));
    if (!cbo || cbo->currentIndex() < 0)
        return;
    w_.setCaption(QStringLiteral("lblBacklight"), QStringLiteral("Manual Setting"));
    bool ok = false;
    const int level = cbo->currentText().toInt(&ok);
    if (!ok) // "None"
        return;
    // A level clears the automatic choice, also on the short list of levels 0..4, so that no
    // automatic choice shows while a level is stored. Only the long list tells static from
    // dynamic levels; "None" in front does not make the short list a long one.
    if (QButtonGroup* g = w_.group(QStringLiteral("optBacklight"))) {
        g->setExclusive(false);
        for (QAbstractButton* b : g->buttons())
            b->setChecked(false);
        g->setExclusive(true);
    }
    const int levels = cbo->count() - (cbo->findText(QStringLiteral("None")) >= 0 ? 1 : 0);
    if (levels > 5)
        w_.setCaption(QStringLiteral("lblBacklight"), Backlight_Level_Caption(level));
    w_.storeItem(99, level);
}

// Opening the level list drops the "None" placeholder (and, for templates not named
// "Default", level 0). Opening it is no choice: when the entry shown goes, nothing is chosen
// and nothing is stored, so an automatic choice and its caption stay until the user picks a
// level.
void CoupledItems::Backlight_Drop_Down()
{
    auto* cbo = w_.ctl<QComboBox>(QStringLiteral("cboBacklight"));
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

} // namespace tavro
