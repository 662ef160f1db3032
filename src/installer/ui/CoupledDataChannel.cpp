// The data channel #119, which decides what of the Vantix server is offered (the address,
// port and domain-name frames, #98, the wake time #121 with #122), and the wake hour.
#include "installer/CoupledValues.h"
#include "installer/WorkingProfile.h"
#include "installer/ui/CoupledItems.h"
#include "installer/ui/InstallerWindow.h"
#include "shell/Session.h"

#include <QComboBox>
#include <QLineEdit>

namespace tavro {

// #119 "Data Channel": where the Vantix data comes from decides what the couplings offer
// with it. The server frame offered comes to the front (the address frame when neither is),
// and while the user chooses, the focus goes to its first box; an empty domain-name box shows
// "Type_DNS_Entry". Bonus row (2, 1) records whether the data comes over RF.
void CoupledItems::Data_Channel_Click()
{
    if (!w_.loader.IM_Controls_Shown)
        return;
    auto* cbo = w_.ctl<QComboBox>(QStringLiteral("cboDataChannel"));
    const std::optional<DataChannel> d = cbo ? Data_Channel_Choice(cbo->currentText()) : std::nullopt;
    if (!d)
        return;

    paint(119, static_cast<int>(d->kind));

    const bool byName = d->kind == DataChannelKind::IPDomainName;
    const QString domain = QStringLiteral("txtVantixDomainName");
    if (byName)
        if (auto* box = w_.ctl<QLineEdit>(domain); box && box->text().isEmpty())
            box->setText(QStringLiteral("Type_DNS_Entry"));
    if (QWidget* f = w_.control(arrayName(QStringLiteral("fraBonusItem"), byName ? 13 : 6)))
        f->raise();
    if (w_.loader.IM_Controls_Ready && (byName || d->kind == DataChannelKind::IPAddress))
        if (QWidget* first = byName ? w_.control(domain) : w_.member(QStringLiteral("txtVantixIPaddr"), 0))
            first->setFocus();

    if (!w_.loader.IM_Controls_Ready)
        return;
    if (!w_.Stored([&] {
            Save_Item_Value(s_, 119, d->value);
            Save_Category_Value(s_, 2, 1, d->rfFlag);
        }))
        return;
    w_.Check_Install_Status();
    w_.Check_Default(119);
}

// #121 "Vantix RF Wake": what the hour offers (the minute, #122), then the hour is stored.
void CoupledItems::Wake_Hour_Click()
{
    auto* cbo = w_.ctl<QComboBox>(QStringLiteral("cboRFWakeHr"));
    const std::optional<int> hour = cbo ? Wake_Hour_Value(cbo->currentText()) : std::nullopt;
    if (!hour)
        return;
    paint(121, *hour);
    w_.storeItem(121, *hour);
}

} // namespace tavro
