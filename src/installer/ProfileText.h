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

// What a security key of type `security` must be, as one sentence: WEP (1) 5 or 13
// characters or 10 or 26 hexadecimal digits; the WPA and WPA2 types (2 to 6) a pass phrase of
// 8 to 63 characters or 64 hexadecimal digits. Empty for "None" (0) and codes without a rule.
QString WiFi_Key_Rule(int security);

// Whether `key` is one its security type can use (an empty key never is); any key fits
// "None" and the codes without a rule.
bool WiFi_Key_Fits(int security, const QString& key);

// Why Wi-Fi zone `zone`'s key does not fit its type, naming the zone and the rule; empty
// when it fits.
QString WiFi_Key_Problem(int zone, int security, const QString& key);

} // namespace tavro
