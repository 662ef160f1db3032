/*
 * Converts Wi-Fi zone entries between three forms: the 0x00-separated token text of a WiFi_Zones
 * row, the WiFiEntry list and the packet bytes. Parse_WiFi_Data reads the text and checks each
 * entry in turn, stopping at the first fault. Encode_WiFi_Entries builds bytes only from a
 * fault-free parse and otherwise throws the parse's reason as EncodeError. In the other direction,
 * WiFi_Entries walks packet bytes by each entry's length byte, and WiFi_Entries_Text renders the
 * result through WiFi_Data_Text, keeping each stored length as it stands.
 */
#include "format/WiFiEntries.h"

#include "format/Text.h"
#include "format/Tokens.h"

#include <QStringList>

#include <optional>

namespace tavro {

int WiFi_Entry_Length(const QString& ssid, int security, const QString& key)
{
    // The 3 covers the security byte and the two 0x00 bytes. For example, SSID "home" (4) with
    // security 2 and key "secret" (6) gives 13; with security 0 the key is ignored and the result
    // is 7.
    return static_cast<int>(ssid.size() + (security != 0 ? key.size() : 0)) + 3;
}

WiFiEntries Parse_WiFi_Data(const QString& data)
{
    WiFiEntries out;
    const auto fail = [&](const QString& reason) {
        out.reason = reason;
        // error is the same clause as reason with its first letter capitalised and a full stop
        // added. The entries accepted before the fault stay in out.
        out.error = reason.left(1).toUpper() + reason.mid(1) + QLatin1Char('.');
        return out;
    };
    // Splitting an empty text would give one empty token, which would then fail as a zone number;
    // an empty text is therefore read as holding no entries.
    const QStringList tokens = data.isEmpty() ? QStringList() : data.split(QChar(0));
    const qsizetype size = tokens.size();
    // Only the first problem is kept. Later calls to number and latin1 still run but do not
    // overwrite it, so the message names the earliest bad token.
    std::optional<QString> problem;
    const auto number = [&](qsizetype i, const QString& what) {
        const auto v = Parse_Byte_Token(tokens[i], false);
        if (!v && !problem)
            problem = QStringLiteral("the Wi-Fi zone data holds \"%1\" as %2; it is not a number from 0 to 255").arg(tokens[i], what);
        // A bad token reads as 0, so parsing can go on until the next check of problem.
        return v.value_or(0);
    };
    const auto latin1 = [&](const QString& text, const QString& what) {
        for (const QChar c : text) {
            if (c.unicode() > 0xFF && !problem)
                problem = QStringLiteral("%1 \"%2\" holds the character \"%3\", which a TLX file cannot carry")
                              .arg(what, text, QString(c));
        }
    };
    qsizetype p = 0;
    while (p < size) {
        WiFiEntry e;
        e.zone = number(p, QStringLiteral("a zone number"));
        if (problem)
            return fail(*problem);
        // Four tokens (zone, length, SSID, security) must remain from p. For example, with p = 0
        // and three tokens, p + 3 = 3 >= 3 fails. A single token left over at the end fails here
        // as well.
        if (p + 3 >= size)
            return fail(QStringLiteral("the Wi-Fi zone data ends inside the entry of zone %1").arg(e.zone));
        e.length = number(p + 1, QStringLiteral("the length of zone %1").arg(e.zone));
        e.ssid = tokens[p + 2];
        e.security = number(p + 3, QStringLiteral("the security type of zone %1").arg(e.zone));
        if (problem)
            return fail(*problem);
        p += 4;
        // The key token exists only when security is non-zero, so an entry takes four or five
        // tokens and p advances by that many.
        if (e.security != 0) {
            if (p >= size)
                return fail(QStringLiteral("the Wi-Fi zone data ends inside the entry of zone %1").arg(e.zone));
            e.key = tokens[p];
            p += 1;
        }
        latin1(e.ssid, QStringLiteral("the SSID of Wi-Fi zone %1").arg(e.zone));
        latin1(e.key, QStringLiteral("the key of Wi-Fi zone %1").arg(e.zone));
        if (problem)
            return fail(*problem);
        const int needed = WiFi_Entry_Length(e.ssid, e.security, e.key);
        // The stored length must equal what the SSID and key add up to, because the byte form
        // finds the next entry through it.
        if (e.length != needed)
            return fail(QStringLiteral("Wi-Fi zone %1 gives the entry length %2, but its SSID and key need %3")
                            .arg(e.zone)
                            .arg(e.length)
                            .arg(needed));
        // Each new zone is compared with every entry accepted so far, so a zone number can appear
        // only once.
        for (const WiFiEntry& seen : out.entries) {
            if (seen.zone == e.zone)
                return fail(QStringLiteral("the Wi-Fi zone data holds zone %1 twice").arg(e.zone));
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
using detail::fail;

QByteArray Encode_WiFi_Entries(const QString& data)
{
    const WiFiEntries parsed = Parse_WiFi_Data(data);
    if (!parsed.error.isEmpty())
        fail(parsed.reason);
    QByteArray out;
    for (const WiFiEntry& e : parsed.entries) {
        out.append(static_cast<char>(e.zone));
        out.append(static_cast<char>(e.length));
        // Parsing has already refused any character above 0xFF, so each character becomes one
        // byte. With security 0 the key is empty, and only the closing 0x00 follows the security
        // byte.
        out.append(e.ssid.toLatin1());
        out.append('\0');
        out.append(static_cast<char>(e.security));
        out.append(e.key.toLatin1());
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
        // A zone byte at the very end has no length byte, so it is kept as an incomplete entry and
        // the walk stops.
        if (p + 1 >= entries.size()) {
            e.complete = false;
            out.push_back(e);
            break;
        }
        e.length = byteAt(entries, p + 1);
        const qsizetype end = p + 2 + e.length;
        e.complete = end <= entries.size();
        // The body is clipped to the buffer. For example, with p = 0, length 13 and a 10-byte
        // packet, end is 15, the body is bytes 2..9 and complete is false.
        const QByteArrayView body = entries.sliced(p + 2, std::min(end, entries.size()) - (p + 2));
        const qsizetype nul = body.indexOf('\0');
        e.ssid = QString::fromLatin1(nul < 0 ? body : body.first(nul));
        if (nul >= 0 && nul + 1 < body.size()) {
            e.security = byteAt(body, nul + 1);
            // The key runs to the entry's closing 0x00.
            const QByteArrayView rest = body.sliced(nul + 2);
            // The body's last byte is dropped as the closing 0x00. With security 0 the rest is
            // just that byte, so the key comes out empty.
            e.key = QString::fromLatin1(rest.isEmpty() ? rest : rest.first(rest.size() - 1));
        } else {
            e.complete = false;
        }
        out.push_back(e);
        // end is at least p + 2, so the walk always advances, even for a length of 0. An end past
        // the buffer ends the loop.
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
