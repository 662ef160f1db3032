/*
 * Reads comma-separated text through libcsv's strict parser and writes single records back.
 * Read_Csv picks the separator from the first line, skips a leading byte-order mark, and hands the
 * bytes to csv_parse with addField and endRecord as callbacks that share one Collector. addField
 * decodes each field as UTF-8 and notes the fields that fail. endRecord numbers every line end and
 * keeps only the records that hold text. A parse that stops early, or a failing csv_fini, sets the
 * error and the record number reached. Csv_Line quotes each field that needs it.
 */
#include "format/Csv.h"

#include <QStringDecoder>

#include <csv.h>

namespace tavro {

namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";

QByteArrayView withoutBom(QByteArrayView bytes)
{
    // kBom holds three bytes plus its terminator, so only the three mark bytes are compared.
    return bytes.startsWith(QByteArrayView(kBom, 3)) ? bytes.sliced(3) : bytes;
}

// What the parser's callbacks build.
struct Collector {
    CsvText* out = nullptr;
    CsvRecord record;
    // Starts at 1 and rises at every record end, blank ones included, so a kept record carries the
    // number a spreadsheet shows.
    int line = 1;
    int lastEnd = 0; // the character that ended the previous record (CR, LF, or 0)
};

void addField(void* s, size_t len, void* data)
{
    auto* c = static_cast<Collector*>(data);
    // A new stateless decoder for each field, so hasError speaks of this field alone and a broken
    // sequence cannot run into the next field.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString field = utf8(QByteArrayView(static_cast<const char*>(s), static_cast<qsizetype>(len)));
    if (utf8.hasError())
        c->record.notUtf8.append(static_cast<int>(c->record.fields.size()));
    c->record.fields.append(field);
}

// Every line end outside a field ends a record (CSV_REPALL_NL), so that blank lines keep
// their numbers; the LF of a CRLF pair is no record of its own.
void endRecord(int end, void* data)
{
    auto* c = static_cast<Collector*>(data);
    const bool empty = c->record.fields.isEmpty();
    // For "a\r\n\nb", the CR ends record 1 and the LF is skipped. lastEnd is then reset, so the
    // next LF ends blank record 2, and "b" becomes record 3.
    if (empty && end == '\n' && c->lastEnd == '\r') {
        c->lastEnd = 0;
        return;
    }
    c->lastEnd = end;
    // A record with no fields at all also counts as blank.
    bool blank = true;
    for (const QString& f : std::as_const(c->record.fields))
        blank = blank && f.isEmpty();
    if (!blank) {
        c->record.line = c->line;
        c->out->records.push_back(std::move(c->record));
    }
    c->record = CsvRecord{};
    ++c->line;
}

} // namespace

char Csv_Delimiter(QByteArrayView bytes)
{
    bytes = withoutBom(bytes);
    qsizetype commas = 0;
    qsizetype semicolons = 0;
    bool quoted = false;
    for (char ch : bytes) {
        // A doubled quote inside a quoted field flips the flag twice, so the count stays outside
        // it. A tie goes to ",": "a;b,c" gives ','.
        if (ch == '"')
            quoted = !quoted;
        else if (!quoted && (ch == '\r' || ch == '\n'))
            break;
        else if (!quoted && ch == ',')
            ++commas;
        else if (!quoted && ch == ';')
            ++semicolons;
    }
    return semicolons > commas ? ';' : ',';
}

CsvText Read_Csv(QByteArrayView bytes)
{
    CsvText out;
    out.delimiter = Csv_Delimiter(bytes);
    bytes = withoutBom(bytes);

    csv_parser p;
    if (csv_init(&p, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL) != 0) {
        out.error = QStringLiteral("the text could not be read");
        return out;
    }
    csv_set_delim(&p, static_cast<unsigned char>(out.delimiter));
    Collector c;
    c.out = &out;
    const auto size = static_cast<size_t>(bytes.size());
    const size_t parsed = csv_parse(&p, bytes.data(), size, addField, endRecord, &c);
    // csv_parse returns the bytes it consumed, so a shorter count means it stopped at a fault in
    // the record numbered c.line.
    if (parsed < size) {
        out.error = csv_error(&p) == CSV_EPARSE
                        ? QStringLiteral("a quote is out of place: a quoted field starts and ends with a quote, a "
                                         "quote inside it is written twice, and nothing but the separator or the "
                                         "line end follows it")
                        : QStringLiteral("the text could not be read (%1)").arg(QString::fromLatin1(csv_strerror(csv_error(&p))));
        out.errorLine = c.line;
    } else if (csv_fini(&p, addField, endRecord, &c) != 0 || csv_error(&p) == CSV_EPARSE) {
        out.error = QStringLiteral("a quoted field is not closed: its closing quote is missing");
        out.errorLine = c.line;
    }
    csv_free(&p);
    return out;
}

QByteArray Csv_Line(const QStringList& fields)
{
    QByteArray line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        const QString& f = fields[i];
        // Unquoted fields lose edge blanks when read, so such a field is quoted to keep them. A
        // semicolon is quoted as well, so the field survives a reader that picks ";" as the
        // separator.
        const bool edges = !f.isEmpty() && (f.front() == QLatin1Char(' ') || f.front() == QLatin1Char('\t') ||
                                            f.back() == QLatin1Char(' ') || f.back() == QLatin1Char('\t'));
        const bool quote = edges || f.contains(QLatin1Char(',')) || f.contains(QLatin1Char(';')) ||
                           f.contains(QLatin1Char('"')) || f.contains(QLatin1Char('\r')) || f.contains(QLatin1Char('\n'));
        if (quote) {
            QString doubled = f;
            doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            line += '"' + doubled.toUtf8() + '"';
        } else {
            line += f.toUtf8();
        }
    }
    return line + "\r\n";
}

} // namespace tavro
