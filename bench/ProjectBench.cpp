// How long File > Open of a project file takes end to end: the Access file gen38 (read by the
// helper program, started for every Open) against the same project as a SQLite file.
#include "installer/ProjectFile.h"
#include "installer/ProjectReader.h"

#include "BenchFolder.h"

#include <QFile>

#include <benchmark/benchmark.h>

using namespace tavro;

namespace {

const QString kAccessProject = QStringLiteral(TAVRO_LEGACY_RML_DIR "/gen38.rml");

struct Folder : BenchFolder {
    Folder() { session->jetReader.program = QStringLiteral(TAVRO_BUILT_DATA_DIR "/tavro-jet-reader"); }
};

void openProject(benchmark::State& state, const QString& file, Session& s)
{
    for (auto _ : state) {
        const ProjectOpenResult r = Open_RML_File(s, file);
        if (!r.complete) {
            state.SkipWithError(r.error.toUtf8().constData());
            return;
        }
    }
}

void BM_OpenAccessProject(benchmark::State& state)
{
    Folder f;
    openProject(state, kAccessProject, *f.session);
}
BENCHMARK(BM_OpenAccessProject)->Unit(benchmark::kMillisecond);

void BM_OpenSQLiteProject(benchmark::State& state)
{
    Folder f;
    // The same project as the helper hands it on: a SQLite project file.
    const ReadableProject copy = Readable_Project_File(kAccessProject, f.session->jetReader);
    const QString file = f.dir.filePath(QStringLiteral("gen38-sqlite.rml"));
    if (copy.path.isEmpty() || !QFile::copy(copy.path, file)) {
        state.SkipWithError("the Access project could not be converted");
        return;
    }
    openProject(state, file, *f.session);
}
BENCHMARK(BM_OpenSQLiteProject)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
