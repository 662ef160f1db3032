#include "shell/AppPaths.h"

#include <QDir>

namespace tavro {

AppPaths AppPaths::inFolder(const QString& dir)
{
    AppPaths p;
    p.appDir = QDir::cleanPath(QDir(dir).absolutePath());
    p.working = p.appDir + QStringLiteral("/tavro.mdb");
    p.empty = p.appDir + QStringLiteral("/empty.mdb");
    p.reference = p.appDir + QStringLiteral("/defaults.mdb");
    p.list = p.appDir + QStringLiteral("/TLX.mdb");
    p.report = p.appDir + QStringLiteral("/report.mdb");
    return p;
}

QString AppPaths::defaultAppDir(const QString& executableDir)
{
    const QString env = qEnvironmentVariable("TAVRO_APP_DIR");
    return env.isEmpty() ? executableDir : env;
}

} // namespace tavro
