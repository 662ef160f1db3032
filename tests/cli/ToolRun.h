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

// Runs one command; with `appDir` the tool works over that application folder, else over the
// folders a program in `programDir` finds.
inline ToolRun runTool(QStringList args, const QString& appDir = {}, const QString& programDir = QStringLiteral("/nonexistent"))
{
    if (!appDir.isEmpty())
        args = QStringList{QStringLiteral("--app-dir"), appDir} + args;
    ToolRun r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    r.status = cli::Run_TLX_Tool(args, programDir, out, err);
    out.flush();
    err.flush();
    return r;
}

} // namespace tavro::test
