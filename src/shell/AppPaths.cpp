/*
 * Works out where each file of a run lives and returns the paths as one AppPaths. installedIn
 * joins fixed file names to a data folder for the delivered databases and a user folder for what a
 * run writes. inFolder points both at one folder, and locate chooses between the two layouts from
 * a setting, the executable's folder and the user's data folder. forProgram feeds locate from the
 * environment and from QStandardPaths.
 */
#include "shell/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef TAVRO_DATA_FROM_BIN
// Relative to the executable's folder; a build can define its own value.
#define TAVRO_DATA_FROM_BIN "../share/tavro"
#endif

namespace tavro {

namespace {

QString absolute(const QString& dir)
{
    // Both folders are stored absolute and without "." or "..", so the joined paths below never
    // depend on the current directory.
    return QDir::cleanPath(QDir(dir).absolutePath());
}

// The delivered databases lie in `dir` (one of them is enough: a folder that lost the other
// is still the folder they belong to, and start-up names what is missing there).
bool holdsDeliveredDatabases(const QString& dir)
{
    return QFileInfo::exists(dir + QStringLiteral("/empty.mdb")) || QFileInfo::exists(dir + QStringLiteral("/defaults.mdb"));
}

} // namespace

AppPaths AppPaths::installedIn(const QString& dataDir, const QString& userDir)
{
    AppPaths p;
    p.installed = true;
    p.appDir = absolute(userDir);
    p.dataDir = absolute(dataDir);
    p.working = p.appDir + QStringLiteral("/tavro.mdb");
    p.empty = p.dataDir + QStringLiteral("/empty.mdb");
    p.reference = p.dataDir + QStringLiteral("/defaults.mdb");
    p.list = p.appDir + QStringLiteral("/TLX.mdb");
    p.report = p.appDir + QStringLiteral("/report.mdb");
    p.listTemplate = p.dataDir + QStringLiteral("/TLX.mdb");
    p.reportTemplate = p.dataDir + QStringLiteral("/report.mdb");
    p.lock = p.appDir + QStringLiteral("/tavro.lock");
    p.workingState = p.appDir + QStringLiteral("/tavro.run");
    p.lastWorking = p.appDir + QStringLiteral("/tavro-last.mdb");
    p.lastState = p.appDir + QStringLiteral("/tavro-last.run");
    p.savedList = p.appDir + QStringLiteral("/TLX-saved.mdb");
    p.tlxFolder = p.appDir + QStringLiteral("/TLX");
    return p;
}

AppPaths AppPaths::inFolder(const QString& dir)
{
    // inFolder reuses the installed layout with one folder passed twice, so the file names are set
    // in one place only.
    AppPaths p = installedIn(dir, dir);
    p.installed = false;
    return p;
}

AppPaths AppPaths::locate(const QString& executableDir, const QString& appDirSetting, const QString& userDataDir)
{
    // A set TAVRO_APP_DIR wins even if that folder holds no databases.
    if (!appDirSetting.isEmpty())
        return inFolder(appDirSetting);
    const QString exeDir = absolute(executableDir);
    const bool beside = holdsDeliveredDatabases(exeDir);
    // A read-only folder that holds the databases is used as the data folder only, and what a run
    // writes then goes to the user's folder.
    if (beside && QFileInfo(exeDir).isWritable())
        return inFolder(exeDir);
    return installedIn(beside ? exeDir : exeDir + QStringLiteral("/" TAVRO_DATA_FROM_BIN), userDataDir);
}

AppPaths AppPaths::forProgram(const QString& executableDir)
{
    return locate(executableDir, qEnvironmentVariable("TAVRO_APP_DIR"),
                  QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

} // namespace tavro
