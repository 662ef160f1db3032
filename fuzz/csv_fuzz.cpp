// libFuzzer target: arbitrary bytes as an RF and as an IP channel map file (CSV), read and
// checked against a list database whose maps hold a channel each; see fuzz/CsvExercise.h
// for the promises checked beyond not crashing.
#include "fuzz/CsvExercise.h"
#include "shell/Session.h"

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
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/tavro-csv-fuzz-XXXXXX")
                                                                       : QDir::temp().filePath(QStringLiteral("tavro-csv-fuzz-XXXXXX"));
        dir = std::make_unique<QTemporaryDir>(base);
        const QDir built(QStringLiteral(TAVRO_FUZZ_DATA_DIR));
        for (const char* name : {"defaults.mdb", "TLX.mdb"}) {
            const QString n = QString::fromLatin1(name);
            const QString to = QDir(dir->path()).filePath(n);
            if (!QFile::copy(built.filePath(n), to)) {
                std::fprintf(stderr, "csv_fuzz: cannot copy %s from %s\n", name, TAVRO_FUZZ_DATA_DIR);
                std::abort();
            }
            QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        }
        session = std::make_unique<Session>(AppPaths::inFolder(dir->path()), prompter, clock);
        fuzzing::Seed_CSV_List(*session);
    }

    std::unique_ptr<QTemporaryDir> dir;
    SilentPrompter prompter;
    NoWaitClock clock;
    std::unique_ptr<Session> session;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture f;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const fuzzing::CsvExercise e = fuzzing::Exercise_CSV_Input(*f.session, input);
    if (!e.finding.isEmpty()) {
        std::fprintf(stderr, "csv_fuzz: %s\n", e.finding.toUtf8().constData());
        std::abort();
    }
    return 0;
}
