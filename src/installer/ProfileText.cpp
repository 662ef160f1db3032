#include "installer/ProfileText.h"

namespace tavro {

QString Latin1_Problem(const QString& text, const QString& what)
{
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
    if (name.isEmpty())
        return QStringLiteral("Vantix IP Domain Name\r\nDNS Entry Required!");
    for (QChar c : name) {
        if (c.isSpace())
            return QStringLiteral("%1 may not hold blanks.").arg(what);
    }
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
    const qsizetype keyLength = security != 0 ? key.size() : 0;
    if (ssid.size() + keyLength > kMaxWiFiTextLength)
        return QStringLiteral("The SSID and the security key of %1 may hold at most %2 characters together; they hold %3.")
            .arg(zoneName)
            .arg(kMaxWiFiTextLength)
            .arg(ssid.size() + keyLength);
    QString problem = Latin1_Problem(ssid, QStringLiteral("The SSID of %1").arg(zoneName));
    if (problem.isEmpty() && security != 0)
        problem = Latin1_Problem(key, QStringLiteral("The security key of %1").arg(zoneName));
    return problem;
}

} // namespace tavro
