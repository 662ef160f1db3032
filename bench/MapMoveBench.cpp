// The File Manager's map arrows with full maps: ">>" of a 999-channel RF map and a
// 500-channel IP map into the configuration list, and "<<" back into the working store.
#include "configlist/Moves.h"

#include "BenchFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace tavro;

namespace {

struct Folder : BenchFolder {
    Folder()
    {
        Session& s = *session;

        // The sizes the arrows must carry; the moves do not look at logical numbers across
        // the two maps, so both maps may use the same numbers here.
        SQLite::Database work(s.paths.working.toStdString(), SQLite::OPEN_READWRITE);
        SQLite::Transaction tr(work);
        SQLite::Statement rf(work, "INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, "
                                   "Attrib, RestrictZones) VALUES (?, ?, ?, 0, ?, 17, '17 - News', 'EO', '_ 2 _ _ 5 _ _ _')");
        for (int ch = 1; ch <= 999; ++ch) {
            rf.bind(1, ch);
            rf.bind(2, ch % 137 + 1);
            rf.bind(3, ch);
            rf.bind(4, "Channel " + std::to_string(ch));
            rf.exec();
            rf.reset();
        }
        SQLite::Statement ip(work, "INSERT INTO IP_Channel_Map (Logical, Broadcast, IP_Addr, Port_Addr, Prog_Num, Src_Addr, "
                                   "label, logo_num, logo_text, Attrib, RestrictZones) VALUES (?, 'UDP', ?, 5000, ?, "
                                   "'10.0.0.1', ?, 255, '', 'O', '')");
        for (int i = 0; i < 500; ++i) {
            ip.bind(1, i);
            ip.bind(2, "239.1." + std::to_string(i / 256) + "." + std::to_string(i % 256));
            ip.bind(3, i + 1);
            ip.bind(4, "Stream " + std::to_string(i));
            ip.exec();
            ip.reset();
        }
        tr.commit();
        s.store.RF_Count = 999;
        s.store.IP_Count = 500;
        s.store.RF_Present = s.store.IP_Present = true;
    }
};

void BM_MapsToList(benchmark::State& state)
{
    Folder f;
    for (auto _ : state) {
        RF_Map_To_List(*f.session);
        IP_Map_To_List(*f.session);
    }
}
BENCHMARK(BM_MapsToList)->Unit(benchmark::kMillisecond);

void BM_MapsFromList(benchmark::State& state)
{
    Folder f;
    RF_Map_To_List(*f.session);
    IP_Map_To_List(*f.session);
    for (auto _ : state) {
        RF_Map_From_List(*f.session);
        IP_Map_From_List(*f.session);
    }
}
BENCHMARK(BM_MapsFromList)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
