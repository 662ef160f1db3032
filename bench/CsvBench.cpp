// Channel map files (CSV) with full maps: importing a 999-channel RF file and a 500-channel
// IP file into the working store (read, every row checked, the map replaced), and exporting
// both maps as files.
#include "channelmap/MapCsv.h"
#include "channelmap/MapEditing.h"

#include "BenchFolder.h"

#include <benchmark/benchmark.h>

using namespace tavro;

namespace {

QByteArray rfFile()
{
    QByteArray text = "Logical,Physical,Major,Minor,Label,Icon,Attributes,Zones\r\n";
    for (int ch = 1; ch <= 999; ++ch)
        text += QStringLiteral("%1,%2,%1,%3,\"Channel %1, HD\",%4,EO,2 5\r\n")
                    .arg(ch)
                    .arg(ch % 137 + 1)
                    .arg(ch % 10)
                    .arg(ch % 213)
                    .toUtf8();
    return text;
}

// Each benchmark runs over its own working store, so the IP channels need not avoid the RF
// file's.
QByteArray ipFile(int first)
{
    QByteArray text = "Logical,Type,Address,Port,Program,Source,Label,Icon,Attributes,Zones\r\n";
    for (int i = 0; i < 500; ++i)
        text += QStringLiteral("%1,%2,239.1.%3.%4,5000,%5,10.0.0.1,Stream %1,,O,\r\n")
                    .arg(first + i)
                    .arg(i % 2 ? "RTP" : "UDP")
                    .arg(i / 256)
                    .arg(i % 256)
                    .arg(i + 1)
                    .toUtf8();
    return text;
}

void importMap(benchmark::State& state, MapKind kind, const QByteArray& file)
{
    BenchFolder f;
    Session& s = *f.session;
    for (auto _ : state) {
        const MapCsv m = Read_Map_Csv(s, kind, file, s.paths.working);
        if (!m.problems.empty() || !Replace_Working_Map(s, kind, m.rows)) {
            state.SkipWithError("the file was not imported");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kind == MapKind::RF ? 999 : 500));
}

void BM_ImportRF999(benchmark::State& state)
{
    importMap(state, MapKind::RF, rfFile());
}
BENCHMARK(BM_ImportRF999)->Unit(benchmark::kMillisecond);

void BM_ImportIP500(benchmark::State& state)
{
    importMap(state, MapKind::IP, ipFile(0));
}
BENCHMARK(BM_ImportIP500)->Unit(benchmark::kMillisecond);

// Export as the File menu does it: the working map read, the file text made.
void exportMap(benchmark::State& state, MapKind kind, const QByteArray& file)
{
    BenchFolder f;
    Session& s = *f.session;
    const MapCsv m = Read_Map_Csv(s, kind, file, s.paths.working);
    if (!Replace_Working_Map(s, kind, m.rows)) {
        state.SkipWithError("no map to export");
        return;
    }
    for (auto _ : state) {
        const QByteArray text =
            Map_To_Csv(kind, kind == MapKind::RF ? Read_RF_Rows(s.paths.working) : Read_IP_Rows(s.paths.working));
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(m.rows.size()));
}

void BM_ExportRF999(benchmark::State& state)
{
    exportMap(state, MapKind::RF, rfFile());
}
BENCHMARK(BM_ExportRF999)->Unit(benchmark::kMillisecond);

void BM_ExportIP500(benchmark::State& state)
{
    exportMap(state, MapKind::IP, ipFile(0));
}
BENCHMARK(BM_ExportIP500)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
