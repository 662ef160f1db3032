/*
 * Implements the test doubles and fixtures declared in the header. ScriptedPrompter answers
 * message boxes and file dialogs by popping its deques in order, and records each request in
 * `shown` or `fileDialogs`. AppFolder and InstalledLayout copy the built databases into temporary
 * folders. The free helpers open a new SQLiteCpp connection on each call, so every statement sees
 * what earlier calls committed. leaveHotJournal forks a writer that exits mid-transaction, and the
 * dump helpers turn a database into text so a test can prove an operation changed nothing.
 */
#include "support/TestSupport.h"

#include "store/Db.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace tavro::test {

Answer ScriptedPrompter::message(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    // The box is recorded before it is answered, so an unscripted box still shows up in `shown`.
    shown.push_back({text, title, buttons, icon, {}, {}, false, {}});
    if (!answers.empty()) {
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    // An Ok-only box with no scripted answer gets Ok without complaint; any other unscripted box
    // fails the test and is answered Cancel.
    if (buttons != Buttons::Ok)
        ADD_FAILURE() << "unscripted question: " << text.toStdString();
    return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
}

Answer ScriptedPrompter::askBeforeLoss(const QString& text, const QString& title, Buttons buttons, Icon icon,
                                       const QString& details)
{
    // The answer is taken before the record is completed: message() records the box.
    const size_t at = shown.size();
    const Answer a = message(text, title, buttons, icon);
    shown[at].noByDefault = true;
    shown[at].details = details;
    return a;
}

void ScriptedPrompter::showTable(const QString& text, const QString& title, const QStringList& headings,
                                 const std::vector<QStringList>& rows, Icon icon)
{
    shown.push_back({text, title, Buttons::Ok, icon, headings, rows, false, {}});
}

QString ScriptedPrompter::openFileName(const QString& caption, const QString& dir, const QString& filter)
{
    // The dialog is recorded even when no name is scripted, so a test can still see which dialog
    // it missed.
    fileDialogs.push_back(caption + " | " + dir + " | " + filter);
    if (files.empty()) {
        ADD_FAILURE() << "unscripted open dialog: " << caption.toStdString();
        return {};
    }
    QString f = files.front();
    files.pop_front();
    return f;
}

QString ScriptedPrompter::saveFileName(const QString& caption, const QString& dir, const QString& filter)
{
    // Save dialogs share the `files` queue and the `fileDialogs` record with open dialogs, so a
    // script lists names for both kinds in the order the dialogs appear.
    return openFileName(caption, dir, filter);
}

namespace {

// Copies the built databases into `dir`, with the given permissions.
void copyBuiltDatabases(const QString& dir, QFile::Permissions permissions)
{
    const QDir built(QStringLiteral(TAVRO_BUILT_DATA_DIR));
    for (const char* name : {"empty.mdb", "defaults.mdb", "TLX.mdb", "report.mdb"}) {
        const QString n = QString::fromLatin1(name);
        // A failed copy only adds a failure: the loop goes on and still sets permissions on the
        // missing file.
        if (!QFile::copy(built.filePath(n), QDir(dir).filePath(n)))
            ADD_FAILURE() << "cannot copy " << name << " from " << TAVRO_BUILT_DATA_DIR;
        QFile::setPermissions(QDir(dir).filePath(n), permissions);
    }
}

} // namespace

AppFolder::AppFolder()
{
    copyBuiltDatabases(tmp_.path(), QFile::ReadOwner | QFile::WriteOwner);
    // `session_` is declared after `prompter_` and `clock_`, so it is destroyed before the two
    // objects it was given.
    session_ = std::make_unique<Session>(AppPaths::inFolder(tmp_.path()), prompter_, clock_);
    session_->jetReader.program = QStringLiteral(TAVRO_BUILT_DATA_DIR "/tavro-jet-reader");
    freshWorkingDatabase();
}

InstalledLayout::InstalledLayout()
{
    if (!QDir().mkpath(bin()) || !QDir().mkpath(data()))
        ADD_FAILURE() << "cannot make the installed layout in " << root().toStdString();
    // Installed read-only, as a package installs them.
    copyBuiltDatabases(data(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
}

void AppFolder::freshWorkingDatabase()
{
    // The old file is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(session_->paths.working);
    if (!QFile::copy(session_->paths.empty, session_->paths.working))
        ADD_FAILURE() << "cannot create the working database";
    QFile::setPermissions(session_->paths.working, QFile::ReadOwner | QFile::WriteOwner);
}

void exec(const QString& dbPath, const std::string& sql)
{
    // With OPEN_CREATE, a missing path gives a new empty database instead of an exception.
    SQLite::Database db(dbPath.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(sql);
}

void leaveHotJournal(const QString& dbPath, const std::string& sql)
{
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            SQLite::Database db(dbPath.toStdString(), SQLite::OPEN_READWRITE);
            // A ten-page cache overflows quickly, so SQLite must write changed pages into the file
            // before any commit.
            db.exec("PRAGMA cache_size = 10; BEGIN");
            db.exec(sql);
            // 400 rows of 1000 random bytes, about 400 KB, go far beyond the ten-page cache and
            // force the spill.
            db.exec("CREATE TABLE crash_filler (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                    "WHERE i < 400) INSERT INTO crash_filler SELECT randomblob(1000) FROM n");
            ::_exit(0); // killed: no commit, no rollback, the connection never closed
        } catch (const std::exception&) {
            ::_exit(1);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Exit status 1 means the child caught a SQLite exception; without status 0 the test stops
    // here.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_GT(QFileInfo(db::journalPath(dbPath)).size(), 0) << "no journal beside " << dbPath.toStdString();
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // An unreadable file and an empty file both give an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

long long scalar(const QString& dbPath, const std::string& sql)
{
    SQLite::Database db(dbPath.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement q(db, sql);
    // A query with no row and one whose first value is NULL both give -1.
    if (!q.executeStep() || q.getColumn(0).isNull())
        return -1;
    return q.getColumn(0).getInt64();
}

QString scalarText(const QString& dbPath, const std::string& sql)
{
    SQLite::Database db(dbPath.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement q(db, sql);
    if (!q.executeStep())
        return {};
    return db::text(q.getColumn(0));
}

std::string tableDump(const QString& dbPath, const std::string& table)
{
    SQLite::Database d(dbPath.toStdString(), SQLite::OPEN_READONLY);
    // Rows in rowid order make two dumps comparable; each value ends with '|', and NULL is written
    // as "<null>" so it differs from empty text.
    SQLite::Statement q(d, "SELECT * FROM \"" + table + "\" ORDER BY rowid");
    std::string out;
    while (q.executeStep()) {
        for (int i = 0; i < q.getColumnCount(); ++i)
            out += (q.getColumn(i).isNull() ? std::string("<null>") : q.getColumn(i).getString()) + "|";
        out += "\n";
    }
    return out;
}

std::string databaseDump(const QString& dbPath)
{
    std::vector<std::string> tables;
    {
        // The names are collected and this connection is closed before tableDump opens its own
        // connection for each table.
        SQLite::Database d(dbPath.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement q(d, "SELECT name, sql FROM sqlite_master ORDER BY name");
        while (q.executeStep()) {
            tables.push_back(q.getColumn(0).getString());
            // Names and SQL are stored as flat pairs; an entry with NULL SQL is kept with empty
            // text.
            tables.push_back(q.getColumn(1).isNull() ? std::string() : q.getColumn(1).getString());
        }
    }
    std::string out;
    for (size_t i = 0; i < tables.size(); i += 2) {
        out += "== " + tables[i] + ": " + tables[i + 1] + "\n";
        // rfind at position 0 tests for a prefix, so only tables get their rows dumped; other
        // entries show just their header line.
        if (tables[i + 1].rfind("CREATE TABLE", 0) == 0)
            out += tableDump(dbPath, tables[i]);
    }
    return out;
}

} // namespace tavro::test
