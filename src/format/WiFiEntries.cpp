#include "format/WiFiEntries.h"

#include "format/Text.h"
#include "format/Tokens.h"

#include <QStringList>

namespace tavro {

int WiFi_Entry_Length(const QString& ssid, int security, const QString& key)
{
    return static_cast<int>(ssid.size() + (security != 0 ? key.size() : 0)) + 3;
}

WiFiEntries Parse_WiFi_Data(const QString& data)
{
    WiFiEntries out;
    const QStringList tokens = data.isEmpty() ? QStringList() : data.split(QChar(0));
    const qsizetype size = tokens.size();
    const auto number = [&](qsizetype i, const QString& what) {
        const auto v = Parse_Byte_Token(tokens[i], false);
        if (!v && out.error.isEmpty())
            out.error = QStringLiteral("The Wi-Fi zone data holds \"%1\" as %2; it is not a number from 0 to 255.")
                            .arg(tokens[i], what);
        return v.value_or(0);
    };
    qsizetype p = 0;
    while (size - p >= 2) {
        WiFiEntry e;
        e.zone = number(p, QStringLiteral("a zone number"));
        e.length = number(p + 1, QStringLiteral("the length of zone %1").arg(e.zone));
        if (!out.error.isEmpty())
            return out;
        if (p + 3 >= size) {
            out.error = QStringLiteral("The Wi-Fi zone data ends inside the entry of zone %1.").arg(e.zone);
            return out;
        }
        e.ssid = tokens[p + 2];
        e.security = number(p + 3, QStringLiteral("the security type of zone %1").arg(e.zone));
        if (!out.error.isEmpty())
            return out;
        p += 4;
        if (e.security != 0) {
            if (p >= size) {
                out.error = QStringLiteral("The Wi-Fi zone data ends inside the entry of zone %1.").arg(e.zone);
                return out;
            }
            e.key = tokens[p];
            p += 1;
        }
        for (const WiFiEntry& seen : out.entries) {
            if (seen.zone == e.zone) {
                out.error = QStringLiteral("The Wi-Fi zone data holds zone %1 twice.").arg(e.zone);
                return out;
            }
        }
        out.entries.push_back(std::move(e));
    }
    return out;
}

QString WiFi_Data_Text(const std::vector<WiFiEntry>& entries)
{
    QStringList tokens;
    for (const WiFiEntry& e : entries) {
        tokens << QString::number(e.zone) << QString::number(e.length) << e.ssid << QString::number(e.security);
        if (e.security != 0)
            tokens << e.key;
    }
    return tokens.join(QChar(0));
}

namespace tlx {

using detail::byteAt;
using detail::byteToken;
using detail::fail;

QByteArray Encode_WiFi_Entries(const QString& data)
{
    QByteArray out;
    if (data.isEmpty())
        return out;
    const QStringList tokens = data.split(QChar(0));
    qsizetype p = 0;
    while (p < tokens.size()) {
        if (p + 3 >= tokens.size())
            fail(QStringLiteral("a Wi-Fi zone entry is incomplete"));
        const quint8 zone = byteToken(tokens[p]);
        const quint8 length = byteToken(tokens[p + 1]);
        const QByteArray ssid = Latin1_Bytes(tokens[p + 2], QStringLiteral("the SSID"));
        const quint8 security = byteToken(tokens[p + 3]);
        p += 4;
        QByteArray key;
        if (security != 0) {
            if (p >= tokens.size())
                fail(QStringLiteral("Wi-Fi zone %1 has no key").arg(zone));
            key = Latin1_Bytes(tokens[p++], QStringLiteral("the key"));
        }
        if (length != ssid.size() + key.size() + 3)
            fail(QStringLiteral("Wi-Fi zone %1 gives the entry length %2, but its SSID and key need %3")
                     .arg(zone)
                     .arg(length)
                     .arg(ssid.size() + key.size() + 3));
        out.append(static_cast<char>(zone));
        out.append(static_cast<char>(length));
        out.append(ssid);
        out.append('\0');
        out.append(static_cast<char>(security));
        out.append(key);
        out.append('\0');
    }
    return out;
}

std::vector<WiFiEntry> WiFi_Entries(QByteArrayView entries)
{
    std::vector<WiFiEntry> out;
    qsizetype p = 0;
    while (p < entries.size()) {
        WiFiEntry e;
        e.zone = byteAt(entries, p);
        if (p + 1 >= entries.size()) {
            e.complete = false;
            out.push_back(e);
            break;
        }
        e.length = byteAt(entries, p + 1);
        const qsizetype end = p + 2 + e.length;
        e.complete = end <= entries.size();
        const QByteArrayView body = entries.sliced(p + 2, std::min(end, entries.size()) - (p + 2));
        const qsizetype nul = body.indexOf('\0');
        e.ssid = QString::fromLatin1(nul < 0 ? body : body.first(nul));
        if (nul >= 0 && nul + 1 < body.size()) {
            e.security = byteAt(body, nul + 1);
            // The key runs to the entry's closing 0x00.
            const QByteArrayView rest = body.sliced(nul + 2);
            e.key = QString::fromLatin1(rest.isEmpty() ? rest : rest.first(rest.size() - 1));
        } else {
            e.complete = false;
        }
        out.push_back(e);
        p = end;
    }
    return out;
}

QString WiFi_Entries_Text(QByteArrayView entries)
{
    return WiFi_Data_Text(WiFi_Entries(entries));
}

} // namespace tlx

} // namespace tavro
