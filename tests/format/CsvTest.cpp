// Comma-separated text: records, quoting, separators, line ends and numbering, the
// byte-order mark, faults of the text, and lines written so that reading gives them back.
#include "format/Csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tavro;

namespace {

// The records as "line: field|field|..." lines.
std::vector<std::string> lines(const CsvText& t)
{
    // Each record becomes its spreadsheet line number, a colon and its fields joined by '|', so
    // one string comparison checks numbering and splitting together.
    std::vector<std::string> out;
    for (const CsvRecord& r : t.records)
        out.push_back(std::to_string(r.line) + ": " + r.fields.join(QLatin1Char('|')).toStdString());
    return out;
}

} // namespace

TEST(Csv, RecordsFieldsAndSpreadsheetLineNumbers)
{
    struct Case {
        const char* name;
        QByteArray text;
        char delimiter;
        std::vector<std::string> records;
    };
    // Each case gives the delimiter Read_Csv must pick and the records it must return, numbered by
    // text line; CRLF, CR or LF each end one line.
    const Case cases[] = {
        {"LF", "a,b\n1,2\n", ',', {"1: a|b", "2: 1|2"}},
        {"CRLF, the last line without an end", "a,b\r\n1,2", ',', {"1: a|b", "2: 1|2"}},
        {"CR alone", "a,b\r1,2\r", ',', {"1: a|b", "2: 1|2"}},
        {"blank lines keep their numbers", "a,b\r\n\r\n1,2\r\n,\r\n\n3,4\n\n", ',', {"1: a|b", "3: 1|2", "6: 3|4"}},
        {"semicolons and a byte-order mark", "\xEF\xBB\xBF" "a;b\n1;\"x;y\"\n2;z,w\n", ';', {"1: a|b", "2: 1|x;y", "3: 2|z,w"}},
        {"a separator inside quotes does not count", "\"a;b;c\",d\n1,2\n", ',', {"1: a;b;c|d", "2: 1|2"}},
        {"quoted commas, doubled quotes and a line break are one field, one row",
         "a,b\n\"News, \"\"24\"\" h\",\"two\r\nlines\"\nnext,x\n",
         ',',
         {"1: a|b", "2: News, \"24\" h|two\r\nlines", "3: next|x"}},
        {"blanks around unquoted fields go, inside quotes they stay", " a , b \n\" c \",d\n", ',', {"1: a|b", "2:  c |d"}},
        {"empty fields", "a,,\n,,x\n", ',', {"1: a||", "2: ||x"}},
        {"UTF-8 text", "Caf\xC3\xA9,\xC2\xBD\n", ',', {"1: Caf\xC3\xA9|\xC2\xBD"}},
        {"nothing at all", "", ',', {}},
        {"only a byte-order mark and line ends", "\xEF\xBB\xBF\r\n\r\n", ',', {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CsvText t = Read_Csv(c.text);
        EXPECT_EQ(t.error, QString());
        EXPECT_EQ(t.delimiter, c.delimiter);
        EXPECT_EQ(lines(t), c.records);
        // No case holds a byte that is not UTF-8, so notUtf8 stays empty for every record read
        // here.
        for (const CsvRecord& r : t.records)
            EXPECT_TRUE(r.notUtf8.isEmpty());
    }
}

TEST(Csv, FaultsOfTheTextStopReadingAtTheirLine)
{
    struct Case {
        const char* name;
        QByteArray text;
        int errorLine;
        const char* reasonStart;
        std::vector<std::string> recordsBefore;
    };
    // Only records before the faulty line are returned, so the well-formed "2,3" after it is never
    // read.
    const Case cases[] = {
        {"a quote inside an unquoted field", "a,b\n1,x\"y\n2,3\n", 2, "a quote is out of place", {"1: a|b"}},
        {"text after a closing quote", "a,b\n1,2\n\"x\"y,1\n", 3, "a quote is out of place", {"1: a|b", "2: 1|2"}},
        {"a quoted field never closed", "a,b\n1,\"open\n2,3\n", 2, "a quoted field is not closed", {"1: a|b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CsvText t = Read_Csv(c.text);
        EXPECT_TRUE(t.error.startsWith(QLatin1String(c.reasonStart))) << t.error.toStdString();
        EXPECT_EQ(t.errorLine, c.errorLine);
        EXPECT_EQ(lines(t), c.recordsBefore);
    }
}

TEST(Csv, FieldsThatAreNotUtf8AreMarked)
{
    // The byte E9 alone is not valid UTF-8, so field 0 of the second record is listed in notUtf8
    // while the header record lists none.
    const CsvText t = Read_Csv("a,b\nCaf\xE9,ok\n");
    ASSERT_EQ(t.records.size(), 2u);
    EXPECT_TRUE(t.records[0].notUtf8.isEmpty());
    EXPECT_EQ(t.records[1].notUtf8, QList<int>{0});
}

TEST(Csv, LinesQuoteWhatReadingWouldOtherwiseChange)
{
    struct Case {
        QStringList fields;
        QByteArray line;
    };
    // Csv_Line ends every line with CRLF, writes UTF-8, and quotes a field only when it holds a
    // comma, semicolon, quote or line break, or begins or ends with blank space; an empty field
    // stays unquoted.
    const Case cases[] = {
        {{"1", "News", ""}, "1,News,\r\n"},
        {{"News, 24 h"}, "\"News, 24 h\"\r\n"},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\"\r\n"},
        {{"a;b"}, "\"a;b\"\r\n"},
        {{"two\nlines"}, "\"two\nlines\"\r\n"},
        {{" lead", "trail\t"}, "\" lead\",\"trail\t\"\r\n"},
        {{QString::fromUtf8("Caf\u00e9")}, "Caf\xC3\xA9\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.join('|').toStdString());
        EXPECT_EQ(Csv_Line(c.fields), c.line);
        // Read back (after a header of the same width) the fields are the same.
        QStringList header;
        // Header names h0, h1, ... need no quoting, so records[1] is exactly the line under test.
        for (qsizetype i = 0; i < c.fields.size(); ++i)
            header << QStringLiteral("h%1").arg(i);
        const CsvText t = Read_Csv(Csv_Line(header) + c.line);
        ASSERT_EQ(t.records.size(), 2u);
        EXPECT_EQ(t.records[1].fields, c.fields);
    }
}
