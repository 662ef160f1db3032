// The handlers of the items that store one control's state, and the dispatch that connects
// every item control to its item's handler.
#include "installer/ItemDecoding.h"
#include "installer/MenuCatalogue.h"
#include "installer/WorkingProfile.h"
#include "installer/ui/BonusFrames.h"
#include "installer/ui/CoupledItems.h"
#include "installer/ui/WiFiZonesFrame.h"
#include "installer/ui/InstallerWindow.h"
#include "shell/Session.h"
#include "store/Db.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QListWidget>
#include <QSlider>

namespace tavro {

namespace {

// The label beside each 0..63 volume slider that shows the volume the TV displays.
struct VolumeLabel {
    const char* slider;
    const char* label;
};
constexpr VolumeLabel kVolumeLabels[] = {
    {"sldStartVol", "lblStVolConverted"}, {"sldMinVol", "lblMinVolConverted"}, {"sldMaxVol", "lblMaxVolConverted"}};

} // namespace

// Stores an item's new value and re-marks it. Nothing is stored while the loader fills the
// controls: setting a control from code raises the same signal as a user's change.
void InstallerWindow::storeItem(int item, int value)
{
    if (!loader.IM_Controls_Ready)
        return;
    if (!Stored([&] { Save_Item_Value(s_, item, value); }))
        return;
    Check_Install_Status();
    Check_Default(item);
    if (item == 7 || item == 8 || item == 9)
        coupled_->Check_Volume_Limits();
}

// Runs a store of the working profile. When it fails (the database locked by another program,
// a full disk), every control is filled again from what is stored, so that none shows a value
// the profile does not hold (">>" would write the stored one), and the message says so.
// Returns whether the store went through.
bool InstallerWindow::Stored(const std::function<void()>& store)
{
    QString why;
    try {
        store();
        return true;
    } catch (const SQLite::Exception& e) {
        why = db::errorText(e);
    }
    QString shown = QStringLiteral("The window shows the stored value again.");
    try {
        Load_IMControl_Value();
        bonus_->Load_BonusControl_Value();
        wifi_->WiFi_Zone_Clicked();
        wifi_->List_WiFi_Zones();
    } catch (const SQLite::Exception& e) {
        shown = QStringLiteral("The stored values cannot be read either (%1); leave the Installer Menu and come back to it "
                               "once the database is free.")
                    .arg(db::errorText(e));
    }
    s_.ui->message(QStringLiteral("The change could not be stored (%1).\n\n%2").arg(why, shown), kAppTitle, Buttons::Ok,
                   Icon::Warning);
    return false;
}

void InstallerWindow::showDisplayedVolume(const QString& slider, int position)
{
    for (const VolumeLabel& v : kVolumeLabels)
        if (slider == QLatin1String(v.slider))
            setCaption(QString::fromLatin1(v.label), QString::number(Displayed_Volume(position)));
}

void InstallerWindow::connectHandlers()
{
    coupled_ = new CoupledItems(*this, s_);
    // Display part of the volume sliders: runs on every move, whoever made it.
    for (const VolumeLabel& v : kVolumeLabels) {
        const QString name = QString::fromLatin1(v.slider);
        if (auto* sld = ctl<QSlider>(name))
            connect(sld, &QSlider::valueChanged, this, [this, name](int pos) { showDisplayedVolume(name, pos); });
    }
    for (const im::MenuItem& m : im::Menu_Items()) {
        switch (m.handler) {
        case im::Handler::P:
            coupled_->connectItem(m);
            break;
        case im::Handler::Inert:
            break;
        default:
            connectItem(m);
            break;
        }
    }
    bonus_->Connect();
    wifi_->Connect();
}

// One handler per item of kinds O, Ci, Cn, Ld, S and B: compute the value the change
// stands for, store it, re-mark the item.
void InstallerWindow::connectItem(const im::MenuItem& item)
{
    const int n = item.number;
    const QString box = item.boxName.isEmpty() && !item.controls.empty() ? item.controls.front().name : item.boxName;
    switch (item.handler) {
    case im::Handler::O:
        if (QButtonGroup* g = group(box))
            connect(g, &QButtonGroup::idToggled, this, [this, n](int id, bool on) {
                if (on)
                    storeItem(n, id);
            });
        break;
    case im::Handler::B:
        if (QButtonGroup* g = group(box))
            connect(g, &QButtonGroup::idToggled, this, [this, n, g](int, bool) {
                int mask = 0;
                for (QAbstractButton* b : g->buttons())
                    if (b->isChecked() && g->id(b) >= 0 && g->id(b) < 16)
                        mask |= 1 << g->id(b);
                storeItem(n, mask);
            });
        break;
    case im::Handler::Ci:
        if (auto* cbo = ctl<QComboBox>(box))
            connect(cbo, &QComboBox::currentIndexChanged, this, [this, n](int pos) {
                if (pos >= 0)
                    storeItem(n, pos);
            });
        break;
    case im::Handler::Cn:
        if (auto* cbo = ctl<QComboBox>(box))
            connect(cbo, &QComboBox::currentIndexChanged, this, [this, n, cbo](int pos) {
                bool ok = false;
                const int value = cbo->itemText(pos).toInt(&ok);
                if (pos >= 0 && ok)
                    storeItem(n, value);
            });
        break;
    case im::Handler::Ld:
        if (auto* lst = ctl<QListWidget>(box))
            connect(lst, &QListWidget::itemSelectionChanged, this, [this, n, box] {
                if (const std::optional<int> chosen = Get_List_Selection(box))
                    storeItem(n, *chosen);
            });
        break;
    case im::Handler::S:
        if (auto* sld = ctl<QSlider>(box))
            connect(sld, &QSlider::valueChanged, this, [this, n](int pos) { storeItem(n, pos); });
        break;
    case im::Handler::P:
    case im::Handler::Inert:
        break;
    }
}

} // namespace tavro
