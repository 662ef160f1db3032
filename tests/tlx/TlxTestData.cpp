/*
 * Builds TLX inputs for tests: bytes from spaced hex text, framed packets and "TLX" files, images
 * built from a session's list database, and rows inserted straight into list tables. profilePacket
 * puts the chassis, version and optional zone in front of the profile and hands the result to
 * packet for framing; tlxFile then joins framed packets after the magic. Each database helper
 * opens the given file read-write for one insert, so the database and its tables must already
 * exist.
 */
#include "tlx/TlxTestData.h"

#include "support/TestSupport.h"
#include "tlx/TlxWrite.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <QStringList>

namespace tavro::test {

QByteArray hex(const char* spaced)
{
    // Spaces are removed first, so "4C 03" and "4C03" give the same two bytes.
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

std::string hexOf(const QByteArray& bytes)
{
    return bytes.toHex(' ').toUpper().toStdString();
}

QByteArray packet(int type, const QByteArray& data)
{
    // Bytes are summed as unsigned values into 32 bits. The checksum is the complement of the low
    // 16 bits, high byte first: data 01 02 03 sums to 6 and gives FF F9, and data 00 gives FF FF.
    quint32 sum = 0;
    for (char c : data)
        sum += static_cast<quint8>(c);
    QByteArray p;
    p.append(static_cast<char>(type));
    // The length is two bytes, big-endian, so only the low 16 bits of the size are written.
    p.append(static_cast<char>(data.size() >> 8 & 0xFF));
    p.append(static_cast<char>(data.size() & 0xFF));
    p.append(data);
    p.append(static_cast<char>(~(sum >> 8) & 0xFF));
    p.append(static_cast<char>(~sum & 0xFF));
    return p;
}

QByteArray profilePacket(int type, int chassis, int version, int zone, const QByteArray& profile)
{
    QByteArray data;
    data.append(static_cast<char>(chassis));
    data.append(static_cast<char>(version));
    // Type 3 has no zone byte, so its `zone` argument is ignored: chassis, version and 127 profile
    // bytes make 129 data bytes.
    if (type != 3)
        data.append(static_cast<char>(zone));
    return packet(type, data + profile);
}

QByteArray builtImage(Session& s)
{
    // The flag is set before building, and a failed build is a non-fatal EXPECT, so the image
    // bytes are returned either way.
    s.list.List_Has_Items = true;
    const TlxBuild b = Build_TLX_Image(s);
    EXPECT_TRUE(b.ok()) << b.error.toStdString();
    return b.image.bytes;
}

QByteArray tlxFile(std::initializer_list<QByteArray> packets)
{
    QByteArray f("TLX");
    for (const QByteArray& p : packets)
        f.append(p);
    return f;
}

QString storedLabel(const QString& text)
{
    // Pads with NUL characters to 17, e.g. "News" gets 13.
    return text + QString(17 - text.size(), QChar(0));
}

void addRF(const QString& db, const RFRow& r)
{
    SQLite::Database d(db.toStdString(), SQLite::OPEN_READWRITE);
    // logo_text is always stored as an empty string; the remaining fields come from the row.
    SQLite::Statement q(d, "INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, Attrib, "
                           "RestrictZones) VALUES (?, ?, ?, ?, ?, ?, '', ?, ?)");
    q.bind(1, r.logical);
    q.bind(2, r.physical);
    q.bind(3, r.major);
    q.bind(4, r.minor);
    q.bind(5, storedLabel(r.label).toStdString());
    q.bind(6, r.icon);
    q.bind(7, r.attrib.toStdString());
    q.bind(8, r.zones.toStdString());
    q.exec();
}

void addIP(const QString& db, const IPRow& r)
{
    SQLite::Database d(db.toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Statement q(d, "INSERT INTO IP_Channel_Map (Logical, Broadcast, IP_Addr, Port_Addr, Prog_Num, label, logo_num, "
                           "logo_text, Attrib, RestrictZones, Src_Addr) VALUES (?, ?, ?, ?, ?, ?, ?, '', ?, ?, ?)");
    q.bind(1, r.logical);
    q.bind(2, r.broadcast.toStdString());
    q.bind(3, r.address.toStdString());
    q.bind(4, static_cast<int64_t>(r.port));
    q.bind(5, static_cast<int64_t>(r.program));
    q.bind(6, storedLabel(r.label).toStdString());
    q.bind(7, r.icon);
    q.bind(8, r.attrib.toStdString());
    q.bind(9, r.zones.toStdString());
    q.bind(10, r.source.toStdString());
    q.exec();
}

void addPacketRow(const QString& db, const char* table, int type, int chassis, int version, int zone, long long length,
                  const QString& data)
{
    SQLite::Database d(db.toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Statement q(d, std::string("INSERT INTO ") + table +
                               " (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) VALUES (?, ?, ?, ?, ?, ?)");
    q.bind(1, type);
    q.bind(2, chassis);
    q.bind(3, version);
    q.bind(4, zone);
    q.bind(5, static_cast<int64_t>(length));
    q.bind(6, data.toStdString());
    q.exec();
}

QString templateProfileText(const QString& referencePath, const QString& imTemplate, int itemZero)
{
    SQLite::Database d(referencePath.toStdString(), SQLite::OPEN_READONLY);
    // The template name is spliced in as a quoted table name. A NULL InsDefault reads as 0, rows
    // follow MenuNum, and `itemZero` comes first.
    SQLite::Statement q(d, "SELECT coalesce(InsDefault, 0) FROM \"" + imTemplate.toStdString() + "\" ORDER BY MenuNum");
    QStringList t{QString::number(itemZero)};
    while (q.executeStep())
        t << QString::number(q.getColumn(0).getInt());
    return t.join(QLatin1Char(' '));
}

QString chassis76BonusText()
{
    return QStringLiteral("2 7 1 0 0 0 0 0 0 3 9 0 0 0 0 0 0 0 1 0 5 6 16 0 0 0 3 5 6 10 1 1 0 0 1 0 0 0 0 0");
}

QString nulJoined(std::initializer_list<const char*> tokens)
{
    QStringList t;
    for (const char* token : tokens)
        t << QString::fromUtf8(token);
    // QChar(0) separates the tokens, so an empty token leaves two adjacent NULs.
    return t.join(QChar(0));
}

QString wifiText()
{
    return nulJoined({"1", "8", "Lobby", "0", "2", "16", "Guest", "2", "pass1234"});
}

} // namespace tavro::test
