#include "fuzz/TlxExercise.h"

#include "configlist/ConfigList.h"
#include "format/Packets.h"
#include "tlx/TlxDump.h"
#include "tlx/TlxImport.h"
#include "tlx/TlxRead.h"
#include "tlx/TlxWrite.h"

#include <optional>

namespace tavro::fuzzing {

namespace {

// Opens `bytes`, copies every item into an empty list and writes the list. Returns the
// written bytes, or nothing when the list cannot be written.
std::optional<QByteArray> copyAndBuild(Session& s, const QByteArray& bytes)
{
    s.tlx.File_Image = bytes;
    if (Check_TLX_File(s))
        return std::nullopt;
    const std::vector<ContentsItem> items = TLX_File_Contents(s);
    Clear_List_Database(s);
    Copy_All(s, items);
    s.list.List_Has_Items = true;
    const TlxBuild b = Build_TLX_Image(s);
    if (!b.ok())
        return std::nullopt;
    return b.image.bytes;
}

QString hexText(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

} // namespace

Exercise Exercise_TLX_Input(Session& s, const QByteArray& input)
{
    Exercise e;
    s.tlx.File_Image = input;
    const std::optional<TlxReport> report = Check_TLX_File(s);
    Dump_TLX_File(input, report);
    if (report) {
        e.verdict = QStringLiteral("rejected: ") + report->title;
        return e;
    }

    const std::optional<QByteArray> first = copyAndBuild(s, input);
    if (!first) {
        e.verdict = QStringLiteral("accepted, not written");
        return e;
    }
    e.verdict = QStringLiteral("accepted, written %1 bytes").arg(first->size());
    s.tlx.File_Image = *first;
    if (const auto again = Check_TLX_File(s)) {
        e.finding = QStringLiteral("a file written from copied items is rejected: ") + again->text;
        return e;
    }
    const std::optional<QByteArray> second = copyAndBuild(s, *first);
    if (!second)
        e.finding = QStringLiteral("a file written from copied items cannot be copied and written again: ") + hexText(*first);
    else if (*second != *first)
        e.finding = QStringLiteral("copying a written file and writing it again changes its bytes: ") + hexText(*first) +
                    QStringLiteral("\n  became\n") + hexText(*second);
    return e;
}

QByteArray With_Good_Checksums(QByteArray bytes)
{
    for (const tlx::Frame& f : tlx::Walk_Frames(bytes)) {
        if (!f.complete)
            break;
        const quint16 sum = tlx::Checksum(f.data);
        const qsizetype at = f.offset + 3 + f.length;
        bytes[at] = static_cast<char>(sum >> 8);
        bytes[at + 1] = static_cast<char>(sum & 0xFF);
    }
    return bytes;
}

} // namespace tavro::fuzzing
