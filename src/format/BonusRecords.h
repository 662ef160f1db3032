#pragma once
// Bonus category records: per record CategoryID, a count N of value bytes and the values in
// CateNum order. The text form a Bonus_Menu row keeps is, per record, CategoryID, N and the
// values separated by single spaces; the category-8 domain name (from the third value on) and
// the category-9 text (every value) are one token of characters; a token "-n" is 256 - n.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace tavro {

// Bonus values whose byte is signed: CateNum 2..4 of categories 1 and 5, 3..5 of category 7.
bool Is_Signed_Bonus_Value(int category, int cateNum);
// The value a byte (or a list value in -255..255) stands for at (category, CateNum).
int Bonus_Value(int category, int cateNum, int raw);

// CateNum at which a category's text value begins (8: 3, 9: 1), or 0 for numeric categories.
int Bonus_Text_Position(int category);

// One category record of a bonus packet, with its values as numbers and its text.
struct BonusRecord {
    int category = 0;
    int count = 0;                // N as stored: the number of value bytes
    std::vector<int> values;      // numeric values, values[k - 1] is CateNum k, as Bonus_Value gives them
    std::optional<QString> text;  // category 8 from value 3 on, category 9 from value 1 on
    bool marker = false;          // read from bytes, a category 0: one byte, no count or values
};

struct BonusRecords {
    std::vector<BonusRecord> records; // those read before a fault
    QString error;  // why the text (span) cannot be read, as a sentence; empty when the whole was read
    QString reason; // the same as a clause, to follow the name of the row
};

// Bonus_Menu `Data`, read by everything that reads it: the writer, the moves, the modified-
// value count. Per record CategoryID (1 to 255) and N, then the values: numbers 0 to 255 in
// at most three digits (a value also -1 to -255), and where the category has one a text that
// ends the record, N counting its characters. A record of category 0, a number written with
// more digits, a count that does not match the values and text that follow, and a text
// character a TLX file cannot carry are faults.
BonusRecords Parse_Bonus_Data(const QString& data);
// The category records of a bonus packet (the bytes after ChassisID, PTCNVRAMver and Zone)
// as the modified-value count reads them: Category_Records with category 0 as a marker.
BonusRecords Parse_Bonus_Bytes(QByteArrayView records);

namespace tlx {

// How a record of category 0 is walked: like any other (N + 2 bytes), as the checks, the
// dump, the list's text of a packet and the legacy copy walk it; or as one byte without a
// count or values, as the modified-value count walks a packet.
enum class CategoryZero { Record, Marker };

struct CategoryRecord {
    qsizetype offset = 0; // of the CategoryID byte within the records
    int category = 0;
    int count = 0;        // N, the number of value bytes
    bool complete = true; // header and values lie within the records
    bool marker = false;  // a category 0 walked as CategoryZero::Marker: one byte, nothing else
    QByteArrayView values;
    // The values split into the numeric ones and the text that ends the record (the
    // category-8 domain name from the third value on, every value of category 9).
    QByteArrayView numbers;
    QByteArrayView text;
};
// Every record, walking N + 2 bytes at a time; the last may be incomplete.
std::vector<CategoryRecord> Category_Records(QByteArrayView records, CategoryZero zero = CategoryZero::Record);

// The category of the first record that breaks the structure rules (category 1 with N other
// than 4, 2 with N other than 7, 5 with N other than 6, 7 with N other than 7, or a record
// that runs past the end of the records), or nothing when every record is well formed.
std::optional<int> Bad_Category(QByteArrayView records);

// The records of a Bonus_Menu `Data` text as bytes (throws EncodeError with the reason of
// Parse_Bonus_Data), and the text of packet records as the list keeps it.
QByteArray Encode_Bonus_Records(const QString& data);
QString Bonus_Records_Text(QByteArrayView records);
// The records without the record of `category` (header and values left out).
QByteArray Drop_Category(QByteArrayView records, int category);

} // namespace tlx

} // namespace tavro
