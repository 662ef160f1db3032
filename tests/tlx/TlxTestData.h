#pragma once
// Building blocks for TLX tests: bytes from hex, hand-made packets and files, and list
// database rows in their stored forms.
#include "shell/Session.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>

namespace tavro::test {

// "54 4C 58" -> the three bytes.
QByteArray hex(const char* spaced);
// The bytes as "54 4C 58", for readable failures.
std::string hexOf(const QByteArray& bytes);

// One framed packet: type, big-endian length, data, checksum of the data.
QByteArray packet(int type, const QByteArray& data);
// A profile packet: ChassisID, PTCNVRAMver, Zone (not for type 3) and the profile bytes.
QByteArray profilePacket(int type, int chassis, int version, int zone, const QByteArray& profile);
// "TLX" followed by the packets.
QByteArray tlxFile(std::initializer_list<QByteArray> packets);

// The file image of the session's list database (List_Has_Items set); a failure to build
// fails the test.
QByteArray builtImage(Session& s);

// A list RF row; the label is stored as the editor stores it: trimmed, NUL-padded to 17.
struct RFRow {
    int logical = 1;
    int physical = 3;
    int major = 3;
    int minor = 1;
    QString label = QStringLiteral("News");
    int icon = 255;
    QString attrib;
    QString zones;
};
void addRF(const QString& db, const RFRow& r);

struct IPRow {
    int logical = 100;
    QString broadcast = QStringLiteral("UDP");
    QString address = QStringLiteral("239.1.1.10");
    long long port = 5000;
    long long program = 1;
    QString label = QStringLiteral("Films");
    int icon = 255;
    QString attrib;
    QString zones;
    QString source = QStringLiteral("0.0.0.0");
};
void addIP(const QString& db, const IPRow& r);

// A row of Installer_Menu, Bonus_Menu, WiFi_Zones or Setup_Menu.
void addPacketRow(const QString& db, const char* table, int type, int chassis, int version, int zone, long long length,
                  const QString& data);

// The stored label text: `text` followed by NUL characters up to 17.
QString storedLabel(const QString& text);

// 128 numbers: `itemZero`, then the defaults of items 1..127 of a reference template.
QString templateProfileText(const QString& referencePath, const QString& imTemplate, int itemZero = 0);

// The Bonus_Menu text of chassis 76 at its defaults, as moving its profile into the list
// writes it: categories 2, 3 (nine values), 5 and 6 (ten apps); 40 bytes of records.
QString chassis76BonusText();

// The texts joined by 0x00 characters, as Wi-Fi zone sets are kept.
QString nulJoined(std::initializer_list<const char*> tokens);

// A Wi-Fi zone set: zone 1 "Lobby" open, zone 2 "Guest" with security 2 and key "pass1234".
QString wifiText();

} // namespace tavro::test
