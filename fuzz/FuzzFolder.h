#pragma once
// The application folder a fuzz target works in: a temporary folder (in memory when there
// is one, since every input may write the list database) holding copies of the built
// reference, empty and list databases, and a session over it that shows nothing and never
// waits.
// TAVRO_FUZZ_DATA_DIR is the build's folder of databases (set per target by CMake).
#include "shell/Session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tavro::fuzzing {

struct FuzzFolder {
    explicit FuzzFolder(const char* target)
    {
        const QString pattern = QStringLiteral("tavro-%1-XXXXXX").arg(QString::fromLatin1(target));
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/") + pattern
                                                                       : QDir::temp().filePath(pattern);
        dir = std::make_unique<QTemporaryDir>(base);
        const QDir built(QStringLiteral(TAVRO_FUZZ_DATA_DIR));
        for (const char* name : {"defaults.mdb", "empty.mdb", "TLX.mdb"}) {
            const QString n = QString::fromLatin1(name);
            const QString to = QDir(dir->path()).filePath(n);
            if (!QFile::copy(built.filePath(n), to)) {
                std::fprintf(stderr, "%s: cannot copy %s from %s\n", target, name, TAVRO_FUZZ_DATA_DIR);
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

} // namespace tavro::fuzzing
