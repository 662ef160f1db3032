#pragma once
// Runs tavro-tlx's commands in the test process and keeps what they print, and a fixture
// that runs them over a fresh application folder.
#include "cli/TlxTool.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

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

class ToolTest : public ::testing::Test {
protected:
    AppFolder app;
    const QDir dir{app.dir()};

    // Runs the tool over the test's application folder.
    ToolRun run(const QStringList& args) { return runTool(args, app.dir()); }

    ToolRun runBare(const QStringList& args) { return runTool(args); }

    QString path(const QString& name) const { return dir.filePath(name); }

    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path(name);
    }

    static QByteArray read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A copy of the empty list database.
    QString listDb(const QString& name)
    {
        QFile::copy(app.session().paths.list, path(name));
        QFile::setPermissions(path(name), QFile::ReadOwner | QFile::WriteOwner);
        return path(name);
    }
};

} // namespace tavro::test
