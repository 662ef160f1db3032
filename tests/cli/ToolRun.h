#pragma once
// Runs tavro-tlx's commands in the test process and keeps what they print.
#include "cli/TlxTool.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace tavro::test {

struct ToolRun {
    int status = -1;
    QString out;
    QString err;
};

// Runs one command; with `appDir` the tool works over that application folder.
inline ToolRun runTool(QStringList args, const QString& appDir = {})
{
    if (!appDir.isEmpty())
        args = QStringList{QStringLiteral("--app-dir"), appDir} + args;
    ToolRun r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    r.status = cli::Run_TLX_Tool(args, QStringLiteral("/nonexistent"), out, err);
    out.flush();
    err.flush();
    return r;
}

} // namespace tavro::test
