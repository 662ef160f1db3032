/*
 * Turns the tables of the list database into TLX packets, frames them into one file image and,
 * when saving, writes that image and makes it the open file. Each table's rows are read in
 * chassis, NVRAM version, zone and rowid order. They are checked for packet type, one-byte header
 * values and declared length, then encoded into a TlxPacket. Build_TLX_Image gathers the packets
 * of every place in Write_Order, adds up their framed sizes to enforce the maps-and-profiles
 * bound, allocates the image once and fills it frame by frame. Every encoding failure is thrown as
 * an EncodeError naming the row, and Build_TLX_Image turns it into error text. Save_List_File
 * changes the session only after both the build and the write succeed.
 */
#include "tlx/TlxWrite.h"

#include "channelmap/ChannelMap.h"
#include "configlist/ConfigList.h"
#include "format/BonusRecords.h"
#include "format/ChannelFields.h"
#include "format/Packets.h"
#include "format/Text.h"
#include "format/WiFiEntries.h"
#include "shell/FileWrite.h"
#include "store/Db.h"

#include <QFileInfo>

#include <set>

namespace tavro {

using tlx::EncodeError;

namespace {

// A row of Installer_Menu, Bonus_Menu, WiFi_Zones or Setup_Menu.
struct PacketRow {
    // The numbers are read over the whole long long range; header and checkType enforce the ranges
    // the packet can hold, so a negative or huge value fails there with the row named.
    long long PacketType = 0;
    long long ChassisID = 0;
    long long PTCNVRAMver = 0;
    long long Zone = 0;
    long long DataLength = 0;
    QString Data;

