// The start channel: #4 with its high part in #6, the minor #104, the ATSC mode #103, and
// the starting aux source #46 with the inputs that take sources over (#40, #93).
#include "installer/CoupledValues.h"
#include "installer/MenuCatalogue.h"
#include "installer/ProfileWords.h"
#include "installer/WorkingProfile.h"
#include "installer/ui/CoupledItems.h"
#include "installer/ui/InstallerWindow.h"
#include "shell/Session.h"

#include <QComboBox>

#include <algorithm>

namespace tavro {

namespace {

// A source taken over by the Auto CAM port or the Remote Jack Pack gives way to
// "Component 1", or to "RGB 2" where the chassis has no "Component 1".
void reselectAuxSource(const InstallerWindow& w)
{
    QWidget* component = w.member(QStringLiteral("optStAuxSrce"), 6);
    checkMember(w, QStringLiteral("optStAuxSrce"), component && !component->isHidden() ? 6 : 7);
}

int shownOf(StartKind k)
{
    return static_cast<int>(k);
}

} // namespace

// #4 "Start Channel": the chosen entry decides #4's value, the high part in #6, the labels of
// its frame, and what the couplings offer with it (the minor number, the starting aux source,
// the Start IP Channel frame).
void CoupledItems::Start_Channel_Click()
{
    auto* cbo = w_.ctl<QComboBox>(QStringLiteral("cboStartChannel"));
    const std::optional<StartChoice> choice = cbo ? Start_Channel_Choice(cbo->currentText()) : std::nullopt;
    if (!choice)
        return;
    const QString lblChannel = QStringLiteral("lblStartChannel"), lblAux = QStringLiteral("lblStartAux"),
                  minor = QStringLiteral("cboATSCMinor");

    // The labels of #4's own frame: what to set next, or what kind of channel starts.
    const bool channel = choice->kind == StartKind::Channel;
    if (!channel)
        w_.setShown(lblChannel, false);
    if (choice->kind == StartKind::AuxInput || choice->kind == StartKind::IPChannel) {
        w_.setCaption(lblAux, choice->kind == StartKind::AuxInput ? QStringLiteral("Set Aux in Item #46")
                                                                 : QStringLiteral("Set Start IP Channel"));
        w_.setShown(lblAux, true);
        w_.setEnabled(lblAux, true);
    } else {
        w_.setShown(lblAux, false);
    }
    paint(4, shownOf(choice->kind));
    if (channel) {
        auto* minorBox = w_.ctl<QComboBox>(minor);
        const bool digital = minorBox && minorBox->currentText() != QLatin1String("0");
        w_.setCaption(lblChannel, digital ? QStringLiteral("Digital Major") : QStringLiteral("Analog"));
        w_.setShown(lblChannel, true);
    }

    if (!w_.loader.IM_Controls_Ready)
        return;
    w_.storeItem(4, choice->low);
    auto* minorBox = w_.ctl<QComboBox>(minor);
    const int minorNumber = minorBox ? std::max(minorBox->currentIndex(), 0) : 0;
    // #6 carries the high parts without a default check of its own.
    if (!w_.Stored([&] { Save_Item_Value(s_, 6, Start_Carrier_Value(minorNumber, choice->high)); }))
        return;
    w_.Check_Install_Status();
}

// #104 "Start Ch Minor": the low eight bits go to #104, the high bits with #4 to #6.
void CoupledItems::Start_Minor_Click()
{
    auto* cbo = w_.ctl<QComboBox>(QStringLiteral("cboATSCMinor"));
    if (!cbo || cbo->currentIndex() < 0)
        return;
    const int minor = cbo->currentIndex();
    w_.setCaption(QStringLiteral("lblStartMinor"), minor != 0 ? QStringLiteral("Digital Minor") : QStringLiteral("Analog"));
    if (!w_.loader.IM_Controls_Ready)
        return;
    if (!w_.Stored([&] { Save_Item_Value(s_, 104, Start_Minor_Low(minor)); }))
        return;
    w_.Check_Install_Status();
    Start_Channel_Click();
    w_.Check_Default(104);
}

// #103 "ATSC Mode": "Physical" offers the channels 1..135 only, "Virtual" 1..999. A start
// channel beyond 135 gives way to "Last Channel" before the list is shortened. The entries
// are told by their numbers, so a list from which the chassis removed an entry (for example
// "Aux Input") loses exactly the channels above 135 too.
void CoupledItems::ATSC_Mode_Click(int k)
{
    auto* cbo = w_.ctl<QComboBox>(QStringLiteral("cboStartChannel"));
    const auto channelAt = [cbo](int pos) {
        bool ok = false;
        const int n = cbo->itemText(pos).toInt(&ok);
        return ok ? n : 0;
    };
    if (cbo && k == 1) {
        if (channelAt(cbo->currentIndex()) > 135)
            cbo->setCurrentIndex(0);
        while (cbo->count() > 0 && channelAt(cbo->count() - 1) > 135)
            cbo->removeItem(cbo->count() - 1);
    } else if (cbo && k == 0 && (cbo->count() == 0 || channelAt(cbo->count() - 1) < 136)) {
        for (const im::Entry& e : Virtual_Start_Channels(0))
            cbo->addItem(e.text, e.data);
    }
    w_.storeItem(103, k);
}

// #40 "Auto CAM Port": an active port takes over "AV 2" and "Last Aux".
void CoupledItems::Auto_CAM_Click(int k)
{
    const QString sources = QStringLiteral("optStAuxSrce");
    if (k == 1 && (isMemberChecked(w_, sources, 2) || isMemberChecked(w_, sources, 255)))
        reselectAuxSource(w_);
    paint(40, k);
    w_.storeItem(40, k);
}

// #93 "Remote Jack Pack": its scaler box, and an active jack pack takes over "AV 1",
// "HDMI 1", "RGB 1" and "Last Aux". The source that gives way is stored even while a profile
// is being loaded, so the profile never keeps a source the jack pack has taken.
void CoupledItems::RJP_Click(int k)
{
    Sub_Option_Click(93, k);
    if (k != 0) {
        bool taken = false;
        for (int m : {1, 3, 4, 255})
            taken = taken || isMemberChecked(w_, QStringLiteral("optStAuxSrce"), m);
        if (taken) {
            const bool ready = w_.loader.IM_Controls_Ready;
            w_.loader.IM_Controls_Ready = true;
            reselectAuxSource(w_);
            w_.loader.IM_Controls_Ready = ready;
        }
    }
    paint(93, k);
    w_.storeItem(93, Sub_Option_Value(93, k, isChecked(w_, QStringLiteral("chkRJPScaler"))));
}

} // namespace tavro
