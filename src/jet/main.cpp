// tavro-jet-reader: turns the tables of an Access (Jet) project file that an Open reads into a
// SQLite project file, so that the desktop program and tavro-tlx read every project file
// through one reader.
//
//   tavro-jet-reader JET_FILE SQLITE_FILE
//
// The tables Cannel_Map, raw and Install (names matched without regard to letter case) are
// written under their stored names with every field, in stored order; a table the file lacks
// is left out. Numbers stay numbers, texts are UTF-8 (Jet 4 UTF-16 and its compressed form;
// Jet 3 text read as Windows-1252) without the NUL padding of fixed-size labels, and Null stays
// Null. Exit status 0 when every row was read; otherwise 1 with one line "fault: <what was
// wrong>" on standard output (the Access library's own complaints go to standard error).
//
// The Access library this relies on can crash on a damaged file, which is why this is a
// program of its own: the caller runs it with a time and memory limit and reads its status.
#include <SQLiteCpp/SQLiteCpp.h>

#include <mdbtools.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <strings.h>
#include <vector>

namespace {

struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const char* const kTables[] = {"Cannel_Map", "raw", "Install"};

std::string quoteIdent(const std::string& name)
{
    std::string q = "\"";
    for (char c : name) {
        q += c;
        if (c == '"')
            q += '"';
    }
    return q + "\"";
}

enum class Kind { Integer, Real, Text };

Kind kindOf(int type)
{
    switch (type) {
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return Kind::Integer;
    case MDB_FLOAT:
    case MDB_DOUBLE:
        return Kind::Real;
    default:
        return Kind::Text;
    }
}

const char* declaredType(Kind k)
{
    switch (k) {
    case Kind::Integer:
        return "INTEGER";
    case Kind::Real:
        return "REAL";
    case Kind::Text:
        return "TEXT";
    }
    return "TEXT";
}

struct Column {
    std::string name;
    int type = 0;
    Kind kind = Kind::Text;
    std::vector<char> buffer;
    int length = 0;
};

MdbCatalogEntry* findTable(MdbHandle* mdb, const char* wanted)
{
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type == MDB_TABLE && strcasecmp(entry->object_name, wanted) == 0)
            return entry;
    }
    return nullptr;
}

void copyTable(MdbHandle* mdb, MdbCatalogEntry* entry, SQLite::Database& out)
{
    const std::string tableName = entry->object_name;
    MdbTableDef* table = mdb_read_table(entry);
    if (!table)
        throw Fault("its table \"" + tableName + "\" cannot be read");
    struct TableGuard {
        MdbTableDef* t;
        ~TableGuard() { mdb_free_tabledef(t); }
    } guard{table};
    if (!mdb_read_columns(table) || table->num_cols == 0)
        throw Fault("the fields of its table \"" + tableName + "\" cannot be read");

    std::vector<Column> columns(table->num_cols);
    std::string create = "CREATE TABLE " + quoteIdent(tableName) + " (";
    std::string insert = "INSERT INTO " + quoteIdent(tableName) + " VALUES (";
    for (unsigned i = 0; i < table->num_cols; ++i) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        Column& c = columns[i];
        c.name = col->name;
        c.type = col->col_type;
        c.kind = kindOf(col->col_type);
        c.buffer.assign(mdb->bind_size + 1, '\0');
        if (mdb_bind_column(table, static_cast<int>(i) + 1, c.buffer.data(), &c.length) == -1)
            throw Fault("the field \"" + c.name + "\" of its table \"" + tableName + "\" cannot be read");
        create += (i ? ", " : "") + quoteIdent(c.name) + " " + declaredType(c.kind);
        insert += i ? ", ?" : "?";
    }
    out.exec(create + ")");
    SQLite::Statement add(out, insert + ")");

    std::vector<MdbField> fields(table->num_cols);
    unsigned rows = 0;
    mdb_rewind_table(table);
    while (mdb_fetch_row(table)) {
        // Which fields are Null: the row just read, cracked once more (a Yes/No field keeps its
        // value where other fields keep their Null mark, and is never Null).
        int start = 0;
        size_t size = 0;
        if (mdb_find_row(mdb, static_cast<int>(table->cur_row) - 1, &start, &size) != 0 ||
            mdb_crack_row(table, start, size, fields.data()) < static_cast<int>(table->num_cols))
            throw Fault("row " + std::to_string(rows + 1) + " of its table \"" + tableName + "\" cannot be read");
        for (unsigned i = 0; i < table->num_cols; ++i) {
            Column& c = columns[i];
            const int at = static_cast<int>(i) + 1;
            const bool isNull = c.type != MDB_BOOL && fields[i].is_null;
            const int length = std::clamp(c.length, 0, static_cast<int>(mdb->bind_size));
            std::string text(c.buffer.data(), static_cast<size_t>(length));
            text.resize(std::strlen(text.c_str())); // a fixed-size text's NUL padding
            if (isNull) {
                add.bind(at);
            } else if (c.kind == Kind::Integer) {
                char* end = nullptr;
                const long long v = std::strtoll(text.c_str(), &end, 10);
                if (text.empty() || *end != '\0')
                    throw Fault("the field \"" + c.name + "\" of its table \"" + tableName + "\" holds \"" + text +
                                "\", which is not a number");
                add.bind(at, static_cast<int64_t>(v));
            } else if (c.kind == Kind::Real) {
                char* end = nullptr;
                const double v = std::strtod(text.c_str(), &end);
                if (text.empty() || *end != '\0')
                    add.bind(at, text);
                else
                    add.bind(at, v);
            } else {
                add.bind(at, text);
            }
        }
        add.exec();
        add.reset();
        ++rows;
    }
    if (rows != table->num_rows)
        throw Fault("its table \"" + tableName + "\" should hold " + std::to_string(table->num_rows) + " rows, but only " +
                    std::to_string(rows) + " could be read");
}

