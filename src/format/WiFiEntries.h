#pragma once
// Wi-Fi zone entries: per entry WiFiZone, the entry length n (SSID + key + 3), the SSID, a
// 0x00, Security, the key (only when Security is not 0) and a closing 0x00. The text form a
// WiFi_Zones row keeps is, per entry, the tokens WiFiZone, n, SSID, Security and (when
// Security is not 0) the key, every token followed by one 0x00 character but the last.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace tavro {

// One Wi-Fi zone of a Wi-Fi packet or of a WiFi_Zones row.
struct WiFiEntry {
    int zone = 0;
    int length = 0; // n as stored: SSID + key + 3
    QString ssid;
    int security = 0;
    QString key;           // empty when security is 0
    bool complete = true;  // read from bytes: the entry lies within its packet
};

// The entry length n of an SSID and a key (the key counts only when security is not 0).
int WiFi_Entry_Length(const QString& ssid, int security, const QString& key);

struct WiFiEntries {
    std::vector<WiFiEntry> entries; // those read before a fault
    QString error;  // why the text cannot be read, as a sentence; empty when the whole was read
    QString reason; // the same as a clause, to follow the name of the row
};

// WiFi_Zones `Data`, read by everything that reads it: the writer and the moves. Per entry
// the tokens WiFiZone, n, SSID, Security and, when Security is not 0, the key; numbers 0 to
// 255 in at most three digits. An entry cut short (a token left over included), an n that is
// not what the SSID and key need, a zone given twice and a character a TLX file cannot carry
// are faults.
WiFiEntries Parse_WiFi_Data(const QString& data);
// The text of entries as a WiFi_Zones row keeps it, each with its length as it stands.
QString WiFi_Data_Text(const std::vector<WiFiEntry>& entries);

namespace tlx {

// The entries of a WiFi_Zones `Data` text as bytes; throws EncodeError with the reason of
// Parse_WiFi_Data.
QByteArray Encode_WiFi_Entries(const QString& data);

// Every entry of a packet's bytes, SSID and key one character per byte; an entry that runs
// past the end is cut there and marked incomplete.
std::vector<WiFiEntry> WiFi_Entries(QByteArrayView entries);
// The text of a packet's entries as the list keeps it.
QString WiFi_Entries_Text(QByteArrayView entries);

} // namespace tlx

} // namespace tavro
