// The Wi-Fi zones frame on the "LAN" page.
#include "installer/ui/InstallerWindow.h"
#include "shell/Session.h"

#include <QComboBox>
#include <QLineEdit>

namespace tavro {

// The zone and security-type combos back at their empty first entry, the SSID and key
// boxes empty and, with their labels, disabled.
void InstallerWindow::Reset_WiFi_Controls()
{
    loader.Bonus_Controls_Ready = false;
    if (auto* zone = ctl<QComboBox>(QStringLiteral("cboWiFiZone"))) {
        if (zone->count() == 101)
            zone->removeItem(0);
        zone->insertItem(0, QString());
        zone->setCurrentIndex(0);
    }
    if (auto* ssid = ctl<QLineEdit>(QStringLiteral("txtSSID")))
        ssid->clear();
    if (auto* sec = ctl<QComboBox>(QStringLiteral("cboSecType"))) {
        if (sec->count() == 8)
            sec->removeItem(0);
        sec->insertItem(0, QString());
        sec->setCurrentIndex(0);
    }
    if (auto* key = ctl<QLineEdit>(QStringLiteral("txtSecKey")))
        key->clear();
    for (const char* name : {"txtSSID", "lblSSID", "cboSecType", "lblSecType", "txtSecKey", "lblSecKey"})
        setEnabled(QString::fromLatin1(name), false);
    loader.Bonus_Controls_Ready = true;
}

// The frame, the zone combo and its labels are usable exactly when the chassis supports
// Wi-Fi zones; the Index entry shows the same.
void InstallerWindow::Enable_WiFi_Section()
{
    const bool on = s_.profile.WiFiZones;
    for (const char* name : {"fraWiFiZones", "cboWiFiZone", "lblWiFiZone", "lblZones", "lblZoneCnt"})
        setEnabled(QString::fromLatin1(name), on);
    Set_Entry_Look(ctl<QLabel>(QStringLiteral("txtWiFiZonesIndex")), on ? EntryLook::Active : EntryLook::Inactive);
    for (const char* name : {"txtSSID", "lblSSID", "cboSecType", "lblSecType", "txtSecKey", "lblSecKey"})
        setEnabled(QString::fromLatin1(name), false);
}

} // namespace tavro
