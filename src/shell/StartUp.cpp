#include "shell/StartUp.h"

#include "format/Packets.h"
#include "store/Db.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace tavro {

QString StartUpError::message() const
{
    return QStringLiteral("TAVRO cannot start.\n\n%1\n%2").arg(QDir::toNativeSeparators(file), reason);
}

namespace {

// The tables the program reads from each database.
constexpr std::initializer_list<const char*> kEmptyTables = {"RF_Channel_Map", "IP_Channel_Map", "Install", "Bonus", "WiFi", "raw"};
constexpr std::initializer_list<const char*> kReferenceTables = {"Chassis_List", "Logo", "IMSDefault", "BonusDefault"};
constexpr std::initializer_list<const char*> kListTables = tlx::kListTableNames;
constexpr std::initializer_list<const char*> kReportTables = {"RPT_RF_Map", "RPT_IP_Map"};

struct Expected {
    const QString* path;
    bool written;             // the program writes to it during a run
    std::initializer_list<const char*> tables;
};

// A file the program writes in its folder is never a link: writing through one would change
// whatever file it names.
bool isLink(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

const QString kLinkRefused = QStringLiteral("The file is a symbolic link; TAVRO does not write through a link. Remove the "
                                            "link and start TAVRO again.");

std::optional<QString> problemWith(const QString& path, bool written, std::initializer_list<const char*> tables)
{
    if (written && isLink(path))
        return kLinkRefused;
    if (written && isLink(db::journalPath(path)))
        return QStringLiteral("Its journal %1 is a symbolic link; TAVRO does not write through a link. Remove the link and "
                              "start TAVRO again.")
            .arg(QDir::toNativeSeparators(db::journalPath(path)));
    const QFileInfo fi(path);
    if (!fi.exists())
        return QStringLiteral("The file is missing.");
    if (!fi.isFile())
        return QStringLiteral("It is not a file.");
    if (!fi.isReadable())
        return QStringLiteral("The file cannot be read (access denied).");
    if (written && !fi.isWritable())
        return QStringLiteral("The file cannot be written (it is read-only or access is denied).");
    try {
        // A file the program writes is opened for writing, so that a write a crashed run left
        // half-done is rolled back rather than refused; the delivered files are only read.
        SQLite::Database db = written ? db::openRecovering(path) : db::openUntrusted(path);
        for (const char* t : tables) {
            if (!db::findTable(db, QString::fromLatin1(t)))
                return QStringLiteral("The database lacks the table \"%1\".").arg(QString::fromLatin1(t));
        }
    } catch (const SQLite::Exception& e) {
        if (db::isBusy(e))
            return QStringLiteral("The file is in use by another program (%1).").arg(QString::fromUtf8(e.what()));
        return QStringLiteral("The file is not a usable database (%1).").arg(QString::fromUtf8(e.what()));
    }
    return std::nullopt;
}

} // namespace

std::optional<StartUpError> Check_Databases(const AppPaths& p)
{
    const Expected files[] = {
        {&p.empty, false, kEmptyTables},
        {&p.reference, false, kReferenceTables},
        {&p.list, true, kListTables},
        {&p.report, true, kReportTables},
    };
    for (const Expected& f : files) {
        if (auto why = problemWith(*f.path, f.written, f.tables))
            return StartUpError{*f.path, *why};
    }
    return std::nullopt;
}

std::optional<StartUpError> Claim_Application_Folder(const AppPaths& p, QLockFile& lock)
{
    // A lock left by a run that has ended (its process is gone) is taken over.
    lock.setStaleLockTime(0);
    if (lock.tryLock(0) || lock.error() != QLockFile::LockFailedError)
        return std::nullopt;
    // So is one that names no process at all: an empty or garbled file, or a link to nothing,
    // which is what a power cut while it was being made leaves.
    if (!lock.getLockInfo(nullptr, nullptr, nullptr)) {
        // A link is removed itself, never followed; a file under the lock that guards removals.
        const bool removed = isLink(p.lock) ? QFile::remove(p.lock) : lock.removeStaleLockFile();
        if (removed && (lock.tryLock(0) || lock.error() != QLockFile::LockFailedError))
            return std::nullopt;
    }
    return StartUpError{p.working, p.installed ? QStringLiteral("It is in use by another TAVRO of the same user; only one "
                                                                "can run at a time.")
                                               : QStringLiteral("It is in use by another TAVRO running from the same folder; "
                                                                "only one can run at a time.")};
}

namespace {

// Copies `from` over `to` as a whole, through a QSaveFile: whatever `to` was stays intact until
// the copy is complete. `unwritable` says what could not be written, before the reason.
std::optional<StartUpError> copyWhole(const QString& from, const QString& to, const QString& unwritable)
{
    QFile src(from);
    if (!src.open(QIODevice::ReadOnly))
        return StartUpError{from, QStringLiteral("The file cannot be read (%1).").arg(src.errorString())};
    const QByteArray bytes = src.readAll();
    if (src.error() != QFileDevice::NoError)
        return StartUpError{from, QStringLiteral("The file cannot be read (%1).").arg(src.errorString())};

    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return StartUpError{to, QStringLiteral("%1 (%2).").arg(unwritable, out.errorString())};
    return std::nullopt;
}

// An existing folder for the user's files is used only when it is the user's own and no one
// else can change it; one that others can read is closed to them.
std::optional<StartUpError> trustFolder(const QString& dir)
{
    struct stat st {};
    if (::stat(QFile::encodeName(dir).constData(), &st) != 0)
        return StartUpError{dir, QStringLiteral("The folder for your TAVRO files cannot be examined (%1).").arg(qt_error_string(errno))};
    if (st.st_uid != ::geteuid())
        return StartUpError{dir, QStringLiteral("The folder for your TAVRO files belongs to another user. Remove it, or give it "
                                                "to your own user, and start TAVRO again.")};
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return StartUpError{dir, QStringLiteral("The folder for your TAVRO files can be changed by other users. Remove it, or "
                                                "let only your own user write it, and start TAVRO again.")};
    if ((st.st_mode & 07777) != S_IRWXU && ::chmod(QFile::encodeName(dir).constData(), S_IRWXU) != 0)
        return StartUpError{dir, QStringLiteral("The folder for your TAVRO files cannot be closed to other users (%1).")
                                     .arg(qt_error_string(errno))};
    return std::nullopt;
}

} // namespace

std::optional<StartUpError> Prepare_Application_Folder(const AppPaths& p)
{
    if (!p.installed)
        return std::nullopt;
    // The folder holds one user's work, Wi-Fi keys included: no one else may read or change it.
    if (!QFileInfo(p.appDir).isDir()) {
        const QFileInfo folder(p.appDir);
        if (!QDir().mkpath(folder.absolutePath()) ||
            !QDir().mkdir(p.appDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
            return StartUpError{p.appDir, QStringLiteral("The folder for your TAVRO files cannot be created.")};
        }
    } else if (auto err = trustFolder(p.appDir)) {
        return err;
    }
    const struct {
        const QString* from;
        const QString* to;
        std::initializer_list<const char*> tables;
    } copies[] = {{&p.listTemplate, &p.list, kListTables}, {&p.reportTemplate, &p.report, kReportTables}};
    for (const auto& c : copies) {
        if (isLink(*c.to))
            return StartUpError{*c.to, kLinkRefused};
        if (QFileInfo::exists(*c.to))
            continue;
        if (auto why = problemWith(*c.from, false, c.tables))
            return StartUpError{*c.from, *why};
        if (auto err = copyWhole(*c.from, *c.to, QStringLiteral("The file cannot be written")))
            return err;
    }
    return std::nullopt;
}

void Keep_Last_Working_Database(const AppPaths& p)
{
    const QString pairs[][2] = {{p.working, p.lastWorking},
                                {db::journalPath(p.working), db::journalPath(p.lastWorking)},
                                {p.workingState, p.lastState}};
    const bool left = QFileInfo(p.working).isFile();
    for (const auto& [from, to] : pairs) {
        if (QFileInfo::exists(to) && !QFile::remove(to))
            return;
        if (left && QFileInfo(from).isFile() && !QFile::rename(from, to))
            QFile::copy(from, to);
    }
}

std::optional<StartUpError> Create_Working_Database(const AppPaths& p)
{
    // A journal left beside the working database by a crashed run would be rolled back into
    // the fresh copy at its first use.
    const QString journal = db::journalPath(p.working);
    if ((QFileInfo::exists(journal) || isLink(journal)) && !QFile::remove(journal))
        return StartUpError{journal, QStringLiteral("The journal a previous run left cannot be removed.")};
    // The working database is replaced whole; a link in its place is replaced, not followed.
    if (isLink(p.working) && !QFile::remove(p.working))
        return StartUpError{p.working, kLinkRefused};
    return copyWhole(p.empty, p.working,
                     p.installed ? QStringLiteral("The working database cannot be written in the folder for your TAVRO files")
                                 : QStringLiteral("The working database cannot be written in the application folder"));
}

QString Port_Settings_Text(QSettings& settings)
{
    settings.beginGroup(QStringLiteral("Properties"));
    const QString port = settings.value(QStringLiteral("CommPort"), QStringLiteral("2")).toString();
    settings.endGroup();
    // The numeric value of the text, as a lenient reader takes it: leading digits, else 0.
    int number = 0;
    for (QChar c : port.trimmed()) {
        if (!c.isDigit() || number > 99999)
            break;
        number = number * 10 + c.digitValue();
    }
    return QStringLiteral("Settings: COM%1 9600,n,8,1").arg(number);
}

QString Panel_Access_Code(QSettings& settings)
{
    settings.beginGroup(QStringLiteral("Properties"));
    const QString code = settings.value(QStringLiteral("JXQAccessCode"), QStringLiteral("JXQ")).toString();
    settings.endGroup();
    return code;
}

} // namespace tavro
