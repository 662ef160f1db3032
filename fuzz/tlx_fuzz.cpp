// libFuzzer target: arbitrary bytes as an opened TLX file, through the checks, the dump,
// the contents listing and Copy All into an empty configuration list. Beyond not crashing,
// two promises are checked: what Copy All put into the list is written as a file that the
// checks accept, and copying that file again and writing it gives the same bytes.
#include "shell/Session.h"
#include "store/StoreUtils.h"
#include "tlx/TlxDump.h"
#include "tlx/TlxFormat.h"
#include "tlx/TlxImport.h"
#include "tlx/TlxRead.h"
#include "tlx/TlxWrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace tavro;

struct Fixture {
    Fixture()
    {
        // A folder in memory when there is one: every input writes the list database.
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/tavro-fuzz-XXXXXX")
                                                                       : QDir::temp().filePath(QStringLiteral("tavro-fuzz-XXXXXX"));
        dir = std::make_unique<QTemporaryDir>(base);
        const QDir built(QStringLiteral(TAVRO_FUZZ_DATA_DIR));
        for (const char* name : {"defaults.mdb", "TLX.mdb"}) {
            const QString n = QString::fromLatin1(name);
            const QString to = QDir(dir->path()).filePath(n);
            if (!QFile::copy(built.filePath(n), to)) {
                std::fprintf(stderr, "tlx_fuzz: cannot copy %s from %s\n", name, TAVRO_FUZZ_DATA_DIR);
                std::abort();
            }
            QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        }
        session = std::make_unique<Session>(AppPaths::inFolder(dir->path()), prompter, clock);
    }

    std::unique_ptr<QTemporaryDir> dir;
    SilentPrompter prompter;
    NoWaitClock clock;
    std::unique_ptr<Session> session;
};

[[noreturn]] void finding(const char* what, const QString& detail)
{
    std::fprintf(stderr, "tlx_fuzz: %s: %s\n", what, detail.toUtf8().constData());
    std::abort();
}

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

// The same bytes with every complete packet given its right checksum, so that mutations
// reach the listing and copying behind the checks.
QByteArray withGoodChecksums(QByteArray bytes)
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

void exercise(Session& s, const QByteArray& input)
{
    s.tlx.File_Image = input;
    const std::optional<TlxReport> report = Check_TLX_File(s);
    Dump_TLX_File(input, report);
    if (report)
        return;

    const std::optional<QByteArray> first = copyAndBuild(s, input);
    if (!first)
        return;
    s.tlx.File_Image = *first;
    if (const auto again = Check_TLX_File(s))
        finding("a file written from copied items is rejected", again->text);
    const std::optional<QByteArray> second = copyAndBuild(s, *first);
    if (!second)
        finding("a file written from copied items cannot be copied and written again", QString::fromLatin1(first->toHex(' ')));
    if (*second != *first)
        finding("copying a written file and writing it again changes its bytes",
                QString::fromLatin1(first->toHex(' ')) + QStringLiteral("\n  became\n") + QString::fromLatin1(second->toHex(' ')));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture f;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    exercise(*f.session, input);
    const QByteArray repaired = withGoodChecksums(input);
    if (repaired != input)
        exercise(*f.session, repaired);
    return 0;
}
