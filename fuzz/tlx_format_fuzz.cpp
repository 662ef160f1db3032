// libFuzzer target: arbitrary bytes through the TLX format alone (the checks, the dump, every
// decoder and every text form) with no database, so that every input costs what the format
// costs. Beyond not crashing, the promise checked is that every text form settles: written
// back as bytes and read again, it is written as the same bytes. Each input is also tried with its checksums repaired,
// so that mutations reach the decoders behind the checks.
#include "fuzz/TlxExercise.h"
#include "shell/Session.h"

#include <cstdio>
#include <cstdlib>

namespace {

using namespace tavro;

void exercise(Session& s, const QByteArray& input)
{
    static fuzzing::EntryMemo memo;
    const fuzzing::Exercise e = fuzzing::Exercise_TLX_Format_Remembering(s, input, memo);
    if (!e.finding.isEmpty()) {
        std::fprintf(stderr, "tlx_format_fuzz: %s\n", e.finding.toUtf8().constData());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SilentPrompter prompter;
    static NoWaitClock clock;
    // The checks keep their results in a session; its folder is never opened.
    static Session session(AppPaths::inFolder(QStringLiteral("/nonexistent")), prompter, clock);
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    exercise(session, input);
    const QByteArray repaired = fuzzing::With_Good_Checksums(input);
    if (repaired != input)
        exercise(session, repaired);
    return 0;
}
