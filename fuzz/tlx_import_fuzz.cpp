// libFuzzer target: arbitrary bytes as an opened TLX file, through the checks, the contents
// listing and Copy All into an empty configuration list. Beyond not crashing, two promises
// are checked: what Copy All put into the list is written as a file that the checks accept,
// and copying that file again and writing it gives the same bytes. The format alone is
// tlx_format_fuzz's; this target spends its time on the way into the list and back, so it
// keeps the reference database open from one input to the next and the list in memory.
#include "fuzz/TlxExercise.h"
#include "fuzz/FuzzFolder.h"
#include "shell/Reference.h"
#include "shell/Session.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace tavro;

// The configuration list lives in memory for the whole run: a database of SQLite's memdb file
// system, which every connection the core opens finds by its name while this one holds it. A
// file would cost an open, a journal and its removal for each of the many writes an input makes.
const char* const kListInMemory = "file:/tavro-fuzz-list?vfs=memdb";

struct Fixture {
    Fixture()
        : folder("tlx_import_fuzz"), session(folder.session),
          list(kListInMemory, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_URI)
    {
        SQLite::Database blank(session->paths.list.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Backup(list, blank).executeStep();
        session->paths.list = QString::fromLatin1(kListInMemory);
        reference = std::make_unique<ReferenceScope>(*session);
    }

    fuzzing::FuzzFolder folder;
    std::unique_ptr<Session>& session;
    SQLite::Database list; // keeps the list in memory alive
    std::unique_ptr<ReferenceScope> reference; // the reference database and its template rows, for the whole run
};

[[noreturn]] void finding(const QString& detail)
{
    std::fprintf(stderr, "tlx_import_fuzz: %s\n", detail.toUtf8().constData());
    std::abort();
}

void exercise(Session& s, const QByteArray& input)
{
    const fuzzing::Exercise e = fuzzing::Exercise_TLX_Input(s, input);
    if (!e.finding.isEmpty())
        finding(e.finding);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture f;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    exercise(*f.session, input);
    const QByteArray repaired = fuzzing::With_Good_Checksums(input);
    if (repaired != input)
        exercise(*f.session, repaired);
    return 0;
}
