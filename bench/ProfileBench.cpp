// How long the File Manager waits for profile work: counting the modified values of a list
// row, a TLX packet and the working profile (every list rebuild counts each profile), and
// moving a full profile into the list and back.
#include "installer/ModifiedCount.h"
#include "configlist/Moves.h"
#include "installer/ChassisTemplates.h"
#include "installer/WorkingProfile.h"

#include "BenchFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <memory>

using namespace tavro;

namespace {

// A temporary application folder with the built databases and a chassis-94 profile
// (zone 0) in the working store and in the list, with three Wi-Fi zones.
struct Folder : BenchFolder {
    Folder()
    {
        Session& s = *session;
        s.profile.ChassisID = 94;
        s.profile.PTCNVRAMver = 1;
        Get_Chassis_Template(s, 94, 1);
        Reset_Install_Values(s);
        Reset_Bonus_Values(s);
        s.profile.Apply_Defaults = true;
        Load_IMS_Defaults(s);
        s.profile.Apply_Defaults = true;
        Load_Bonus_Defaults(s);
        Save_Item_Value(s, 7, 31);
        Save_Category_Value(s, 3, 1, 239);
        {
            SQLite::Database work(s.paths.working.toStdString(), SQLite::OPEN_READWRITE);
            work.exec("INSERT INTO WiFi VALUES (1, 'Guest Net', 4, 's3cret!'), (2, 'Lobby', 0, ''), (7, 'Staff', 1, 'abcde')");
        }
        s.store.WiFi_Present = true;
        Profile_To_List(s);
    }
};

void BM_CountListRow(benchmark::State& state)
{
    Folder f;
    for (auto _ : state)
        benchmark::DoNotOptimize(Count_Modified_List_Row(*f.session, 94, 1, 0).count);
}
BENCHMARK(BM_CountListRow);

void BM_CountPacket(benchmark::State& state)
{
    Folder f;
    QByteArray profile(128, '\0');
    const QByteArray bonus("\x02\x07\x01\x00\x00\x00\x00\x00\x50\x06\x02\x01\x00", 13);
    for (auto _ : state)
        benchmark::DoNotOptimize(Count_Modified_Packet(*f.session, 94, 1, profile, QByteArrayView(bonus)).count);
}
BENCHMARK(BM_CountPacket);

void BM_CountWorking(benchmark::State& state)
{
    Folder f;
    for (auto _ : state)
        benchmark::DoNotOptimize(Count_Modified_Working(*f.session).count);
}
BENCHMARK(BM_CountWorking);

void BM_ProfileToListAndBack(benchmark::State& state)
{
    Folder f;
    ListItemId item{11, 94, 1, 0, true};
    for (auto _ : state) {
        Profile_To_List(*f.session);
        Profile_From_List(*f.session, item);
    }
}
BENCHMARK(BM_ProfileToListAndBack)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
