/*
 * Reads and writes the category records of bonus packets in two forms: the space-separated text a
 * list row keeps, and the packet bytes. Parse_Bonus_Data checks the text, and Encode_Bonus_Records
 * turns its records into bytes, so each record is written as its category, its count and exactly
 * that many value bytes. Category_Records is the byte walker that Parse_Bonus_Bytes, Bad_Category,
 * Bonus_Records_Text and Drop_Category build on, and each caller chooses how a category 0 is
 * stepped over. Bonus_Text_Position decides, in both forms, where the numeric values stop and a
 * text begins.
 */
#include "format/BonusRecords.h"

#include "format/Text.h"
#include "format/Tokens.h"

#include <QStringList>

#include <algorithm>

namespace tavro {

bool Is_Signed_Bonus_Value(int category, int cateNum)
{
    if (category == 1 || category == 5)
        return cateNum >= 2 && cateNum <= 4;
    if (category == 7)
        return cateNum >= 3 && cateNum <= 5;
    return false;
}

int Bonus_Value(int category, int cateNum, int raw)
{
    // Masking first lets a list value of -1 to -255 and a byte read as 0 to 255 meet. For example,
    // -1 gives 255, which becomes -1 again at a signed position. A raw 200 at category 1, CateNum
    // 2 gives -56, but at CateNum 1 it stays 200.
    const int byte = raw & 0xFF;
    return Is_Signed_Bonus_Value(category, cateNum) && byte > 127 ? byte - 256 : byte;
}

int Bonus_Text_Position(int category)
{
    return category == 8 ? 3 : category == 9 ? 1 : 0;
}

namespace {

// A clause as a sentence of its own: first letter capital, full stop.
QString sentence(const QString& clause)
{
    return clause.left(1).toUpper() + clause.mid(1) + QLatin1Char('.');
}

} // namespace

BonusRecords Parse_Bonus_Data(const QString& data)
{
    BonusRecords out;
    // Every fault returns the records read so far, with the reason set both as a clause and as a
    // sentence.
    const auto fail = [&](const QString& reason) {
        out.reason = reason;
        out.error = sentence(reason);
        return out;
    };
    const QStringList tokens = Split_Data(data);
    const qsizetype size = tokens.size();
    qsizetype p = 0;
    while (p < size) {
        const auto category = Parse_Byte_Token(tokens[p], false);
        if (!category)
            return fail(QStringLiteral("the bonus data holds \"%1\" where a category number belongs; it is not a number "
                                       "from 0 to 255")
                            .arg(tokens[p]));
        BonusRecord rec;
        rec.category = *category;
        // The list and a TV differ on a record of category 0 (one number, or a count and values
        // like any other); no list row holds one.
        if (rec.category < 1)
            return fail(QStringLiteral("the bonus data holds a record of category 0, which is no bonus category"));
        // A missing count token and an unreadable one are told apart below by whether p + 1 is
        // past the end.
        const std::optional<int> count = p + 1 < size ? Parse_Byte_Token(tokens[p + 1], false) : std::nullopt;
        if (!count) {
            if (p + 1 >= size)
                return fail(QStringLiteral("the bonus data ends inside the record of category %1").arg(rec.category));
            return fail(QStringLiteral("the bonus data holds \"%1\" as the value count of category %2; it is not a number "
                                       "from 0 to 255")
                            .arg(tokens[p + 1])
                            .arg(rec.category));
        }
        rec.count = *count;
        // How many numeric values the record holds, and whether a text follows them.
        const int textPos = Bonus_Text_Position(rec.category);
        // For example, category 8 with N = 5 holds two numbers and a three-character text, and
        // category 9 with N = 4 holds no numbers and a four-character text. Category 8 with N = 1
        // holds one number and no text, and category 9 with N = 0 holds nothing.
        const int numeric = textPos ? std::min(rec.count, textPos - 1) : rec.count;
        const bool hasText = textPos != 0 && rec.count >= textPos;
        // Checked before any value is read, so tokens[p + 1 + k] and the text token below are
        // always in range.
        if (p + 2 + numeric + (hasText ? 1 : 0) > size)
            return fail(QStringLiteral("the bonus data ends inside the record of category %1").arg(rec.category));
        for (int k = 1; k <= numeric; ++k) {
            const QString& t = tokens[p + 1 + k];
            const auto v = Parse_Byte_Token(t, true);
            if (!v)
                return fail(QStringLiteral("the bonus data holds \"%1\" for value %2 of category %3, which is not a byte "
                                           "value (0 to 255, or -1 to -255)")
                                .arg(t)
                                .arg(k)
                                .arg(rec.category));
            rec.values.push_back(Bonus_Value(rec.category, k, *v));
        }
        if (hasText) {
            // The count counts bytes: the text takes one a character.
            const QString& text = tokens[p + 2 + numeric];
            // Characters are counted against N because each Latin-1 character becomes one byte
            // when encoded.
            if (numeric + text.size() != rec.count)
                return fail(QStringLiteral("the bonus record of category %1 counts %2 value bytes, but holds %3")
                                .arg(rec.category)
                                .arg(rec.count)
                                .arg(numeric + text.size()));
            for (const QChar c : text) {
                // Latin-1 is the limit because Encode_Bonus_Records writes the text with toLatin1.
                if (c.unicode() > 0xFF)
                    return fail(QStringLiteral("the text \"%1\" of bonus category %2 holds the character \"%3\", which a "
                                               "TLX file cannot carry")
                                    .arg(text)
                                    .arg(rec.category)
                                    .arg(QString(c)));
            }
            rec.text = text;
        }
        out.records.push_back(std::move(rec));
        p += 2 + numeric + (hasText ? 1 : 0);
    }
    return out;
}

BonusRecords Parse_Bonus_Bytes(QByteArrayView records)
{
    BonusRecords out;
    // Marker mode steps over a lone 0 byte as a record of its own, kept with marker set and no
    // values.
    for (const tlx::CategoryRecord& r : tlx::Category_Records(records, tlx::CategoryZero::Marker)) {
        BonusRecord rec;
        rec.category = r.category;
        rec.marker = r.marker;
        // The incomplete record is not kept, and only error is set; reason stays empty.
        if (!r.complete) {
            out.error = QStringLiteral("The bonus record of category %1 runs past the end of its packet.").arg(r.category);
            return out;
        }
        rec.count = r.count;
        for (qsizetype i = 0; i < r.numbers.size(); ++i)
            rec.values.push_back(Bonus_Value(r.category, static_cast<int>(i) + 1, tlx::detail::byteAt(r.numbers, i)));
        if (!r.text.isEmpty())
            rec.text = QString::fromLatin1(r.text);
        out.records.push_back(std::move(rec));
    }
    return out;
}

namespace tlx {

using detail::byteAt;
using detail::fail;

QByteArray Encode_Bonus_Records(const QString& data)
{
    const BonusRecords parsed = Parse_Bonus_Data(data);
    // fail throws with the clause, so text with any fault yields no bytes at all.
    if (!parsed.error.isEmpty())
        fail(parsed.reason);
    QByteArray out;
    for (const BonusRecord& r : parsed.records) {
        out.append(static_cast<char>(r.category));
        out.append(static_cast<char>(r.count));
        // A negative value goes back to its byte; for example, -1 is written as 255.
        for (const int v : r.values)
            out.append(static_cast<char>(v & 0xFF));
        if (r.text)
            out.append(r.text->toLatin1());
    }
    return out;
}

std::vector<CategoryRecord> Category_Records(QByteArrayView records, CategoryZero zero)
{
    std::vector<CategoryRecord> out;
    qsizetype p = 0;
    while (p < records.size()) {
        CategoryRecord r;
        r.offset = p;
        r.category = byteAt(records, p);
        if (r.category == 0 && zero == CategoryZero::Marker) {
            r.marker = true;
            out.push_back(r);
            p += 1;
            continue;
        }
        // Only a CategoryID byte remains, so the record is kept as incomplete with count 0 and the
        // walk ends.
        if (p + 1 >= records.size()) {
            r.complete = false;
            out.push_back(r);
            break;
        }
        r.count = byteAt(records, p + 1);
        const qsizetype available = records.size() - (p + 2);
        // When N runs past the end, values holds the bytes that are there and complete is false. p
        // then steps past the end, which stops the loop.
        r.complete = r.count <= available;
        r.values = records.sliced(p + 2, std::min<qsizetype>(r.count, available));
        const int textAt = Bonus_Text_Position(r.category);
        // For example, the bytes 8 5 1 2 'a' 'b' 'c' give numbers 1 2 and text "abc". For category
        // 9, numbers is empty and every value is text.
        r.numbers = r.values.first(textAt ? std::min<qsizetype>(textAt - 1, r.values.size()) : r.values.size());
        r.text = r.values.sliced(r.numbers.size());
        out.push_back(r);
        p += 2 + r.count;
    }
    return out;
}

std::optional<int> Bad_Category(QByteArrayView records)
{
    for (const CategoryRecord& r : Category_Records(records)) {
        // Records are walked in Record mode here, so a category 0 counts N + 2 bytes. A category
        // other than 1, 2, 5 and 7 fails only by running past the end.
        const int needed = r.category == 1 ? 4 : r.category == 2 ? 7 : r.category == 5 ? 6 : r.category == 7 ? 7 : -1;
        if (!r.complete || (needed >= 0 && r.count != needed))
            return r.category;
    }
    return std::nullopt;
}

QString Bonus_Records_Text(QByteArrayView records)
{
    QStringList tokens;
    for (const CategoryRecord& r : Category_Records(records)) {
        tokens << QString::number(r.category);
        // A record cut after its CategoryID gives only that token. A record cut inside its values
        // gives the bytes present, so its count can exceed what follows it.
        if (r.offset + 1 >= records.size())
            break;
        tokens << QString::number(r.count);
        // Numbers are written unsigned, from 0 to 255, without the sign Bonus_Value would give;
        // Parse_Bonus_Data reads them back to the same bytes.
        for (char c : r.numbers)
            tokens << QString::number(static_cast<quint8>(c));
        if (!r.text.isEmpty())
            tokens << QString::fromLatin1(r.text.data(), r.text.size());
    }
    return tokens.join(QLatin1Char(' '));
}

QByteArray Drop_Category(QByteArrayView records, int category)
{
    QByteArray out;
    for (const CategoryRecord& r : Category_Records(records)) {
        // Every record of that category is left out, not only the first.
        if (r.category == category)
            continue;
        // Clipped to the end, so an incomplete last record is copied as far as it goes.
        const qsizetype end = std::min<qsizetype>(r.offset + 2 + r.count, records.size());
        out.append(records.sliced(r.offset, end - r.offset));
    }
    return out;
}

} // namespace tlx

} // namespace tavro
