#pragma once
// The text forms of profile packets kept in the list database (`Data` of Installer_Menu,
// Bonus_Menu and WiFi_Zones rows), and the bonus category records as packet bytes.
// Readers check every token and never read past the last one.
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tavro {

// One value of a list row: "0".."255", or where `allowNegative` "-1".."-255" (a negative
// value stands for its two's-complement byte). Anything else is no value.
std::optional<int> Parse_Byte_Token(QStringView token, bool allowNegative);

// The tokens of a `Data` text separated by single spaces; an empty text has none.
QStringList Split_Data(const QString& data);

// Installer_Menu `Data`: MenuItemZero then items 1..127, one byte each. A row read from a
// file may hold fewer values; `values` then ends early.
struct ProfileValues {
    std::vector<int> values; // values[n] is profile byte n (0 = MenuItemZero)
    QString error;           // why the text is not a profile; values then holds what came before
};
ProfileValues Parse_Profile_Data(const QString& data);

// Bonus values whose byte is signed: CateNum 2..4 of categories 1 and 5, 3..5 of category 7.
bool Is_Signed_Bonus_Value(int category, int cateNum);
// The value a byte (or a list value in -255..255) stands for at (category, CateNum).
int Bonus_Value(int category, int cateNum, int raw);

// One category record of a bonus packet.
struct BonusRecord {
    int category = 0;
    int count = 0;                // N as stored: the number of value bytes
    std::vector<int> values;      // numeric values, values[k - 1] is CateNum k, as Bonus_Value gives them
    std::optional<QString> text;  // category 8 from value 3 on, category 9 from value 1 on
    bool marker = false;          // a category below 1: one token (byte) long, no count or values
};

struct BonusRecords {
    std::vector<BonusRecord> records;
    QString error; // empty when the whole text (span) was read
};

// CateNum at which a category's text value begins (8: 3, 9: 1), or 0 for numeric categories.
int Bonus_Text_Position(int category);

// Bonus_Menu `Data`: per record CategoryID, N and the values; the text value of
// categories 8 and 9 is one token that ends its record.
BonusRecords Parse_Bonus_Data(const QString& data);
// The category records of a bonus packet (the bytes after ChassisID, PTCNVRAMver and Zone).
BonusRecords Parse_Bonus_Bytes(QByteArrayView records);

// One Wi-Fi zone of a WiFi_Zones row.
struct WiFiEntry {
    int zone = 0;
    int length = 0; // n as stored: SSID + key + 3
    QString ssid;
    int security = 0;
    QString key; // empty when security is 0
};

struct WiFiEntries {
    std::vector<WiFiEntry> entries;
    QString error;
};

// WiFi_Zones `Data`: per zone the tokens WiFiZone, n, SSID, Security and, when Security is
// not 0, the key, every token followed by one NUL character but the last. A zone that
// appears twice is an error.
WiFiEntries Parse_WiFi_Data(const QString& data);

} // namespace tavro
