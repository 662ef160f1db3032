/*
 * Fills the table of packet kinds and walks the packets of a TLX image. Packet_Kind maps each type
 * byte to a PacketKind, built by mapKind for the channel maps and by profileKind for the kinds
 * that begin with chassis bytes. Header_Bytes, Has_Zone_Byte, Length_Accepted, Is_Installer_Type
 * and Write_Order all read that table. For_Each_Frame steps through the packets after "TLX" and
 * gives each one's data, checksum result and header values to a visitor. Walk_Frames collects
 * these frames, and Find_Frame searches the collected list.
 */
#include "format/Packets.h"

#include <algorithm>

namespace tavro::tlx {

namespace {

quint8 byteAt(QByteArrayView v, qsizetype i)
{
    return static_cast<quint8>(v[i]);
}

int get16(QByteArrayView v, qsizetype at)
{
    // Big-endian: the bytes 0x01 0x02 give 258.
    return byteAt(v, at) << 8 | byteAt(v, at + 1);
}

// The entry of a channel map kind.
PacketKind mapKind(PacketType t, int entryBytes, ListTable table, const char* itemText, int writeOrder)
{
    // chassis and zone stay false, so Header_Bytes is 0 and the whole data counts as entries.
    PacketKind k;
    k.known = true;
    k.type = t;
    k.length = LengthRule::EntryMultiple;
    k.entryBytes = entryBytes;
    k.payload = Payload::ChannelEntries;
    k.listTable = table;
    k.item = ContentsKind::Map;
    k.itemText = itemText;
    k.writeOrder = writeOrder;
    return k;
}

// The entry of a kind that carries a chassis, version and (when `zone`) zone.
PacketKind profileKind(PacketType t, bool zone, LengthRule length, Payload payload, ListTable table, ContentsKind item,
                       const char* itemText, int writeOrder)
{
    PacketKind k;
    k.known = true;
    k.type = t;
    k.chassis = true;
    k.zone = zone;
    k.length = length;
    k.payload = payload;
    k.listTable = table;
    k.item = item;
    k.itemText = itemText;
    k.writeOrder = writeOrder;
    return k;
}

} // namespace

bool Is_Packet_Table(ListTable table)
{
    return table != ListTable::RF_Channel_Map && table != ListTable::IP_Channel_Map;
}

PacketKind Packet_Kind(PacketType type)
{
    // Places in a written file: RF map, IP map (type 2, then type 10), Installer Menu rows,
    // bonus rows, Wi-Fi rows, TV Setup Menu rows.
    switch (type) {
    case PacketType::ZeroMapped: {
        // The marker has no list table, no length rule and writeOrder 0, so Write_Order leaves it
        // out.
        PacketKind k;
        k.known = true;
        k.type = type;
        k.item = ContentsKind::ZeroMapped;
        k.itemText = "Zero Mapped Channels";
        return k;
    }
    case PacketType::RFMap:
        return mapKind(type, kRFEntryBytes, ListTable::RF_Channel_Map, "Mapped RF Channels", 1);
    case PacketType::IPMap:
        return mapKind(type, kIPEntryBytes, ListTable::IP_Channel_Map, "Mapped IP Channels", 2);
    case PacketType::IPMapSrc:
        return mapKind(type, kIPSrcEntryBytes, ListTable::IP_Channel_Map, "Mapped IP Channels", 3);
    case PacketType::IMProfile:
        return profileKind(type, false, LengthRule::Profile, Payload::ProfileBytes, ListTable::Installer_Menu,
                           ContentsKind::Profile, "", 4);
    case PacketType::IMZoned6:
        return profileKind(type, true, LengthRule::ProfileUnlessOld, Payload::ProfileBytes, ListTable::Installer_Menu,
                           ContentsKind::Profile, "", 4);
    case PacketType::IMZoned11:
        return profileKind(type, true, LengthRule::Profile, Payload::ProfileBytes, ListTable::Installer_Menu,
                           ContentsKind::Profile, "", 4);
    case PacketType::Bonus:
        return profileKind(type, false, LengthRule::Any, Payload::CategoryRecords, ListTable::Bonus_Menu, ContentsKind::None,
                           "", 5);
    case PacketType::BonusZoned:
        return profileKind(type, true, LengthRule::Any, Payload::CategoryRecords, ListTable::Bonus_Menu, ContentsKind::None,
                           "", 5);
    case PacketType::WiFi:
        return profileKind(type, true, LengthRule::Any, Payload::WiFiEntries, ListTable::WiFi_Zones, ContentsKind::None, "", 6);
    case PacketType::Setup:
        return profileKind(type, false, LengthRule::Any, Payload::SetupBytes, ListTable::Setup_Menu, ContentsKind::Setup,
                           "Setup Menu ", 7);
    case PacketType::SetupZoned:
        return profileKind(type, true, LengthRule::Any, Payload::SetupBytes, ListTable::Setup_Menu, ContentsKind::Setup,
                           "TV Setup Menu ", 7);
    }
    // Reached for a value outside the named enumerators, such as a cast byte from 12 to 255.
    return {}; // a value that names no kind
}

PacketKind Packet_Kind(int typeByte)
{
    // Checked before the cast to the 8-bit PacketType, where 256 would wrap to 0 and read as
    // ZeroMapped.
    if (typeByte < 0 || typeByte > 255)
        return {};
    return Packet_Kind(static_cast<PacketType>(typeByte));
}

std::vector<PacketType> Write_Order()
{
    std::vector<PacketKind> kinds;
    // Because b rises, the lowest type byte of each place stands for it. Types 3, 4 and 5 win
    // places 4, 5 and 7 over 6, 7 and 8 (and over 11), and the sorted result is 1, 2, 10, 3, 4, 9,
    // 5.
    for (int b = 0; b <= 255; ++b) {
        const PacketKind k = Packet_Kind(b);
        if (k.known && k.writeOrder > 0 &&
            std::none_of(kinds.begin(), kinds.end(), [&](const PacketKind& o) { return o.writeOrder == k.writeOrder; }))
            kinds.push_back(k);
    }
    std::sort(kinds.begin(), kinds.end(), [](const PacketKind& a, const PacketKind& b) { return a.writeOrder < b.writeOrder; });
    std::vector<PacketType> out;
    for (const PacketKind& k : kinds)
        out.push_back(k.type);
    return out;
}

QByteArray Zero_Mapped_Channels_File()
{
    // A single type-0 packet follows "TLX". Its last two bytes equal Checksum of its data, which
    // is 0xFFFF when the data bytes sum to 0.
    return QByteArray("TLX\x00\x00\x01\x00\xFF\xFF", 9);
}

bool Has_Zone_Byte(int type)
{
    return Packet_Kind(type).zone;
}

int Header_Bytes(int type)
{
    const PacketKind k = Packet_Kind(type);
    // Only chassis kinds set zone, so the result is 3, 2 or 0. For example, Data_Length(6, 128) is
    // 131.
    return k.zone ? 3 : k.chassis ? 2 : 0;
}

int Data_Length(int type, qsizetype payloadBytes)
{
    return Header_Bytes(type) + static_cast<int>(payloadBytes);
}

bool Is_Installer_Type(int type)
{
    const PacketKind k = Packet_Kind(type);
    return k.known && k.payload == Payload::ProfileBytes;
}

int Bonus_Packet_Type(int installerType)
{
    // Any other value gives 7, a type that is not an Installer Menu type included.
    return installerType == kIMProfile ? kBonus : kBonusZoned;
}

quint16 Checksum(QByteArrayView data)
{
    quint32 sum = 0;
    for (char c : data)
        sum += static_cast<quint8>(c);
    // The complemented second and low bytes of the byte sum. For the data 0x10 0x20 the sum is
    // 0x30, giving 0xFF and 0xCF, that is 0xFFCF. Bits above 16 are dropped.
    const quint32 first = ~(sum >> 8) & 0xFF;
    const quint32 second = ~sum & 0xFF;
    return static_cast<quint16>(first << 8 | second);
}

bool Length_Accepted(const Frame& f)
{
    const PacketKind k = Packet_Kind(f.type);
    if (!k.known)
        return true;
    const int header = Header_Bytes(f.type);
    // The data must first hold the chassis, version and zone bytes its kind declares.
    if (f.length < header)
        return false;
    switch (k.length) {
    case LengthRule::Any:
        return true;
    case LengthRule::EntryMultiple:
        // entryBytes is nonzero only for the map kinds, which are the only ones with this rule. A
        // length of 0 passes.
        return f.length % k.entryBytes == 0;
    case LengthRule::Profile:
        return f.length == header + kProfileBytes;
    case LengthRule::ProfileUnlessOld:
        // The header check above guarantees the chassis byte is present, so f.chassis is a real
        // value here.
        return f.length == header + kProfileBytes || f.chassis < 83;
    }
    return true;
}

void For_Each_Frame(QByteArrayView image, const std::function<bool(const Frame&)>& visit)
{
    // The three "TLX" bytes are skipped unchecked. The loop runs while at least two bytes remain
    // from off.
    qsizetype off = 3;
    while (off < image.size() - 1) {
        Frame f;
        f.offset = off;
        f.type = byteAt(image, off);
        // Only the type byte, and perhaps one length byte, remain: length -1 marks this, and the
        // walk ends after the visit.
        if (off + 3 > image.size()) {
            f.length = -1;
            visit(f);
            return;
        }
        f.length = get16(image, off + 1);
        // The frame needs 5 + L bytes from its start, checksum included, or the walk ends at it.
        f.complete = off + kFrameBytes + f.length <= image.size();
        if (!f.complete) {
            visit(f);
            return;
        }
        f.data = image.sliced(off + 3, f.length);
        f.checksumGood = get16(image, off + 3 + f.length) == Checksum(f.data);
        const int header = Header_Bytes(f.type);
        if (header > 0) {
            if (f.length > 0)
                f.chassis = byteAt(f.data, 0);
            if (f.length > 1)
                f.version = byteAt(f.data, 1);
            if (header == 3 && f.length > 2)
                f.zone = byteAt(f.data, 2);
            // The start is clamped to the length, so data shorter than its header gives an empty
            // payload. Kinds without a header leave payload empty.
            f.payload = f.data.sliced(std::min<qsizetype>(header, f.length));
        }
        if (!visit(f))
            return;
        off += kFrameBytes + f.length;
    }
}

std::vector<Frame> Walk_Frames(QByteArrayView image, qsizetype limit)
{
    std::vector<Frame> out;
    // A limit of 0 gives nothing, and a negative limit gives every frame.
    if (limit == 0)
        return out;
    For_Each_Frame(image, [&](const Frame& f) {
        out.push_back(f);
        // Returning false once limit frames are kept stops For_Each_Frame before the next frame.
        return limit < 0 || static_cast<qsizetype>(out.size()) < limit;
    });
    return out;
}

const Frame* Find_Frame(const std::vector<Frame>& frames, int type, int chassis, int version, int zone)
{
    for (const Frame& f : frames) {
        // Each -1 argument matches any value. The returned pointer points into `frames` and is
        // valid only while that vector is unchanged.
        if (f.type == type && (chassis < 0 || f.chassis == chassis) && (version < 0 || f.version == version) &&
            (zone < 0 || f.zone == zone))
            return &f;
    }
    return nullptr;
}

} // namespace tavro::tlx
