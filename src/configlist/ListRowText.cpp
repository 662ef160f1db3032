/*
 * Turns the `Data` texts of list rows, and the raw bytes of bonus packets, into checked values.
 * Split_Data cuts a text at single spaces and Parse_Byte_Token judges each token. Each reader
 * walks its tokens with a position that moves on by the shape of the current record, and stops at
 * the first bad token with an error text, keeping what it read before. The bonus text reader and
 * byte reader share recordShape and Bonus_Value, so both split values from text the same way.
 * Wi-Fi data is cut at NUL characters instead of spaces.
 */
#include "configlist/ListRowText.h"

#include <algorithm>

namespace tavro {

std::optional<int> Parse_Byte_Token(QStringView token, bool allowNegative)
{
    bool negative = false;
    if (token.startsWith(QLatin1Char('-'))) {
        if (!allowNegative)
            return std::nullopt;
        negative = true;
        token = token.mid(1);
    }
    // Four or more digits are refused before any arithmetic, so v never exceeds 999 and "0255" is
    // no value even though it names 255.
    if (token.isEmpty() || token.size() > 3)
        return std::nullopt;
    int v = 0;
    for (QChar c : token) {
        // A '+' sign, a blank or an empty token fails here or at the size check, never as zero.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
    }
    // "-0" is refused, so each negative token is in -1..-255 and can stand for exactly one byte.
    if (v > 255 || (negative && v == 0))
        return std::nullopt;
    return negative ? -v : v;
}

// Only spaces are trimmed, not tabs. Inside the text, "1  2" yields "1", "" and "2", and the empty
// token is then refused by Parse_Byte_Token.
QStringList Split_Data(const QString& data)
{
    // Only the blanks around the whole text are forgiven; inside, every blank separates.
    QStringView t(data);
    while (!t.isEmpty() && t.front() == QLatin1Char(' '))
        t = t.mid(1);
    while (!t.isEmpty() && t.back() == QLatin1Char(' '))
        t.chop(1);
    if (t.isEmpty())
        return {};
    return t.toString().split(QLatin1Char(' '));
}

// No count is checked, so a short row gives fewer values and a long one more. The error names item
// 0 (MenuItemZero) apart from items #1 and up.
ProfileValues Parse_Profile_Data(const QString& data)
{
    ProfileValues out;
    const QStringList tokens = Split_Data(data);
    for (qsizetype n = 0; n < tokens.size(); ++n) {
        const auto v = Parse_Byte_Token(tokens[n], false);
        if (!v) {
            const QString where = n == 0 ? QStringLiteral("item 0") : QStringLiteral("item #%1").arg(n);
            out.error = QStringLiteral("The Installer Menu data holds \"%1\" for %2, which is not a number from 0 to 255.")
                            .arg(tokens[n], where);
            return out;
        }
        out.values.push_back(*v);
    }
    return out;
}

bool Is_Signed_Bonus_Value(int category, int cateNum)
{
    if (category == 1 || category == 5)
        return cateNum >= 2 && cateNum <= 4;
    if (category == 7)
        return cateNum >= 3 && cateNum <= 5;
    return false;
}

// The low byte makes -1 and 255 the same byte. Category 1, CateNum 2 reads -1 or 255 as -1, and
// 200 as -56. Category 1, CateNum 1 reads -1 as 255.
int Bonus_Value(int category, int cateNum, int raw)
{
    const int byte = raw & 0xFF;
    return Is_Signed_Bonus_Value(category, cateNum) && byte > 127 ? byte - 256 : byte;
}

int Bonus_Text_Position(int category)
{
    return category == 8 ? 3 : category == 9 ? 1 : 0;
}

namespace {

// How many numeric values a record of N values holds, and whether a text follows them.
void recordShape(int category, int count, int& numeric, bool& hasText)
{
    const int textPos = Bonus_Text_Position(category);
    numeric = textPos ? std::min(count, textPos - 1) : count;
    hasText = textPos != 0 && count >= textPos;
}

} // namespace

BonusRecords Parse_Bonus_Data(const QString& data)
{
    BonusRecords out;
    const QStringList tokens = Split_Data(data);
    const qsizetype size = tokens.size();
    qsizetype p = 0;
    while (p < size) {
        const auto category = Parse_Byte_Token(tokens[p], false);
        if (!category) {
            out.error = QStringLiteral("The bonus data holds \"%1\" where a category number belongs; "
                                       "it is not a number from 0 to 255.")
                            .arg(tokens[p]);
            return out;
        }
        BonusRecord rec;
        rec.category = *category;
        // Category 0 is a marker with no count token. The loop goes on with the next token as a
        // new category.
        if (rec.category < 1) {
            rec.marker = true;
            out.records.push_back(rec);
            p += 1;
            continue;
        }
        const std::optional<int> count = p + 1 < size ? Parse_Byte_Token(tokens[p + 1], false) : std::nullopt;
        if (!count) {
            out.error = p + 1 < size ? QStringLiteral("The bonus data holds \"%1\" as the value count of category %2; "
                                                      "it is not a number from 0 to 255.")
                                           .arg(tokens[p + 1])
                                           .arg(rec.category)
                                     : QStringLiteral("The bonus data ends inside the record of category %1.").arg(rec.category);
            return out;
        }
        rec.count = *count;
        int numeric = 0;
        bool hasText = false;
        recordShape(rec.category, rec.count, numeric, hasText);
        // The text value is one token whatever N says. "8 5 1 2 name" needs 2 + 2 + 1 tokens and
        // moves p by 5. This check comes before any index is read.
        if (p + 2 + numeric + (hasText ? 1 : 0) > size) {
            out.error = QStringLiteral("The bonus data ends inside the record of category %1.").arg(rec.category);
            return out;
        }
        // Values start right after the count token: k = 1 reads tokens[p + 2].
        for (int k = 1; k <= numeric; ++k) {
            const QString& t = tokens[p + 1 + k];
            const auto v = Parse_Byte_Token(t, true);
            if (!v) {
                out.error = QStringLiteral("The bonus data holds \"%1\" for value %2 of category %3, which is not a "
                                           "byte value (0 to 255, or -1 to -255).")
                                .arg(t)
                                .arg(k)
                                .arg(rec.category);
                return out;
            }
            rec.values.push_back(Bonus_Value(rec.category, k, *v));
        }
        if (hasText)
            rec.text = tokens[p + 2 + numeric];
        out.records.push_back(std::move(rec));
        p += 2 + numeric + (hasText ? 1 : 0);
    }
    return out;
}

// Unlike the text form, a record here is its count byte long, so the check against 2 + N and the
// step of 2 + N cover the text bytes too. The text is the N - numeric bytes after the numeric
// ones, read as Latin-1.
BonusRecords Parse_Bonus_Bytes(QByteArrayView records)
{
    BonusRecords out;
    const qsizetype size = records.size();
    const auto byteAt = [&](qsizetype i) { return static_cast<int>(static_cast<unsigned char>(records[i])); };
    qsizetype p = 0;
    while (p < size) {
        BonusRecord rec;
        rec.category = byteAt(p);
        if (rec.category < 1) {
            rec.marker = true;
            out.records.push_back(rec);
            p += 1;
            continue;
        }
        if (p + 1 >= size || p + 2 + byteAt(p + 1) > size) {
            out.error = QStringLiteral("The bonus record of category %1 runs past the end of its packet.").arg(rec.category);
            return out;
        }
        rec.count = byteAt(p + 1);
        int numeric = 0;
        bool hasText = false;
        recordShape(rec.category, rec.count, numeric, hasText);
        for (int k = 1; k <= numeric; ++k)
            rec.values.push_back(Bonus_Value(rec.category, k, byteAt(p + 1 + k)));
        if (hasText)
            rec.text = QString::fromLatin1(records.sliced(p + 2 + numeric, rec.count - numeric));
        p += 2 + rec.count;
        out.records.push_back(std::move(rec));
    }
    return out;
}

WiFiEntries Parse_WiFi_Data(const QString& data)
{
    WiFiEntries out;
    // An empty text has no entries; otherwise each NUL separates two tokens.
    const QStringList tokens = data.isEmpty() ? QStringList() : data.split(QChar(0));
    const qsizetype size = tokens.size();
    // Only the first bad number is kept as the error. It reads as 0 so the entry can still be
    // built, and the caller checks the error right after.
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
        // Security sits at p + 3, so fewer than four tokens left means the entry is cut short.
        if (p + 3 >= size) {
            out.error = QStringLiteral("The Wi-Fi zone data ends inside the entry of zone %1.").arg(e.zone);
            return out;
        }
        e.ssid = tokens[p + 2];
        e.security = number(p + 3, QStringLiteral("the security type of zone %1").arg(e.zone));
        if (!out.error.isEmpty())
            return out;
        p += 4;
        // A key token follows only a non-zero security, so entries are four or five tokens long.
        if (e.security != 0) {
            if (p >= size) {
                out.error = QStringLiteral("The Wi-Fi zone data ends inside the entry of zone %1.").arg(e.zone);
                return out;
            }
            e.key = tokens[p];
            p += 1;
        }
        // A second entry for a zone already read ends the reading; the entries before it stay in
        // `entries`.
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

} // namespace tavro
