#pragma once
// The working profile's Wi-Fi zone set: the `WiFi` table, one row per zone 1..100.
#include "shell/Session.h"

#include <QString>

#include <optional>
#include <vector>

namespace tavro {

struct WiFiZoneRow {
    int WiFiZone = 0;
    QString SSID;
    int Security = 0; // 0 "None" .. 6 "WPA Auto Detect"
    QString Key;
};

// The row of one zone, or nothing.
std::optional<WiFiZoneRow> Find_WiFi_Zone(Session& s, int zone);

// Adds the zone's row or updates it. A row a TLX file cannot carry (zone outside 1..100,
// SSID and key too long for their entry, characters without a byte), and a secured zone
// (any type but "None") without a key, are refused: the reason is returned and nothing
// changes, so the row keeps its last complete state. A key that does not fit its type's
// rule is stored as typed (WiFi_Key_Fits tells; a ">>" refuses it). On success the profile
// has Wi-Fi zones (WiFi_Present) and differs from the opened project.
QString Store_WiFi_Zone(Session& s, const WiFiZoneRow& row);

// Deletes the zone's row; false when there is none.
bool Delete_WiFi_Zone(Session& s, int zone);

// Every row in zone order.
std::vector<WiFiZoneRow> Read_WiFi_Zones(Session& s);

} // namespace tavro
