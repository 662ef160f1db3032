/*
 * Reads a TLX file into the session's file image, checks it packet by packet, and builds the items
 * of the contents view. Open_TLX_File stores the bytes in s.tlx and runs Check_TLX_File, which
 * sets Packet_Count and the type-10 and type-11 marks. TLX_File_Contents walks only the first
 * Packet_Count frames and reads those marks, so it relies on the check having run on the current
 * image. Hidden_Legacy_Packet is shared with the import code, so the view and the copies skip the
 * same chassis-76 packets.
 */
#include "tlx/TlxRead.h"

#include "configlist/ConfigList.h"
#include "format/BonusRecords.h"
#include "installer/ModifiedCount.h"
#include "installer/ChassisTemplates.h"
#include "shell/FileWrite.h"
#include "shell/Reference.h"

#include <QFile>
#include <QFileInfo>

namespace tavro {

using tlx::Frame;

namespace {

// Index of the profile data byte that Count_Modified_Packet may report as 254, counted after the
// frame prefix and the type's header bytes.
constexpr int kItem27 = 27;

} // namespace

TlxReport Corrupted_File_Report(int packetType)
{
    return {QStringLiteral("Corrupted File"),
            QStringLiteral("TLX file data is corrupt. Data not valid in Packet %1.\n\tOperation aborted.").arg(packetType)};
}

TlxReport Invalid_Category_Report(int packetType, int category)
{
    return {QStringLiteral("Invalid Category Structure"),
            QStringLiteral("This TLX file structure is not recognized. Packet %1, Category %2's structure is invalid.\n"
                           "\t\t\tOperation aborted.")
                .arg(packetType)
                .arg(category)};
}

std::optional<TlxReport> Check_TLX_File(Session& s)
{
    TlxState& t = s.tlx;
    t.Packet_Count = 0;
    t.Has_Type10 = false;
    t.Has_Type11 = false;
    // Clears everything set so far, so a fault found late never leaves marks from the packets read
    // before it.
    auto reject = [&t](TlxReport r) {
        t.Packet_Count = 0;
        t.Has_Type10 = false;
        t.Has_Type11 = false;
        return std::optional<TlxReport>(std::move(r));
    };

    // A file shorter than the three letters also fails here, reported as packet 0.
    if (!t.File_Image.startsWith("TLX"))
        return reject(Corrupted_File_Report(0));
    int count = 0;
    std::optional<TlxReport> fault;
    // Frame by frame, keeping none: the check costs no memory of its own however many packets
    // a file holds.
    tlx::For_Each_Frame(t.File_Image, [&](const Frame& f) {
        // Frame and length come first so that the category walk never reads past the packet. The
        // category structure is checked before the checksum, so a packet bad in both gets the
        // category report. Returning false stops the walk at the first fault.
        if (!f.complete || !tlx::Length_Accepted(f)) {
            fault = Corrupted_File_Report(f.type);
            return false;
        }
        // Marks may be set by a packet that later fails; reject then clears them.
        t.Has_Type10 |= f.type == tlx::kIPMapSrc;
        t.Has_Type11 |= f.type == tlx::kIMZoned11;
        const tlx::PacketKind kind = tlx::Packet_Kind(f.type);
        if (kind.known && kind.payload == tlx::Payload::CategoryRecords) {
            if (const auto bad = tlx::Bad_Category(f.payload)) {
                fault = Invalid_Category_Report(f.type, *bad);
                return false;
            }
        }
        if (!f.checksumGood) {
            fault = Corrupted_File_Report(f.type);
            return false;
        }
        ++count;
        return true;
    });
    if (fault)
        return reject(*fault);
    // The count is stored only once every packet has passed.
    t.Packet_Count = count;
    return std::nullopt;
}

TlxOpen Open_TLX_File(Session& s, const QString& path)
{
    const QFileInfo info(path);
    QByteArray bytes;
    QString problem;
    if (info.isDir())
        problem = QStringLiteral("it is a folder");
    else if (info.exists() && !info.isFile())
        problem = QStringLiteral("it is not a regular file"); // a device or a pipe may never end
    else
        problem = Read_Regular_File(path, kMaxTLXFileBytes, bytes);
    if (!problem.isEmpty())
        return {TlxOpen::Unreadable, {kAppTitle, QStringLiteral("The file %1 cannot be read: %2.").arg(path, problem)}};

    // Only a file that was read reaches this point; a rejected one still becomes the image and the
    // name, with a packet count of 0.
    s.tlx.File_Image = bytes;
    s.tlx.TLX_File_Name = info.fileName();
    if (auto report = Check_TLX_File(s))
        return {TlxOpen::Rejected, *report};
    if (s.tlx.Packet_Count == 0)
        return {TlxOpen::Empty, {kAppTitle, QStringLiteral("The TLX file %1 holds no items.").arg(info.fileName())}};
    return {};
}

bool Hidden_Legacy_Packet(const Frame& f, bool imageHasType11)
{
    return f.chassis == 76 &&
           ((imageHasType11 && (f.type == tlx::kIMProfile || f.type == tlx::kSetup)) || f.type == tlx::kIMZoned6);
}

void New_TLX_File(Session& s)
{
    s.tlx.TLX_File_Name.clear();
    s.tlx.Packet_Count = 0;
}

std::vector<ContentsItem> TLX_File_Contents(Session& s)
{
    TlxState& t = s.tlx;
    std::vector<ContentsItem> items;
    if (t.Packet_Count == 0) {
        t.TLX_File_Name.clear();
        return items;
    }
    const ReferenceScope reference(s);
    // Own the bytes before taking views of them: item 27 may be written below.
    char* image = t.File_Image.data();
    const std::vector<Frame> frames = tlx::Walk_Frames(t.File_Image, t.Packet_Count);

    auto profileItem = [&](const Frame& f, int bonusType) {
        const int zone = f.zone < 0 ? 0 : f.zone;
        const ModelTemplates m = Model_Templates(s, f.chassis, f.version);
        // The zone-less bonus type is matched with -1 for the zone; every other bonus type is
        // matched at the profile's zone.
        const Frame* bonus = tlx::Find_Frame(frames, bonusType, f.chassis, f.version, bonusType == tlx::kBonus ? -1 : zone);
        const ModifiedCount c =
            Count_Modified_Packet(s, m, f.payload, bonus ? std::optional<QByteArrayView>(bonus->payload) : std::nullopt);
        if (c.item27Was254)
            image[f.offset + 3 + tlx::Header_Bytes(f.type) + kItem27] = 2;
        // Text is "Z", the zone, a blank, then the count text followed by the model text.
        items.push_back({List_Key(f.type, f.chassis, f.version, zone),
                         QStringLiteral("Z%1 %2%3").arg(zone).arg(Count_Text(c.count), m.modelText), f.type, f.chassis,
                         f.version, zone, f.offset});
    };
    auto setupItem = [&](const Frame& f, const QString& what) {
        const int zone = f.zone < 0 ? 0 : f.zone;
        const ModelTemplates m = Model_Templates(s, f.chassis, f.version);
        items.push_back({List_Key(f.type, f.chassis, f.version, zone), QStringLiteral("Z%1 %2%3").arg(zone).arg(what, m.modelText),
                         f.type, f.chassis, f.version, zone, f.offset});
    };
    auto mapItem = [&](const Frame& f, int entryBytes, const QString& what) {
        // The item shows the number of entries. For example, a 120-byte map with 12-byte entries
        // reads "10 " followed by the item text.
        items.push_back({List_Key(f.type, 0, 255, 0), QStringLiteral("%1 %2").arg(f.length / entryBytes).arg(what), f.type, 0,
                         255, 0, f.offset});
    };

    for (const Frame& f : frames) {
        if (Hidden_Legacy_Packet(f, t.Has_Type11))
            continue;
        const tlx::PacketKind kind = tlx::Packet_Kind(f.type);
        if (!kind.known)
            continue; // a type the format does not define: no item
        const QString what = QString::fromLatin1(kind.itemText);
        switch (kind.item) {
        case tlx::ContentsKind::None:
            break;
        case tlx::ContentsKind::ZeroMapped:
            // Like the maps, a zero-mapped item takes chassis 0, version 255 and zone 0 in its
            // key.
            items.push_back({List_Key(f.type, 0, 255, 0), what, f.type, 0, 255, 0, f.offset});
            break;
        case tlx::ContentsKind::Map:
            // The type-2 copy of an IP map stands for it only when the file has no type-10 packet.
            if (kind.type != tlx::PacketType::IPMap || !t.Has_Type10)
                mapItem(f, kind.entryBytes, what);
            break;
        case tlx::ContentsKind::Profile:
            profileItem(f, tlx::Bonus_Packet_Type(f.type));
            break;
        case tlx::ContentsKind::Setup:
            setupItem(f, what);
            break;
        }
    }
    return items;
}

} // namespace tavro
