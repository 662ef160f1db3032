#pragma once
// Comma-separated text as spreadsheets write it (RFC 4180): fields separated by "," or ";",
// quoted fields that hold the separator, quotes (written twice) or line breaks, records ended
// by CRLF or LF, UTF-8 with or without a leading byte-order mark. The reading is libcsv's
// strict mode; this layer adds the separator, the byte-order mark, the record numbers and the
// text encoding.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace tavro {

struct CsvRecord {
    int line = 0; // the record's number as a spreadsheet shows it: the first record is 1
    QStringList fields;
    QList<int> notUtf8; // indexes of the fields whose bytes are not UTF-8 text
};

struct CsvText {
    char delimiter = ',';
    // Every record that holds a field with text, in file order. Blank records (an empty line,
    // or only empty fields) are left out but keep their number.
    std::vector<CsvRecord> records;
    // A fault of the text itself (a misplaced quote, a quoted field never closed): reading
    // stopped at record `errorLine`. Empty when the whole text was read.
    QString error;
    int errorLine = 0;
};

// The separator of a text: ";" when its first line (outside quotes) holds more ";" than ",",
// otherwise ",".
char Csv_Delimiter(QByteArrayView bytes);

// Reads a whole text. A leading UTF-8 byte-order mark is skipped. Unquoted fields lose the
// blanks and tabs around them; quoted fields keep everything between their quotes.
CsvText Read_Csv(QByteArrayView bytes);

// One record as UTF-8 with "," between the fields, ended by CRLF. A field is quoted when it
// holds a comma, a semicolon, a quote, a line break, or blanks or tabs at either end, so
// that Read_Csv gives it back as it was.
QByteArray Csv_Line(const QStringList& fields);

} // namespace tavro
