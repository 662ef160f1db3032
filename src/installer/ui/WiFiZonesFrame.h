#pragma once
// The Wi-Fi zones frame fraWiFiZones on the "LAN" page: the zone set of the working profile,
// one zone edited at a time in the entry controls and listed below them. The window owns one
// and forwards to it. Its handlers share the bonus frames' ready flag and text boxes.
#include <QString>

class QLineEdit;

namespace tavro {

class BonusFrames;
class InstallerWindow;
struct Session;

class WiFiZonesFrame {
public:
    WiFiZonesFrame(InstallerWindow& window, Session& s, BonusFrames& bonus);

    // The zone and security-type combos back at their empty first entry, the SSID and key
    // boxes empty and, with their labels, disabled.
    void Reset_WiFi_Controls();
    // The frame usable exactly when the chassis supports Wi-Fi zones; the list refilled.
    void Enable_WiFi_Section();
    // Refills the zone list and its count.
    void List_WiFi_Zones();
    // Adds or updates the row of the zone shown, from the SSID, security type and key.
    void Save_WiFi_Zone();
    // The zone chosen in the zone combo: an existing zone fills the entry controls, a new one
    // asks for its SSID.
    void WiFi_Zone_Clicked();

    // Wires the handlers to the frame's controls.
    void Connect();

private:
    int Security_Code() const;
    void Show_Key_Rule();
    bool WiFi_Text_Refused(QLineEdit* box, const QString& text);
    void setEnabled(const QString& name, bool on);

    InstallerWindow& win_;
    Session& s_;
    BonusFrames& bonus_;
};

} // namespace tavro
