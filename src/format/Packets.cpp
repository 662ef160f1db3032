#include "format/Packets.h"

namespace tavro::tlx {

namespace {

quint8 byteAt(QByteArrayView v, qsizetype i)
{
    return static_cast<quint8>(v[i]);
}

int get16(QByteArrayView v, qsizetype at)
{
    return byteAt(v, at) << 8 | byteAt(v, at + 1);
}

} // namespace

QByteArray Zero_Mapped_Channels_File()
{
    return QByteArray("TLX\x00\x00\x01\x00\xFF\xFF", 9);
}

bool Has_Zone_Byte(int type)
{
    return type == kIMZoned6 || type == kBonusZoned || type == kSetupZoned || type == kWiFi || type == kIMZoned11;
}

int Header_Bytes(int type)
{
    if (Has_Zone_Byte(type))
        return 3;
    if (type == kIMProfile || type == kBonus || type == kSetup)
        return 2;
    return 0;
}

int Data_Length(int type, qsizetype payloadBytes)
{
    return Header_Bytes(type) + static_cast<int>(payloadBytes);
}

bool Is_Installer_Type(int type)
{
    return type == kIMProfile || type == kIMZoned6 || type == kIMZoned11;
}

int Bonus_Packet_Type(int installerType)
{
    return installerType == kIMProfile ? kBonus : kBonusZoned;
}

quint16 Checksum(QByteArrayView data)
{
    quint32 sum = 0;
    for (char c : data)
        sum += static_cast<quint8>(c);
    const quint32 first = ~(sum >> 8) & 0xFF;
    const quint32 second = ~sum & 0xFF;
    return static_cast<quint16>(first << 8 | second);
}

void For_Each_Frame(QByteArrayView image, const std::function<bool(const Frame&)>& visit)
{
    qsizetype off = 3;
    while (off < image.size() - 1) {
        Frame f;
        f.offset = off;
        f.type = byteAt(image, off);
        if (off + 3 > image.size()) {
            f.length = -1;
            visit(f);
            return;
        }
        f.length = get16(image, off + 1);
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
    if (limit == 0)
        return out;
    For_Each_Frame(image, [&](const Frame& f) {
        out.push_back(f);
        return limit < 0 || static_cast<qsizetype>(out.size()) < limit;
    });
    return out;
}

const Frame* Find_Frame(const std::vector<Frame>& frames, int type, int chassis, int version, int zone)
{
    for (const Frame& f : frames) {
        if (f.type == type && (chassis < 0 || f.chassis == chassis) && (version < 0 || f.version == version) &&
            (zone < 0 || f.zone == zone))
            return &f;
    }
    return nullptr;
}

} // namespace tavro::tlx
