/*
 * Decides how a project file can be read and, for an Access file, produces a SQLite copy of it.
 * Project_File_Format identifies the file from its first 32 bytes. Readable_Project_File turns
 * each format into either a usable path or a problem sentence. For a Jet file it finds the helper
 * through Jet_Reader_Program, runs it with resource limits into a new temporary folder, and turns
 * a timeout, crash, exit code or "fault:" line into one reason. On success the returned
 * ReadableProject holds that folder through a shared pointer, so the converted copy stays only
 * while some holder of the result keeps it.
 */
#include "installer/ProjectReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#ifndef TAVRO_LIBEXEC_FROM_BIN
// Relative path from the program's folder to the installed helper folder; a build can define its
// own value because of the #ifndef.
#define TAVRO_LIBEXEC_FROM_BIN "../libexec/tavro"
#endif

namespace tavro {

namespace {

// File name of the helper, looked for both beside the program and under the helper folder.
const char* const kReaderName = "tavro-jet-reader";

// Limits the helper's own resources; runs in the child between fork and exec.
void limit(int resource, rlim_t value)
{
    // Soft and hard limit are set to the same value, so an unprivileged helper cannot raise its
    // own limit afterwards.
    const rlimit r{value, value};
    ::setrlimit(resource, &r);
}

} // namespace

ProjectFormat Project_File_Format(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return ProjectFormat::Missing;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return ProjectFormat::Missing;
    // 32 bytes cover both checks: the SQLite header is 16 bytes, and the Access engine name ends
    // at byte 19.
    const QByteArray head = f.read(32);
    if (head.isEmpty())
        return ProjectFormat::Empty;
    // The literal keeps its explicit zero byte, so all 16 header bytes are compared, not just the
    // text.
    if (head.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return ProjectFormat::SQLite;
    // An Access database names its engine at offset 4: "Standard Jet DB" (Jet 3 and Jet 4,
    // told apart by the version byte at 20) or "Standard ACE DB" (Access 2007 and later).
    const QByteArray engine = head.mid(4, 15);
    // The name is 15 characters from offset 4; a file shorter than 19 bytes gives a shorter slice
    // and falls through to Other.
    if (engine == QByteArrayLiteral("Standard Jet DB") || engine == QByteArrayLiteral("Standard ACE DB"))
        return ProjectFormat::Jet;
    return ProjectFormat::Other;
}

QString Jet_Reader_Program(const QString& dir)
{
    // A helper beside the program is used only if it is executable; otherwise the installed
    // location is returned.
    const QString beside = dir + QLatin1Char('/') + QLatin1String(kReaderName);
    if (QFileInfo(beside).isExecutable())
        return beside;
    // The installed path is returned without checking it; Readable_Project_File reports a missing
    // helper under this path.
    return QFileInfo(dir + QStringLiteral("/" TAVRO_LIBEXEC_FROM_BIN "/") + QLatin1String(kReaderName)).absoluteFilePath();
}

ReadableProject Readable_Project_File(const QString& path, const JetReaderSettings& reader)
{
    ReadableProject r;
    switch (Project_File_Format(path)) {
    case ProjectFormat::Missing:
        // Missing also covers an existing path that is not a regular file or cannot be opened;
        // exists() chooses the sentence, so those cases read "it is not a file".
        r.problem = QFileInfo(path).exists() ? QStringLiteral("it is not a file") : QStringLiteral("the file does not exist");
        return r;
    case ProjectFormat::Empty:
        r.problem = QStringLiteral("the file is empty");
        return r;
    case ProjectFormat::Other:
        r.problem = QStringLiteral("the file is not a database");
        return r;
    case ProjectFormat::SQLite:
        // A SQLite file is read in place: path is the caller's own path, and no folder is held.
        r.path = path;
        return r;
    case ProjectFormat::Jet:
        break;
    }

    // Shared so the temporary folder, and the copy inside it, lasts until the last ReadableProject
    // holding it is destroyed; QTemporaryDir then removes it.
    auto folder = std::make_shared<QTemporaryDir>();
    if (!folder->isValid()) {
        r.problem = QStringLiteral("no temporary folder could be made to read it (%1)").arg(folder->errorString());
        return r;
    }
    const QString copy = folder->filePath(QStringLiteral("project.sqlite"));
    // An empty program in the settings means the helper found from the running program's folder.
    const QString program = reader.program.isEmpty() ? Jet_Reader_Program(QCoreApplication::applicationDirPath()) : reader.program;
    if (!QFileInfo(program).isExecutable()) {
        r.problem = QStringLiteral("it is an Access database, and the program that reads those (%1) is missing")
                        .arg(QDir::toNativeSeparators(program));
        return r;
    }

    QProcess child;
    child.setProgram(program);
    // The helper receives two arguments, the absolute source path and the output path; its
    // standard input is the null device.
    child.setArguments({QFileInfo(path).absoluteFilePath(), copy});
    child.setStandardInputFile(QProcess::nullDevice());
    // The CPU limit is at least one second even when seconds is zero or negative; the memory and
    // output limits are passed on as given.
    const auto seconds = static_cast<rlim_t>(std::max(1, reader.seconds));
    const auto memory = static_cast<rlim_t>(reader.memoryBytes);
    const auto output = static_cast<rlim_t>(reader.outputBytes);
    // These calls run in the child after fork and before exec, so only the helper is limited: CPU
    // seconds, address space and largest written file, with no core file.
    child.setChildProcessModifier([seconds, memory, output] {
        limit(RLIMIT_CPU, seconds);
        limit(RLIMIT_AS, memory);
        limit(RLIMIT_FSIZE, output);
        limit(RLIMIT_CORE, 0);
    });
    child.start();
    if (!child.waitForStarted()) {
        r.problem = QStringLiteral("the program that reads Access databases (%1) could not be started (%2)")
                        .arg(QDir::toNativeSeparators(program), child.errorString());
        return r;
    }
    // A wall-clock wait on top of the CPU limit catches a helper that hangs without using CPU. On
    // timeout it is killed and waited for before returning.
    if (!child.waitForFinished(reader.seconds * 1000)) {
        child.kill();
        child.waitForFinished();
        r.problem = QStringLiteral("reading it as an Access database took longer than %1 seconds, so it was stopped")
                        .arg(reader.seconds);
        return r;
    }
    // The helper's verdict is its last line "fault: ..." on standard output.
    QString fault;
    // Each "fault: " line overwrites the previous one, so the last one wins. It is read before the
    // exit checks so a non-zero exit can report it.
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("fault: "))
            fault = QString::fromUtf8(line.mid(7)).trimmed();
    }
    // A crash, including termination by the CPU-limit signal, is reported as a damaged file before
    // the exit code is looked at.
    if (child.exitStatus() == QProcess::CrashExit) {
        r.problem = QStringLiteral("the file is damaged: the program that reads Access databases stopped abnormally "
                                   "on it");
        return r;
    }
    if (child.exitCode() != 0) {
        r.problem = fault.isEmpty() ? QStringLiteral("reading it as an Access database failed (exit status %1)")
                                          .arg(child.exitCode())
                                    : fault;
        return r;
    }
    // A zero exit that leaves no output file still counts as a failure.
    if (!QFileInfo(copy).isFile()) {
        r.problem = QStringLiteral("reading it as an Access database gave nothing");
        return r;
    }
    // path now points into the folder handed to the result; the folder must outlive every use of
    // path.
    r.path = copy;
    r.folder = std::move(folder);
    return r;
}

} // namespace tavro
