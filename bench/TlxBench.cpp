// Speed of TLX files at their largest: building and writing the biggest configuration list
// the size rule allows, reading, checking and listing the file, and copying all its items
// into the list.
#include "configlist/ConfigList.h"
#include "tlx/TlxImport.h"
#include "tlx/TlxRead.h"
#include "tlx/TlxWrite.h"

#include "LargestList.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tavro;
using bench::LargestList;
using bench::largest;

// Each iteration builds the image from the shared largest list and writes it to largest.tlx; a
// failed build or a non-empty result from the write skips the benchmark.
void BM_BuildAndWrite(benchmark::State& state)
{
    LargestList& l = largest();
    qsizetype size = 0;
    for (auto _ : state) {
        const TlxBuild b = Build_TLX_Image(l.session());
        if (!b.ok() || !Write_TLX_File(b.image.bytes, l.file(), {}).isEmpty()) {
            state.SkipWithError("the largest list could not be written");
            return;
        }
        size = b.image.bytes.size();
    }
    state.counters["file_bytes"] = static_cast<double>(size);
    // The byte rate is the iteration count times the size of the last image built.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
}
BENCHMARK(BM_BuildAndWrite)->Unit(benchmark::kMillisecond);

void BM_ReadCheckAndList(benchmark::State& state)
{
    LargestList& l = largest();
    // The flag is set as fill sets it before building, and the file is written once, outside the
    // timed loop.
    l.session().list.List_Has_Items = true;
    Write_TLX_File(Build_TLX_Image(l.session()).image.bytes, l.file(), {});
    size_t items = 0;
    for (auto _ : state) {
        // Each pass must end in the Listed status; any other skips the benchmark.
        if (Open_TLX_File(l.session(), l.file()).status != TlxOpen::Listed) {
            state.SkipWithError("the largest file was not accepted");
            return;
        }
        items = TLX_File_Contents(l.session()).size();
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_ReadCheckAndList)->Unit(benchmark::kMillisecond);

void BM_CopyAllIntoAnEmptyList(benchmark::State& state)
{
    LargestList& l = largest();
    Session& s = l.session();
    s.list.List_Has_Items = true;
    Write_TLX_File(Build_TLX_Image(s).image.bytes, l.file(), {});
    Open_TLX_File(s, l.file());
    const std::vector<ContentsItem> items = TLX_File_Contents(s);
    for (auto _ : state) {
        // Emptying the list is left out of the time, so only Copy_All is measured.
        state.PauseTiming();
        Clear_List_Database(s);
        state.ResumeTiming();
        Copy_All(s, items);
    }
    // The copies change the list database that largest() shares with the other benchmarks, so its
    // filled snapshot is put back.
    l.restoreList();
}
BENCHMARK(BM_CopyAllIntoAnEmptyList)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
