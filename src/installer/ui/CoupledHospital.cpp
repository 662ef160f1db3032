// IR control (#20) and hospital mode (#27): the bed numbers and speakers each offers, and
// #20's Pellin mode that hospital mode switches off.
#include "installer/CoupledValues.h"
#include "installer/ui/CoupledItems.h"
#include "installer/ui/InstallerWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace tavro {

// #20 "IR Control": the Multi-code modes use the TV speaker and nine or eight bed numbers;
// "Pellin Hospital" offers two bed numbers and both speakers, unless hospital mode (#27)
// has switched it off ("Disabled").
void CoupledItems::IR_Mode_Click(int k)
{
    // The caption of option 0 is how hospital mode tells this method that Pellin is switched off:
    // Hospital_Mode_Click sets it to "Disabled" while a bed is chosen.
    auto* zero = qobject_cast<QAbstractButton*>(w_.member(QStringLiteral("optIR"), 0));
    const bool switchedOff = zero && zero->text() == QLatin1String("Disabled");
    const auto speakers = [this](bool on) {
        w_.setEnabled(QStringLiteral("fraIRSpkr"), on);
        setMemberEnabled(w_, QStringLiteral("optIRSpkr"), 0, on);
        setMemberEnabled(w_, QStringLiteral("optIRSpkr"), 1, on);
    };
    // Modes 1 and 2 (Multi-code) keep the bed list usable but put the speaker choice on option 0
    // and lock both speaker options.
    if (k == 1 || k == 2) {
        w_.setEnabled(QStringLiteral("cboIRbed"), true);
        w_.setEnabled(QStringLiteral("lblIRbed"), true);
        w_.setEnabled(QStringLiteral("fraIRSpkr"), false);
        checkMember(w_, QStringLiteral("optIRSpkr"), 0);
        speakers(false);
    } else if (k == 0 && !switchedOff) {
        w_.setEnabled(QStringLiteral("cboIRbed"), true);
        w_.setEnabled(QStringLiteral("lblIRbed"), true);
        speakers(true);
    } else if (k == 0) {
        w_.setEnabled(QStringLiteral("cboIRbed"), false);
        w_.setEnabled(QStringLiteral("lblIRbed"), false);
        checkMember(w_, QStringLiteral("optIRSpkr"), 0);
        speakers(false);
    }
    // Before the controls are ready, only enabling happens; the bed list is not refilled and
    // nothing is stored.
    if (!w_.loader.IM_Controls_Ready)
        return;

    if (auto* bed = w_.ctl<QComboBox>(QStringLiteral("cboIRbed"))) {
        // Entries are bed numbers from 1: mode 1 gives "1".."9", mode 2 gives "1".."8", and mode 0
        // gives "1","2", or only "1" when #27 is unavailable.
        const int count = k == 1 ? 9 : k == 2 ? 8 : isUnavailable(w_, 27) ? 1 : 2;
        const QSignalBlocker quiet(bed); // the refill itself is no choice; the sum is stored below
        bed->clear();
        for (int i = 0; i < count; ++i)
            bed->addItem(QString::number(i + 1), i);
        // Only the two-entry Pellin list starts on its second entry ("2"); every other list starts
        // on "1".
        bed->setCurrentIndex(count == 2 && k == 0 ? 1 : 0);
    }
    // The refill ran with signals blocked, so the new mode and bed index are stored once here.
    IR_Control_Store();
}

// Packs the IR mode, bed index and speaker index into #20; stores nothing while no mode is checked
// or the bed list has no current entry.
void CoupledItems::IR_Control_Store()
{
    const std::optional<int> mode = w_.Get_Option_Index(QStringLiteral("optIR"));
    auto* bed = w_.ctl<QComboBox>(QStringLiteral("cboIRbed"));
    if (!mode || !bed || bed->currentIndex() < 0)
        return;
    // A speaker group with nothing checked counts as option 0.
    w_.storeItem(20, IR_Control_Value({*mode, bed->currentIndex(), w_.Get_Option_Index(QStringLiteral("optIRSpkr")).value_or(0)}));
}