    // Names the row in failure messages, for example type 7, chassis 76, version 2, zone 0 give "7
    // 76 2 0".
    QString key() const { return QStringLiteral("%1 %2 %3 %4").arg(PacketType).arg(ChassisID).arg(PTCNVRAMver).arg(Zone); }
};

// Declared ahead of its definition because readPacketRows below throws through it.
[[noreturn]] void failRow(const QString& row, const QString& reason);

// The longest `Data` text a packet's data can come from: 65,535 bytes, each at most a sign,
// three digits and a blank. A longer text is refused before it is read, whatever it holds.
constexpr qsizetype kMaxDataText = 5 * 0xFFFF;

std::vector<PacketRow> readPacketRows(const AppPaths& paths, tlx::ListTable list)
{
    const char* table = tlx::List_Table_Name(list);
    SQLite::Database db = db::openRead(paths.list);
    // The table name comes from List_Table_Name and is spliced into the text, since SQLite cannot
    // bind a table name. The ORDER BY fixes the packet order, and rowid keeps rows with the same
    // key in insertion order.
    SQLite::Statement q(db, std::string("SELECT PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data FROM ") + table +
                                " ORDER BY ChassisID, PTCNVRAMver, Zone, rowid");
    std::vector<PacketRow> rows;
    const auto number = [&](int i) {
        const SQLite::Column c = q.getColumn(i);
        // The label names the table and column, so a non-whole value in the database reports where
        // it sits.
        return db::wholeNumber(c, QStringLiteral("%1: a %2").arg(QLatin1String(table), QString::fromUtf8(c.getName())), 0,
                               LLONG_MIN, LLONG_MAX);
    };
    while (q.executeStep()) {
        PacketRow r;
        r.PacketType = number(0);
        r.ChassisID = number(1);
        r.PTCNVRAMver = number(2);
        r.Zone = number(3);
        r.DataLength = number(4);
        const SQLite::Column data = q.getColumn(5);
        // The size is checked on the raw bytes before getString, so an oversized text (over 5 ×
        // 65,535 = 327,675 bytes) is never converted.
        if (data.getBytes() > kMaxDataText)
            failRow(QStringLiteral("The %1 row %2").arg(QLatin1String(table), r.key()),
                    QStringLiteral("its Data of %1 bytes is longer than a packet can hold (at most %2 bytes of text)")
                        .arg(data.getBytes())
                        .arg(kMaxDataText));
        // The whole text: Wi-Fi data holds 0x00 separators.
        r.Data = QString::fromUtf8(data.getString());
        rows.push_back(std::move(r));
    }
    return rows;
}

[[noreturn]] void failRow(const QString& row, const QString& reason)
{
    // The message reads "row: reason.", for example "Wi-Fi zone set 8 1 0 0: its data length 5
    // does not match the 4 bytes of its data."
    throw EncodeError{row + QStringLiteral(": ") + reason + QLatin1Char('.')};
}

// ChassisID, PTCNVRAMver and, for zoned types, Zone as the first data bytes.
QByteArray header(const PacketRow& r, const QString& what)
{
    // Builds the data prefix in a fixed order (chassis, version, then zone only where the type has
    // a zone byte), so every row yields two or three prefix bytes.
    QByteArray h;
    auto put = [&](long long v, const char* name) {
        // Each value must fit one unsigned byte: 300 or -1 fails with, for example, "the chassis
        // ID 300 does not fit in one byte".
        if (v < 0 || v > 255)
            failRow(what, QStringLiteral("%1 %2 does not fit in one byte").arg(QLatin1String(name)).arg(v));
        h.append(static_cast<char>(v));
    };
    put(r.ChassisID, "the chassis ID");
    put(r.PTCNVRAMver, "the NVRAM version");
    if (tlx::Has_Zone_Byte(static_cast<int>(r.PacketType)))
        put(r.Zone, "the zone");
    return h;
}

void checkType(const PacketRow& r, const QString& what, std::initializer_list<int> types)
{
    for (int t : types) {
        if (r.PacketType == t)
            return;
    }
    // Reached only when no allowed type matched; the message lists all of them, joined by ", ".
    QStringList names;
    for (int t : types)
        names << QString::number(t);
    failRow(what, QStringLiteral("its packet type %1 is not one of %2").arg(r.PacketType).arg(names.join(QStringLiteral(", "))));
}

void checkLength(const PacketRow& r, const QString& what, const QByteArray& data)
{
    // `data` is header plus payload, so DataLength counts the prefix too: chassis, version and
    // zone (3 bytes) plus a 17-byte payload must be stored as 20.
    if (r.DataLength != data.size())
        failRow(what, QStringLiteral("its data length %1 does not match the %2 bytes of its data").arg(r.DataLength).arg(data.size()));
}

// Encodes one row's payload with `encode`, naming the row in any failure.
template <typename F>
QByteArray payload(const QString& what, F&& encode)
{
    // Rewraps only EncodeError, putting the row's name in front of the encoder's reason; other
    // exceptions pass through unchanged. failRow never returns, so no return follows it.
    try {
        return encode();
    } catch (const EncodeError& e) {
        failRow(what, e.reason);
    }
}

std::vector<TlxPacket> mapPacket(int type, const std::vector<ChannelRow>& rows, const char* kind, bool withSource, bool ip)
{
    // An empty map yields no packet at all, so that type is absent from the file.
    if (rows.empty())
        return {};
    QByteArray data;
    std::set<int> logicals;
    for (const ChannelRow& r : rows) {
        const QString what = QStringLiteral("%1 channel %2").arg(QLatin1String(kind)).arg(r.Logical);
        // A row without a logical channel is written as channel 0.
        if (!logicals.insert(r.Logical).second)
            failRow(what, QStringLiteral("the %1 channel map holds it more than once").arg(QLatin1String(kind)));
        // `ip` picks the IP entry encoder, and only that encoder takes `withSource`; the whole map
        // becomes the data of one packet, entries in row order.
        data += payload(what, [&] { return ip ? tlx::Encode_IP_Entry(r, withSource) : tlx::Encode_RF_Entry(r); });
    }
    return {{type, data}};
}

// Writes type byte, big-endian 16-bit length, data, then the big-endian checksum of the data: 3 +
// length + 2 bytes into space already allocated, so bytesOf must count the same per packet. For
// 300 data bytes the length bytes are 0x01, 0x2C.
void putFrame(QByteArray& image, qsizetype& pos, const TlxPacket& p)
{
    const qsizetype length = p.data.size();
    image[pos] = static_cast<char>(p.type);
    image[pos + 1] = static_cast<char>(length >> 8 & 0xFF);
    image[pos + 2] = static_cast<char>(length & 0xFF);
    pos += 3;
    std::copy(p.data.begin(), p.data.end(), image.begin() + pos);
    pos += length;
    const quint16 sum = tlx::Checksum(p.data);
    image[pos] = static_cast<char>(sum >> 8);
    image[pos + 1] = static_cast<char>(sum & 0xFF);
    pos += 2;
}

// The framed size of a part: kFrameBytes of framing for each packet plus its data.
qsizetype bytesOf(const std::vector<TlxPacket>& packets)
{
    qsizetype n = 0;
    for (const TlxPacket& p : packets)
        n += tlx::kFrameBytes + p.data.size();
    return n;
}

} // namespace

std::vector<TlxPacket> TLX_RF_Channel_Map_Out(Session& s)
{
    return mapPacket(tlx::kRFMap, Read_RF_Rows(s.paths.list), "RF", false, false);
}

std::vector<TlxPacket> TLX_IP_Channel_Map_Out(Session& s, int packetType)
{
    // Source addresses go into the entries only for kIPMapSrc, the type-10 IP map.
    return mapPacket(packetType, Read_IP_Rows(s.paths.list), "IP", packetType == tlx::kIPMapSrc, true);
}

std::vector<TlxPacket> TLX_Installer_Menu_Out(Session& s)
{
    std::vector<TlxPacket> out;
    for (const PacketRow& r : readPacketRows(s.paths, tlx::ListTable::Installer_Menu)) {
        const QString what = QStringLiteral("Installer Menu profile %1").arg(r.key());
        checkType(r, what, {tlx::kIMProfile, tlx::kIMZoned6, tlx::kIMZoned11});
        // Text_Bytes turns the Data text into the profile's bytes, and an unconvertible text fails
        // naming this profile.
        const QByteArray profile = payload(what, [&] { return tlx::Text_Bytes(r.Data); });
        const QByteArray data = header(r, what) + profile;
        // Checked before the value count, so a wrong stored length is reported first.
        checkLength(r, what, data);
        // Only the lengths a reader accepts.
        const bool anyLength = r.PacketType == tlx::kIMZoned6 && r.ChassisID < 83;
        if (!anyLength && profile.size() != tlx::kProfileBytes)
            failRow(what, QStringLiteral("it holds %1 values instead of %2").arg(profile.size()).arg(tlx::kProfileBytes));
        out.push_back({static_cast<int>(r.PacketType), data});
        // A zone-0 type-11 row is followed by a type-3 copy whose data keeps only the chassis and
        // version bytes (the zone byte is dropped) before the same profile.
        if (r.PacketType == tlx::kIMZoned11 && r.Zone == 0)
            out.push_back({tlx::kIMProfile, data.first(2) + profile});
    }
    return out;
}

std::vector<TlxPacket> TLX_Bonus_Menu_Out(Session& s)
{
    std::vector<TlxPacket> out;
    for (const PacketRow& r : readPacketRows(s.paths, tlx::ListTable::Bonus_Menu)) {
        const QString what = QStringLiteral("Bonus profile %1").arg(r.key());
        checkType(r, what, {tlx::kBonus, tlx::kBonusZoned});
        const QByteArray records = payload(what, [&] { return tlx::Encode_Bonus_Records(r.Data); });
        // Bad_Category gives the category of the first record whose value count a TV does not
        // read, refusing the row before its length is checked.
        if (const auto bad = tlx::Bad_Category(records))
            failRow(what, QStringLiteral("the record of category %1 does not have the number of values a TV reads").arg(*bad));
        const QByteArray data = header(r, what) + records;
        checkLength(r, what, data);
        out.push_back({static_cast<int>(r.PacketType), data});
        // A zone-0 type-7 row of chassis 76 is followed by a type-4 copy without the zone byte and
        // without its category-6 record.
        if (r.PacketType == tlx::kBonusZoned && r.Zone == 0 && r.ChassisID == 76)
            out.push_back({tlx::kBonus, data.first(2) + tlx::Drop_Category(records, 6)});
    }
    return out;
}

std::vector<TlxPacket> TLX_WiFi_Zones_Out(Session& s)
{
    std::vector<TlxPacket> out;
    for (const PacketRow& r : readPacketRows(s.paths, tlx::ListTable::WiFi_Zones)) {
        const QString what = QStringLiteral("Wi-Fi zone set %1").arg(r.key());
        checkType(r, what, {tlx::kWiFi});
        const QByteArray data = header(r, what) + payload(what, [&] { return tlx::Encode_WiFi_Entries(r.Data); });
        checkLength(r, what, data);
        out.push_back({tlx::kWiFi, data});
    }
    return out;
}

std::vector<TlxPacket> TLX_Setup_Menu_Out(Session& s)
{
    std::vector<TlxPacket> out;
    for (const PacketRow& r : readPacketRows(s.paths, tlx::ListTable::Setup_Menu)) {
        const QString what = QStringLiteral("TV Setup Menu entry %1").arg(r.key());
        checkType(r, what, {tlx::kSetup, tlx::kSetupZoned});
        const QByteArray data = header(r, what) + payload(what, [&] { return tlx::Text_Bytes(r.Data); });
        checkLength(r, what, data);
        // The frame's length field holds at most 65,535, and Setup Menu entries fall outside the
        // size bound that Build_TLX_Image checks, so each is bounded here.
        if (data.size() > 0xFFFF)
            failRow(what, QStringLiteral("its %1 data bytes do not fit in one packet").arg(data.size()));
        out.push_back({static_cast<int>(r.PacketType), data});
    }
    return out;
}

namespace {

// The packets a list table gives for the place of `type` in the written order.
std::vector<TlxPacket> packetsOf(Session& s, tlx::PacketType type, tlx::ListTable table)
{
    // The IP map's place passes its own type byte, so the same table serves both IP map types.
    switch (table) {
    case tlx::ListTable::RF_Channel_Map:
        return TLX_RF_Channel_Map_Out(s);
    case tlx::ListTable::IP_Channel_Map:
        return TLX_IP_Channel_Map_Out(s, tlx::Type_Byte(type));
    case tlx::ListTable::Installer_Menu:
        return TLX_Installer_Menu_Out(s);
    case tlx::ListTable::Bonus_Menu:
        return TLX_Bonus_Menu_Out(s);
    case tlx::ListTable::WiFi_Zones:
        return TLX_WiFi_Zones_Out(s);
    case tlx::ListTable::Setup_Menu:
        return TLX_Setup_Menu_Out(s);
    }
    return {};
}

} // namespace

TlxBuild Build_TLX_Image(Session& s)
{
    TlxBuild b;
    // With List_Has_Items clear, the image is the Zero Mapped Channels file, counted as one packet
    // and carrying neither mark.
    if (!s.list.List_Has_Items) {
        b.image = {tlx::Zero_Mapped_Channels_File(), 1, false, false};
        return b;
    }
    try {
        // The packets of each place in the written order. The bound holds for the channel maps
        // and profiles; the TV Setup Menu entries, written last, come on top of it.
        std::vector<std::vector<TlxPacket>> parts;
        // Starts at 3 for the "TLX" magic, which the bound includes.
        qsizetype size = 3;
        bool boundChecked = false;
        const auto tooLarge = [&] {
            boundChecked = true;
            if (size <= kMaxMapsAndProfilesBytes)
                return false;
            b.error = QStringLiteral("The configuration list is too large for one TLX file: its channel maps and profiles "
                                     "need %1 bytes, and a TLX file holds at most %2.")
                          .arg(size)
                          .arg(kMaxMapsAndProfilesBytes);
            return true;
        };
        for (const tlx::PacketType type : tlx::Write_Order()) {
            const tlx::ListTable table = tlx::Packet_Kind(type).listTable.value();
            // The bound is checked once, just before the first Setup Menu place, so Setup Menu
            // packets never count toward it. If the order has no such place, the check after the
            // loop covers it. With the bound at 32,767, a size of 32,768 is refused.
            if (table == tlx::ListTable::Setup_Menu && !boundChecked && tooLarge())
                return b;
            parts.push_back(packetsOf(s, type, table));
            size += bytesOf(parts.back());
        }
        if (!boundChecked && tooLarge())
            return b;
        // Only the magic means no table gave a packet, so the Zero Mapped Channels file is written
        // as for an empty list.
        if (size == 3) {
            b.image = {tlx::Zero_Mapped_Channels_File(), 1, false, false};
            return b;
        }

        // Allocated at the full size once; putFrame then writes every frame in place, in the order
        // of `parts`.
        b.image.bytes = QByteArray(size, '\0');
        b.image.bytes.replace(0, 3, "TLX");
        qsizetype pos = 3;
        for (const auto& part : parts) {
            for (const TlxPacket& p : part) {
                putFrame(b.image.bytes, pos, p);
                ++b.image.packetCount;
                b.image.hasType10 |= p.type == tlx::kIPMapSrc;
                b.image.hasType11 |= p.type == tlx::kIMZoned11;
            }
        }
    } catch (const EncodeError& e) {
        // The result is reset, so a failure returns no partial image or counts, only the reason.
        b = TlxBuild{};
        b.error = e.reason;
    } catch (const db::ValueError& e) {
        b = TlxBuild{};
        b.error = QStringLiteral("The configuration list cannot be written: %1.").arg(QString::fromUtf8(e.what()));
    }
    return b;
}

QString Write_TLX_File(const QByteArray& image, const QString& fileName, const QString& keptFolder)
{
    return Write_Whole_File(image, fileName, keptFolder);
}

QString Save_List_File(Session& s, const QString& fileName)
{
    TlxBuild b = Build_TLX_Image(s);
    QString error = b.error;
    // A build failure skips the write entirely; both failures mark the save as cancelled and
    // return before the session is touched.
    if (error.isEmpty())
        error = Write_TLX_File(b.image.bytes, fileName, Kept_Folder(s.paths));
    if (!error.isEmpty()) {
        s.tlx.List_Save_Cancelled = true;
        return error;
    }
    // The written image becomes the open file. Only the name without its folder is kept, and the
    // list database is cleared only after that.
    s.tlx.File_Image = b.image.bytes;
    s.tlx.Packet_Count = b.image.packetCount;
    s.tlx.Has_Type10 = b.image.hasType10;
    s.tlx.Has_Type11 = b.image.hasType11;
    s.tlx.TLX_File_Name = QFileInfo(fileName).fileName();
    s.tlx.List_Save_Cancelled = false;
    Clear_List_Database(s);
    return {};
}

} // namespace tavro
