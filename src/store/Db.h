#pragma once
// Thin helpers over SQLiteCpp. Every operation opens the database it needs and closes it
// before it returns; no handle outlives one operation.
#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>

#include <QString>

#include <climits>
#include <optional>
#include <string>

namespace tavro::db {

inline std::string utf8(const QString& s) { return s.toStdString(); }
// A text column whole, NUL characters (label padding) included; Null reads as empty.
QString text(const SQLite::Column& c);
std::optional<int> optInt(const SQLite::Column& c);
std::optional<QString> optText(const SQLite::Column& c);

// A text as it is shown to a user: a control character that a stored value brought into it
// (a NUL byte would cut a message short) is written as \xNN; line breaks and tabs stay.
QString printable(const QString& text);

// A numeric field that holds text, a real, a blob or a number out of range. The text names
// the field and the value.
class ValueError : public SQLite::Exception {
public:
    explicit ValueError(const QString& what) : SQLite::Exception(utf8(what)) {}
};
// The whole number a numeric field holds, `null` for Null. Anything else, or a number outside
// `low` to `high`, throws ValueError naming the field as `what`: a value is never read as
// another number.
long long wholeNumber(const SQLite::Column& c, const QString& what, long long null = 0, long long low = INT_MIN,
                      long long high = INT_MAX);

// An existing database of the application folder, for reading and writing.
SQLite::Database openWrite(const QString& path);
// An existing database of the application folder, for reading.
SQLite::Database openRead(const QString& path);
// A file the user picked: read-only, defensive, no trusted schema. Throws when the
// file is not a regular file or not a database. A file whose journal shows that a write to
// it was cut off (a crash, a kill) is read as it was last committed, from a recovered
// private copy: the file itself is never written.
SQLite::Database openUntrusted(const QString& path);
// A database of the application folder that the program writes (TLX.mdb, report.mdb), opened
// for writing, so that SQLite rolls back what a crashed run left half-written, and as
// defensively as a file the user picked, for checking it. Only for a claimed folder.
SQLite::Database openRecovering(const QString& path);

// The rollback journal SQLite keeps beside a database file while it writes to it.
QString journalPath(const QString& path);
// The file has a journal with content: a write was cut off (or is under way in another program).
bool hasJournal(const QString& path);

// A database kept aside in memory, to be put back as it was: the whole file in one step,
// for an operation that must change all or nothing of a database that several of its own
// steps write.
class Snapshot {
public:
    explicit Snapshot(const QString& path); // throws SQLite::Exception
    void restore();                         // the file as it was when taken; throws SQLite::Exception

private:
    QString path_;
    SQLite::Database copy_;
};

// A private copy of a database file and its journal, with the journal rolled back: the file
// as it was last committed, for reading a file the user gave without writing it. Made only
// for a write that was cut off (a journal SQLite cannot roll back read-only); otherwise, and
// for a write under way in another program, path() is the file itself. The copy goes with
// the object.
class RecoveredCopy {
public:
    explicit RecoveredCopy(const QString& path);
    ~RecoveredCopy();
    RecoveredCopy(const RecoveredCopy&) = delete;
    RecoveredCopy& operator=(const RecoveredCopy&) = delete;
    const QString& path() const { return path_; }

private:
    QString folder_;
    QString path_;
};

// The error is "database is locked": another program is using the file.
bool isBusy(const SQLite::Exception& e);
// A store error in a user's words: "database is locked" says that another program is using
// the file (named when `file` is given).
QString errorText(const SQLite::Exception& e, const QString& file = {});

// The first table of a file the user picked with a field whose values the file need not hold,
// or nothing: a field computed when it is read (a virtual generated column), or one with a
// default of more than 1000 characters (which every row stored before the field was added
// reads). A small file could make every read produce huge values, so these files are refused.
std::optional<QString> unheldFieldTable(SQLite::Database& db);

// Quotes a name as an SQL identifier.
std::string quoteIdent(const QString& name);

// The stored name of a table, matched without regard to letter case, or nothing.
std::optional<QString> findTable(SQLite::Database& db, const QString& name);
// Number of columns of an existing table.
int columnCount(SQLite::Database& db, const QString& table);
int rowCount(SQLite::Database& db, const QString& table);

// Attaches another database file under `alias` for the life of the guard.
class Attach {
public:
    Attach(SQLite::Database& db, const QString& path, const char* alias, bool readOnly = true);
    ~Attach();
    Attach(const Attach&) = delete;
    Attach& operator=(const Attach&) = delete;

private:
    SQLite::Database& db_;
    std::string alias_;
};

} // namespace tavro::db

namespace tavro {

// Deletes every row of one table of `dbPath`. Only a table the database really has can be
// named; any other name throws SQLite::Exception. The run-wide values that go with a table
// are kept by the operation of the area that owns it (Clear_Working_Map, Clear_WiFi_Zones,
// Clear_List_Table).
void Clear_Table(const QString& dbPath, const QString& table);

} // namespace tavro
