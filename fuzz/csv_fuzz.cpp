// libFuzzer target: arbitrary bytes as an RF and as an IP channel map file (CSV), read and
// checked against a list database whose maps hold a channel each; see fuzz/CsvExercise.h
// for the promises checked beyond not crashing.
#include "fuzz/CsvExercise.h"
#include "fuzz/FuzzFolder.h"
#include "shell/Session.h"


#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace tavro;

struct Fixture {
    Fixture() : folder("csv_fuzz"), session(folder.session)
    {
        fuzzing::Seed_CSV_List(*session);
    }

    fuzzing::FuzzFolder folder;
    std::unique_ptr<Session>& session;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture f;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const fuzzing::CsvExercise e = fuzzing::Exercise_CSV_Input(*f.session, input);
    if (!e.finding.isEmpty()) {
        std::fprintf(stderr, "csv_fuzz: %s\n", e.finding.toUtf8().constData());
        std::abort();
    }
    return 0;
}
