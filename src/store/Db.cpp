/*
 * Reads and checks SQLite values, opens database files at different levels of distrust, and wraps
 * attaching, snapshots and table lookups. openUntrusted refuses special files, builds a
 * RecoveredCopy when a cut-off write left a hot journal, and opens the result read-only and
 * defended. openRecovering instead opens the file for writing, so that SQLite itself rolls such a
 * journal back. Table names from callers go through findTable before quoteIdent puts them into
 * SQL.
 */
#include "store/Db.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <sqlite3.h>

namespace tavro::db {

QString text(const SQLite::Column& c)
{
    // A Null column gives an empty QString, so a caller cannot tell Null from empty text; optText
    // keeps the two apart.
    return c.isNull() ? QString() : QString::fromStdString(c.getString());
}

std::optional<int> optInt(const SQLite::Column& c)
{
    if (c.isNull())
        return std::nullopt;
    return c.getInt();
}

std::optional<QString> optText(const SQLite::Column& c)
{
    if (c.isNull())
        return std::nullopt;
    return QString::fromStdString(c.getString());
}

QString printable(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Only codes below 0x20 are escaped, as two hex digits: character 0x1b becomes the four
        // characters \x1b.
        if (c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\r') && c != QLatin1Char('\t'))
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

long long wholeNumber(const SQLite::Column& c, const QString& what, long long null, long long low, long long high)
{
    if (c.isNull())
        return null;
    // Checks the stored type, not the content: the text "12" throws instead of being read as 12.
    if (!c.isInteger())
        throw ValueError(
            QStringLiteral("%1 holds \"%2\", which is not a whole number").arg(what, printable(QString::fromStdString(c.getString()))));
    const long long v = c.getInt64();
    // With low 0 and high 99, a stored 120 throws "… holds 120, which is outside 0 to 99".
    if (v < low || v > high)
        throw ValueError(QStringLiteral("%1 holds %2, which is outside %3 to %4").arg(what).arg(v).arg(low).arg(high));
    return v;
}

static void configure(SQLite::Database& db)
{
    // A connection waits up to 2000 ms for another connection's lock before the call fails with a
    // busy error.
    db.setBusyTimeout(2000);
}

SQLite::Database openWrite(const QString& path)
{
    // There is no OPEN_CREATE, so a missing file throws instead of creating an empty database.
    SQLite::Database db(utf8(path), SQLite::OPEN_READWRITE | SQLite::OPEN_URI);
    configure(db);
    return db;
}

SQLite::Database openRead(const QString& path)
{
    SQLite::Database db(utf8(path), SQLite::OPEN_READONLY | SQLite::OPEN_URI);
    configure(db);
    return db;
}

namespace {

// No triggers or views run, no schema is trusted; reading the schema turns "not a database"
// into an exception at once (and lets SQLite roll a journal back on a writable connection).
void defend(SQLite::Database& db)
{
    sqlite3* h = db.getHandle();
    sqlite3_db_config(h, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(h, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(h, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(h, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    // Forces the schema to be read here, where the settings above already apply.
    db.exec("SELECT count(*) FROM sqlite_master");
}

void refuseSpecialFile(const QString& path)
{
    // A pipe would block the open until something writes to it.
    const QFileInfo info(path);
    // A path that does not exist passes this check; the open that follows then fails.
    if (info.exists() && !info.isFile())
        throw SQLite::Exception(utf8(path) + " is not a regular file");
}

SQLite::Database openReadOnlyDefended(const QString& path)
{
    // Opened without OPEN_URI, so the path is always a plain file name.
    SQLite::Database db(utf8(path), SQLite::OPEN_READONLY);
    configure(db);
    defend(db);
    return db;
}

// The journal beside the file is hot: a write was cut off, and only a connection that may
// write can roll it back. A journal of a write under way in another program is not.
bool cutOffWrite(const QString& path)
{
    if (!hasJournal(path))
        return false;
    try {
        openReadOnlyDefended(path);
    } catch (const SQLite::Exception& e) {
        // A hot journal makes a read-only connection fail with SQLITE_READONLY_ROLLBACK. Any other
        // error returns false, and it surfaces again at the real open.
        return e.getExtendedErrorCode() == SQLITE_READONLY_ROLLBACK;
    }
    return false;
}

} // namespace

SQLite::Database openUntrusted(const QString& path)
{
    refuseSpecialFile(path);
    // The copy's folder may go as soon as the file is open: the connection keeps it.
    const RecoveredCopy readable(path);
    // When no write was cut off, readable.path() is the file itself.
    return openReadOnlyDefended(readable.path());
}

SQLite::Database openRecovering(const QString& path)
{
    refuseSpecialFile(path);
    // Read-write, so defend's schema read rolls back a journal that a crashed run left.
    SQLite::Database db = openWrite(path);
    defend(db);
    return db;
}

QString journalPath(const QString& path)
{
    return path + QStringLiteral("-journal");
}

bool hasJournal(const QString& path)
{
    // A missing journal has size 0 and counts as none, the same as an empty one.
    return QFileInfo(journalPath(path)).size() > 0;
}

RecoveredCopy::RecoveredCopy(const QString& path) : path_(path)
{
    if (!cutOffWrite(path))
        return;
    // While autoremove is on, a throw below deletes the folder and whatever was copied into it.
    QTemporaryDir dir(QDir(QDir::tempPath()).filePath(QStringLiteral("tavro-recovered-XXXXXX")));
    if (!dir.isValid())
        throw SQLite::Exception("no private copy of " + utf8(path) + " can be made to read it: " + utf8(dir.errorString()));
    const QString copy = dir.filePath(QFileInfo(path).fileName());
    // The journal is copied to the name SQLite looks for beside the copy, so the rollback finds
    // it.
    if (!QFile::copy(path, copy) || !QFile::copy(journalPath(path), journalPath(copy)))
        throw SQLite::Exception("no private copy of " + utf8(path) + " can be made to read it");
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(journalPath(copy), QFile::ReadOwner | QFile::WriteOwner);
    {
        // Opening the copy for writing and reading it rolls the journal back.
        SQLite::Database db = openWrite(copy);
        defend(db);
    }
    // The folder is kept, and folder_ is set, only after every step has worked; the destructor
    // removes only a finished copy.
    dir.setAutoRemove(false);
    folder_ = dir.path();
    path_ = copy;
}

RecoveredCopy::~RecoveredCopy()
{
    if (!folder_.isEmpty())
        QDir(folder_).removeRecursively();
}

bool isBusy(const SQLite::Exception& e)
{
    // The low byte is the primary code, so an extended busy or locked code still counts as busy.
    const int code = e.getErrorCode() & 0xFF;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

QString errorText(const SQLite::Exception& e, const QString& file)
{
    if (!isBusy(e))
        return QString::fromUtf8(e.what());
    const QString which = file.isEmpty() ? QStringLiteral("the database file") : QDir::toNativeSeparators(file);
    return QStringLiteral("another program is using %1 (%2); try again once it has finished").arg(which, QString::fromUtf8(e.what()));
}

std::optional<QString> unheldFieldTable(SQLite::Database& db)
{
    SQLite::Statement q(db, "SELECT m.name FROM sqlite_master AS m, pragma_table_xinfo(m.name) AS f "
                            "WHERE m.type = 'table' AND (f.hidden = 2 OR length(f.dflt_value) > 1000) LIMIT 1");
    if (q.executeStep())
        return text(q.getColumn(0));
    return std::nullopt;
}

std::string quoteIdent(const QString& name)
{
    std::string out = "\"";
    for (char c : utf8(name)) {
        // Each double quote is doubled: the name a"b becomes "a""b".
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::optional<QString> findTable(SQLite::Database& db, const QString& name)
{
    // NOCASE folds ASCII letters only. The stored spelling is returned, so "wifi" finds "WiFi".
    SQLite::Statement q(db, "SELECT name FROM sqlite_master WHERE type='table' AND name = ? COLLATE NOCASE");
    q.bind(1, utf8(name));
    if (q.executeStep())
        return text(q.getColumn(0));
    return std::nullopt;
}

int columnCount(SQLite::Database& db, const QString& table)
{
    SQLite::Statement q(db, "SELECT count(*) FROM pragma_table_info(?)");
    q.bind(1, utf8(table));
    q.executeStep();
    return q.getColumn(0).getInt();
}

int rowCount(SQLite::Database& db, const QString& table)
{
    // The name is spliced into the SQL, quoted; callers pass a name that findTable returned.
    SQLite::Statement q(db, "SELECT count(*) FROM " + quoteIdent(table));
    q.executeStep();
    return q.getColumn(0).getInt();
}

Attach::Attach(SQLite::Database& db, const QString& path, const char* alias, bool readOnly) : db_(db), alias_(alias)
{
    // A file: URI with mode=ro keeps the attached file read-only.
    const QString uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) +
                        (readOnly ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw"));
    // Only the URI is bound; the alias goes into the SQL as it is and must be a plain identifier.
    // The URI is treated as one only on a connection that allows URI names, which openWrite and
    // openRead do.
    SQLite::Statement q(db_, "ATTACH DATABASE ? AS " + alias_);
    q.bind(1, utf8(uri));
    q.exec();
}

Attach::~Attach()
{
    try {
        db_.exec("DETACH DATABASE " + alias_);
    } catch (const SQLite::Exception&) {
        // The connection closes right after; nothing to keep.
    }
}

Snapshot::Snapshot(const QString& path)
    : path_(path), copy_(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
{
    SQLite::Database source = openRead(path);
    // executeStep with no page count copies every page in one step, so the in-memory copy is the
    // whole file.
    SQLite::Backup(copy_, source).executeStep();
}

void Snapshot::restore()
{
    SQLite::Database target = openWrite(path_);
    // Writes every page of the kept copy over the file, undoing all changes made since the
    // snapshot.
    SQLite::Backup(target, copy_).executeStep();
}

} // namespace tavro::db

namespace tavro {

void Clear_Table(const QString& dbPath, const QString& table)
{
    // Changes only the file; no Session value is touched here.
    SQLite::Database db = db::openWrite(dbPath);
    const auto stored = db::findTable(db, table);
    if (!stored)
        throw SQLite::Exception("no such table: " + db::utf8(table));
    db.exec("DELETE FROM " + db::quoteIdent(*stored));
}

} // namespace tavro