// #27 "Hospital Mode": with a bed chosen the pillow-speaker voltage and speaker are offered
// and #20's Pellin mode reads "Disabled"; off, #20 gets its Pellin mode back.
void CoupledItems::Hospital_Mode_Click(int k)
{
    const auto irSpeakers = [this](bool on) {
        w_.setEnabled(QStringLiteral("fraIRSpkr"), on);
        setMemberEnabled(w_, QStringLiteral("optIRSpkr"), 0, on);
        setMemberEnabled(w_, QStringLiteral("optIRSpkr"), 1, on);
    };
    auto* irZero = qobject_cast<QAbstractButton*>(w_.member(QStringLiteral("optIR"), 0));
    // Options 1 and 2 choose a bed, which turns hospital mode on.
    if (k == 1 || k == 2) {
        // When #27 is only partly supported, the pillow-speaker voltage and speaker stay locked,
        // but #20's option 0 is still relabelled.
        if (!w_.partUnsupported(27)) {
            for (const char* name : {"fraPillowSpkVolt", "lstPillowSpkVolt", "fraHospSpkr"})
                w_.setEnabled(QString::fromLatin1(name), true);
            for (int i = 0; i < 3; ++i)
                setMemberEnabled(w_, QStringLiteral("optHospSpkr"), i, true);
        }
        if (irZero)
            irZero->setText(QStringLiteral("Disabled"));
        // With Pellin chosen, its bed and speaker choices are locked as when IR_Mode_Click sees it
        // switched off; the bed is moved to the second entry when the list has one.
        if (irZero && irZero->isChecked()) {
            if (auto* bed = w_.ctl<QComboBox>(QStringLiteral("cboIRbed")); bed && bed->count() > 1)
                bed->setCurrentIndex(1);
            w_.setEnabled(QStringLiteral("cboIRbed"), false);
            w_.setEnabled(QStringLiteral("lblIRbed"), false);
            checkMember(w_, QStringLiteral("optIRSpkr"), 0);
        }
        irSpeakers(false);
    } else if (k == 0) {
        w_.setEnabled(QStringLiteral("fraPillowSpkVolt"), false);
        if (auto* lst = w_.ctl<QListWidget>(QStringLiteral("lstPillowSpkVolt")); lst && lst->count() > 0) {
            lst->setCurrentRow(0);
            lst->item(0)->setSelected(true);
        }
        w_.setEnabled(QStringLiteral("lstPillowSpkVolt"), false);
        checkMember(w_, QStringLiteral("optHospSpkr"), 0);
        for (int i = 0; i < 3; ++i)
            setMemberEnabled(w_, QStringLiteral("optHospSpkr"), i, false);
        w_.setEnabled(QStringLiteral("fraHospSpkr"), false);
        w_.Check_Default(20);
        // #20 is re-enabled only while it is available; its option 0 reads "Pellin Hospital" again
        // unless #27 itself is unavailable.
        if (!isUnavailable(w_, 20)) {
            w_.setEnabled(QStringLiteral("lblIRmode"), true);
            w_.setEnabled(frameOf(20), true);
            setMemberEnabled(w_, QStringLiteral("optIR"), 0, true);
            setMemberEnabled(w_, QStringLiteral("optIR"), 1, true);
            if (irZero)
                irZero->setText(isUnavailable(w_, 27) ? QStringLiteral("Disabled") : QStringLiteral("Pellin Hospital"));
            // Only a checked option 0 has its bed list and speakers follow the restored caption.
            if (irZero && irZero->isChecked()) {
                const bool on = irZero->text() != QLatin1String("Disabled");
                w_.setEnabled(QStringLiteral("cboIRbed"), on);
                w_.setEnabled(QStringLiteral("lblIRbed"), on);
                irSpeakers(on);
            }
        }
    }
    // Stored for every k; values other than 0, 1 and 2 change no controls first.
    Hospital_Mode_Store(k);
}

// With no k given, the checked hospital option is read; a missing voltage row or speaker counts as
// 0.
void CoupledItems::Hospital_Mode_Store(std::optional<int> k)
{
    if (!k)
        k = w_.Get_Option_Index(QStringLiteral("optHosp"));
    if (!k)
        return;
    const int voltage = w_.Get_List_Selection(QStringLiteral("lstPillowSpkVolt")).value_or(0);
    w_.storeItem(27, Hospital_Mode_Value({*k, voltage, w_.Get_Option_Index(QStringLiteral("optHospSpkr")).value_or(0)}));
}

} // namespace tavro
