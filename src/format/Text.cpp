/*
 * Reads and writes the decimal-token text the list rows keep, and checks text that leaves for a
 * TLX file or a terminal. Split_Data trims only the outer blanks and splits on every remaining
 * space. Each token then goes through Parse_Byte_Token: Parse_Profile_Data stops at the first bad
 * token and names its item, while tlx::Text_Bytes throws EncodeError through detail::byteToken.
 * Bytes_Text goes the other way and writes each byte as an unsigned decimal.
 */
#include "format/Text.h"

#include "format/Tokens.h"

#include <algorithm>

namespace tavro {

QString Trim_Blanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    // Only U+0020 is stripped, so tabs and no-break spaces stay. An all-blank text leaves first
    // equal to end, and mid then returns an empty string.
    while (first < end && text[first] == QLatin1Char(' '))
        ++first;
    while (end > first && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(first, end - first);
}

QString Escape_Controls(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Matches the C0 controls, DEL and the range 0x80..0x9F. For example, a tab (9) becomes
        // \x09 and 0x85 becomes \x85. Two hex digits always suffice because every matched code is
        // below 0xA0.
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0))
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

long long Numeric_Value(const QString& text)
{
    constexpr long long kCeiling = 9'999'999'999LL; // above every field's limit
    long long value = 0;
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
        value = std::min(kCeiling, value * 10 + (text[i].unicode() - u'0'));
    return value;
}

std::optional<int> Parse_Byte_Token(QStringView token, bool allowNegative)
{
    bool negative = false;
    if (token.startsWith(QLatin1Char('-'))) {
        if (!allowNegative)
            return std::nullopt;
        negative = true;
        token = token.mid(1);
    }
    // The three-character limit keeps v small before the 255 check: "0255" fails on its length,
    // while "007" passes as 7.
    if (token.isEmpty() || token.size() > 3)
        return std::nullopt;
    int v = 0;
    for (QChar c : token) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
    }
    // "-0" is refused, so 0 has only one spelling. With allowNegative set, "-1" yields -1.
    if (v > 255 || (negative && v == 0))
        return std::nullopt;
    return negative ? -v : v;
}

QStringList Split_Data(const QString& data)
{
    const QString t = Trim_Blanks(data);
    if (t.isEmpty())
        return {};
    return t.split(QLatin1Char(' '));
}

ProfileValues Parse_Profile_Data(const QString& data)
{
    ProfileValues out;
    const QStringList tokens = Split_Data(data);
    for (qsizetype n = 0; n < tokens.size(); ++n) {
        const auto v = Parse_Byte_Token(tokens[n], false);
        if (!v) {
            // Item 0 is MenuItemZero, so it is named without '#'. A bad third token, for example,
            // is reported as "item #2".
            const QString where = n == 0 ? QStringLiteral("item 0") : QStringLiteral("item #%1").arg(n);
            out.error = QStringLiteral("The Installer Menu data holds \"%1\" for %2, which is not a number from 0 to 255.")
                            .arg(tokens[n], where);
            return out;
        }
        out.values.push_back(*v);
    }
    return out;
}

namespace tlx {

QByteArray Latin1_Bytes(const QString& text, const QString& what)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        // Any code point above 0xFF throws here instead of being replaced by another byte.
        if (c.unicode() > 0xFF)
            detail::fail(QStringLiteral("%1 \"%2\" holds the character \"%3\", which a TLX file cannot carry")
                             .arg(what, text, QString(c)));
        out.append(static_cast<char>(c.unicode()));
    }
    return out;
}

QString Bytes_Text(QByteArrayView bytes)
{
    QString out;
    // Reserves room for up to three digits plus one separator per byte.
    out.reserve(bytes.size() * 4);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i)
            out += QLatin1Char(' ');
        // byteAt casts to quint8, so bytes above 127 print as 128..255 rather than as negative
        // numbers.
        out += QString::number(detail::byteAt(bytes, i));
    }
    return out;
}

QByteArray Text_Bytes(const QString& data)
{
    QByteArray out;
    // An empty or all-blank payload yields no tokens and therefore an empty array.
    for (const QString& t : Split_Data(data))
        out.append(static_cast<char>(detail::byteToken(t)));
    return out;
}

} // namespace tlx

} // namespace tavro
