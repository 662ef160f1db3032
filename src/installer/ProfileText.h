#pragma once
// Checks of the texts a profile carries into a TLX file, one byte per character: the
// server's domain name and the Wi-Fi zones' SSIDs and keys. Each returns an empty text
// when the text can be carried, otherwise the reason to show the user.
#include <QString>

namespace tavro {

// The domain-name box's text while no name is given; the value counts as default then.
inline const QString kDomainPlaceholder = QStringLiteral("Type_DNS_Entry");

// Longest domain name: its record counts the name's characters plus 2 in one byte.
inline constexpr int kMaxDomainNameLength = 253;
// Longest SSID and key together: the entry length (SSID + key + 3) is one byte.
inline constexpr int kMaxWiFiTextLength = 252;

// A character outside ISO-8859-1, or a NUL (which separates tokens in the list).
QString Latin1_Problem(const QString& text, const QString& what);

// A domain name must be non-empty, without blanks (the list keeps it as one token) and
// short enough for its record.
QString Domain_Name_Problem(const QString& name);

// A Wi-Fi zone's SSID and key (the key only counts when `security` is not 0).
QString WiFi_Entry_Problem(int zone, const QString& ssid, int security, const QString& key);

} // namespace tavro
