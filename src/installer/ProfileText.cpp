/*
 * Checks profile texts before they go into a TLX file and returns an empty text or a message for
 * the user. The domain-name and Wi-Fi entry checks first test emptiness, blanks, ranges and
 * length, and then leave the character set to Latin1_Problem. The key checks use WiFi_Key_Fits.
 * WiFi_Key_Problem names the security type as the menu catalogue's cboSecType combo lists it,
 * falling back to the number.
 */
#include "installer/ProfileText.h"

#include "installer/MenuCatalogue.h"

namespace tavro {

QString Latin1_Problem(const QString& text, const QString& what)
{
    // Stops at the first character that cannot be carried, so only that one is named.
    for (QChar c : text) {
        if (c.unicode() == 0)
            return QStringLiteral("%1 holds a NUL character, which a TLX file cannot carry.").arg(what);
        if (c.unicode() > 0xFF)
            return QStringLiteral("%1 holds the character \"%2\", which a TLX file cannot carry "
                                  "(only the ISO 8859-1 characters can be used).")
                .arg(what, QString(c));
    }
    return {};
}

QString Domain_Name_Problem(const QString& name)
{
    const QString what = QStringLiteral("The Vantix IP Domain Name");
    // An empty name gets its own message before the blank and length checks.
    if (name.isEmpty())
        return QStringLiteral("Vantix IP Domain Name\r\nDNS Entry Required!");
    for (QChar c : name) {
        // isSpace also rejects tabs and line breaks, not only blanks.
        if (c.isSpace())
            return QStringLiteral("%1 may not hold blanks.").arg(what);
    }
    // A 254-character name is rejected, quoting its first 20 characters and the count 254.
    if (name.size() > kMaxDomainNameLength)
        return QStringLiteral("%1 may hold at most %2 characters; \"%3...\" has %4.")
            .arg(what)
            .arg(kMaxDomainNameLength)
            .arg(name.left(20))
            .arg(name.size());
    return Latin1_Problem(name, what);
}

QString WiFi_Entry_Problem(int zone, const QString& ssid, int security, const QString& key)
{
    const QString zoneName = QStringLiteral("Wi-Fi zone %1").arg(zone);
    if (zone < 1 || zone > 100)
        return QStringLiteral("%1 is not a zone number from 1 to 100.").arg(zoneName);
    if (security < 0 || security > 255)
        return QStringLiteral("%1 has the security type %2, which is not one of the listed types.").arg(zoneName).arg(security);
    // The key's length counts only when security is set: an SSID of 200 plus a key of 60 gives 260
    // > 252 and is rejected.
    const qsizetype keyLength = security != 0 ? key.size() : 0;
    if (ssid.size() + keyLength > kMaxWiFiTextLength)
        return QStringLiteral("The SSID and the security key of %1 may hold at most %2 characters together; they hold %3.")
            .arg(zoneName)
            .arg(kMaxWiFiTextLength)
            .arg(ssid.size() + keyLength);
    QString problem = Latin1_Problem(ssid, QStringLiteral("The SSID of %1").arg(zoneName));
    // The key is checked only after the SSID passes, so one problem is reported at a time.
    if (problem.isEmpty() && security != 0)
        problem = Latin1_Problem(key, QStringLiteral("The security key of %1").arg(zoneName));
    return problem;
}

namespace {

bool isHex(const QString& text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Only ASCII hex digits pass. An empty text passes, but callers first require a length of
        // 10, 26 or 64.
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return true;
}

constexpr int kWep = 1;
constexpr int kLastWpa = 6;

// The security type as the zone's security combo names it ("WPA2-PSK(AES)").
QString securityName(int security)
{
    // Falls back to the number when the combo or a matching entry is missing.
    if (const im::Control* c = im::Find_Control(QStringLiteral("cboSecType")))
        for (const im::Entry& e : c->entries)
            if (e.data == security)
                return e.text;
    return QString::number(security);
}

} // namespace

QString WiFi_Key_Rule(int security)
{
    if (security == kWep)
        return QStringLiteral("A WEP key is 5 or 13 characters, or 10 or 26 hexadecimal digits.");
    if (security > kWep && security <= kLastWpa)
        return QStringLiteral("A WPA or WPA2 key is a pass phrase of 8 to 63 characters, or 64 hexadecimal digits.");
    return {};
}

bool WiFi_Key_Fits(int security, const QString& key)
{
    const qsizetype n = key.size();
    if (security == kWep)
        return n == 5 || n == 13 || ((n == 10 || n == 26) && isHex(key));
    if (security > kWep && security <= kLastWpa)
        return (n >= 8 && n <= 63) || (n == 64 && isHex(key));
    // Code 0 and any code outside 1 to kLastWpa accept every key.
    return true;
}

QString WiFi_Key_Problem(int zone, int security, const QString& key)
{
    if (WiFi_Key_Fits(security, key))
        return {};
    return QStringLiteral("The security key of Wi-Fi zone %1 does not fit its security type %2. %3")
        .arg(zone)
        .arg(securityName(security), WiFi_Key_Rule(security));
}

} // namespace tavro
