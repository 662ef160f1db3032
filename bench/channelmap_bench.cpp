// Refilling the map editor's lists from a working store holding 999 mapped channels, and
// reading those rows alone. Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include "channelmap/ChannelMap.h"
#include "channelmap/ui/MapEditorWindow.h"
#include "shell/Session.h"

#include "BenchFolder.h"
#include "WindowBenchMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Rows written to each map, and the item count each benchmark reports per iteration.
constexpr int kChannels = 999;

// A working store whose RF map and IP map each hold channels 1..999.
BenchFolder* store()
{
    // Built on the first call and shared by every benchmark; the folder is never deleted, so its
    // store lives for the whole run.
    static BenchFolder* s = [] {
        auto* st = new BenchFolder;
        tavro::Session& ss = *st->session;

        SQLite::Database db(ss.paths.working.toStdString(), SQLite::OPEN_READWRITE);
        // All 1998 inserts run in one transaction, committed once at the end.
        SQLite::Transaction t(db);
        SQLite::Statement rf(db, "INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, "
                                 "Attrib, RestrictZones) VALUES (?, ?, ?, ?, ?, ?, ?, 'EO', '_ 2 _ _ 5 _ _ _')");
        SQLite::Statement ip(db, "INSERT INTO IP_Channel_Map (Logical, Broadcast, IP_Addr, Port_Addr, Prog_Num, Src_Addr, "
                                 "label, logo_num, logo_text, Attrib, RestrictZones) VALUES (?, 'UDP', ?, 5000, ?, "
                                 "'0.0.0.0', ?, ?, ?, 'O', '')");
        for (int ch = 1; ch <= kChannels; ++ch) {
            // The label is padded with NUL bytes to 17 characters: channel 7 gets 8 of them, and
            // channel 999 gets 6.
            const std::string label = "Channel " + std::to_string(ch) + std::string(17 - 8 - std::to_string(ch).size(), '\0');
            const int icon = ch % 213;
            const std::string text = std::to_string(icon) + " - Icon";
            rf.bind(1, ch);
            rf.bind(2, 1 + ch % 137);
            rf.bind(3, ch);
            rf.bind(4, ch % 10);
            rf.bind(5, label);
            rf.bind(6, icon);
            rf.bind(7, text);
            rf.exec();
            // Resetting lets the prepared statement run again with the next channel's bindings.
            rf.reset();
            ip.bind(1, ch);
            // The address comes from the channel number, e.g. channel 300 gives 239.1.1.44.
            ip.bind(2, "239.1." + std::to_string(ch / 256) + "." + std::to_string(ch % 256));
            ip.bind(3, ch);
            ip.bind(4, label);
            ip.bind(5, icon);
            ip.bind(6, text);
            ip.exec();
            ip.reset();
        }
        t.commit();
        // The rows went straight into the database, so the session's counts and presence flags are
        // set here to match them.
        ss.store.RF_Count = ss.store.IP_Count = kChannels;
        ss.store.RF_Present = ss.store.IP_Present = true;
        return st;
    }();
    return s;
}

tavro::MapEditorWindow* editor()
{
    // One editor window serves every benchmark, opened once over the filled store.
    static tavro::MapEditorWindow* ed = [] {
        auto* w = new tavro::MapEditorWindow(*store()->session, 1);
        w->show();
        // Handles the events that show() queued before any benchmark starts timing refills.
        QCoreApplication::processEvents();
        return w;
    }();
    return ed;
}

void BM_RefillRFEditorList(benchmark::State& state)
{
    tavro::MapEditorWindow* ed = editor();
    for (auto _ : state)
        ed->LVW_RFEDITOR();
    // Counted per row, so the reported rate reads as channels refilled per second.
    state.SetItemsProcessed(state.iterations() * kChannels);
}
BENCHMARK(BM_RefillRFEditorList)->Unit(benchmark::kMillisecond);

void BM_RefillIPEditorList(benchmark::State& state)
{
    tavro::MapEditorWindow* ed = editor();
    for (auto _ : state)
        ed->LVW_IPEDITOR();
    state.SetItemsProcessed(state.iterations() * kChannels);
}
BENCHMARK(BM_RefillIPEditorList)->Unit(benchmark::kMillisecond);

// The store's share of a refill: reading the 999 rows.
void BM_ReadRFRows(benchmark::State& state)
{
    // The path is fetched once, outside the timed loop; DoNotOptimize keeps the unused result from
    // being dropped.
    const QString working = store()->session->paths.working;
    for (auto _ : state)
        benchmark::DoNotOptimize(tavro::Read_RF_Rows(working));
    state.SetItemsProcessed(state.iterations() * kChannels);
}
BENCHMARK(BM_ReadRFRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Passes a callback that deletes the shared editor window.
    return Run_Window_Benchmarks(argc, argv, [] { delete editor(); });
}
