#pragma once
// A temporary application folder for a benchmark: copies of the built databases, a fresh
// working database, and a session over them that shows nothing and never waits.
#include "shell/Session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

struct BenchFolder {
    QTemporaryDir dir;
    tavro::SilentPrompter prompter;
    tavro::NoWaitClock clock;
    std::unique_ptr<tavro::Session> session;

    BenchFolder()
    {
        const QDir built(QStringLiteral(TAVRO_BUILT_DATA_DIR));
        for (const char* name : {"empty.mdb", "defaults.mdb", "TLX.mdb", "report.mdb"}) {
            const QString to = QDir(dir.path()).filePath(QString::fromLatin1(name));
            if (!QFile::copy(built.filePath(QString::fromLatin1(name)), to)) {
                std::fprintf(stderr, "benchmark: cannot copy %s from %s\n", name, TAVRO_BUILT_DATA_DIR);
                std::exit(1);
            }
            QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        }
        session = std::make_unique<tavro::Session>(tavro::AppPaths::inFolder(dir.path()), prompter, clock);
        QFile::copy(session->paths.empty, session->paths.working);
        QFile::setPermissions(session->paths.working, QFile::ReadOwner | QFile::WriteOwner);
    }
};