// The Access library tells of pages it cannot read on standard error or output and goes on.
// Its messages are caught in a file of their own and looked at once every table is read; the
// verdict goes to the standard output this program was given.
FILE* libraryMessages = nullptr;
FILE* verdict = stdout;

void catchLibraryMessages()
{
    const int out = ::dup(STDOUT_FILENO);
    libraryMessages = std::tmpfile();
    if (out < 0 || !libraryMessages || ::dup2(::fileno(libraryMessages), STDERR_FILENO) < 0 ||
        ::dup2(::fileno(libraryMessages), STDOUT_FILENO) < 0 || !(verdict = ::fdopen(out, "w")))
        throw Fault("the reader could not start");
}

std::string libraryComplaint()
{
    std::fflush(stderr);
    std::fflush(stdout);
    std::rewind(libraryMessages);
    char line[200] = {};
    while (std::fgets(line, sizeof line, libraryMessages)) {
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
            text.pop_back();
        for (char& c : text) {
            if (static_cast<unsigned char>(c) < 32 || c == 127)
                c = ' ';
        }
        if (!text.empty())
            return text;
    }
    return {};
}

void convert(const char* jetPath, const char* sqlitePath)
{
    struct stat st {};
    if (::stat(jetPath, &st) != 0 || !S_ISREG(st.st_mode))
        throw Fault("the file cannot be read");
    if (st.st_size == 0)
        throw Fault("the file is empty");

    // Text of Jet 3 files is in the Windows code page of Western Europe (the library hands
    // every text on as UTF-8).
    ::setenv("MDB_JET3_CHARSET", "CP1252", 1);
    MdbHandle* mdb = mdb_open(jetPath, MDB_NOFLAGS);
    if (!mdb)
        throw Fault("the file is not an Access database");
    struct HandleGuard {
        MdbHandle* m;
        ~HandleGuard() { mdb_close(m); }
    } guard{mdb};
    mdb_set_boolean_fmt_numbers(mdb);

    const auto pageSize = static_cast<long long>(mdb->fmt->pg_size);
    if (pageSize <= 0 || st.st_size % pageSize != 0 || st.st_size < 2 * pageSize)
        throw Fault("the file is cut short (it does not end at the end of a page of the database)");
    if (!mdb_read_catalog(mdb, MDB_TABLE))
        throw Fault("the list of its tables cannot be read");

    SQLite::Database out(sqlitePath, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    SQLite::Transaction tr(out);
    for (const char* name : kTables) {
        if (MdbCatalogEntry* entry = findTable(mdb, name))
            copyTable(mdb, entry, out);
    }
    // The library carries on past pages it cannot read (it says so, and hands out blank rows
    // or fewer rows): any complaint of it makes the file unreadable.
    if (const std::string complaint = libraryComplaint(); !complaint.empty())
        throw Fault("the file is damaged (" + complaint + ")");
    tr.commit();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tavro-jet-reader JET_FILE SQLITE_FILE\n");
        return 2;
    }
    try {
        catchLibraryMessages();
        convert(argv[1], argv[2]);
        return 0;
    } catch (const Fault& f) {
        std::fprintf(verdict, "fault: %s\n", f.what());
    } catch (const SQLite::Exception& e) {
        std::fprintf(verdict, "fault: writing its tables failed (%s)\n", e.what());
    } catch (const std::bad_alloc&) {
        std::fprintf(verdict, "fault: reading it needs more memory than a project file may take\n");
    }
    std::fflush(verdict);
    return 1;
}
