// The Installer Menu window over the largest chassis template (the generic one, 72 active
// items): opening the window, loading the profile into it with the default marks, and
// Restore Defaults. Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include "configlist/TemplateChooser.h"
#include "installer/ui/InstallerWindow.h"
#include "shell/ui/Shell.h"

#include "BenchFolder.h"
#include "WindowBenchMain.h"

#include <QSettings>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Answers Yes to Restore Defaults' question.
class YesPrompter final : public tavro::Prompter {
public:
    tavro::Answer message(const QString&, const QString&, tavro::Buttons b, tavro::Icon) override
    {
        return b == tavro::Buttons::Ok ? tavro::Answer::Ok : tavro::Answer::Yes;
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
};

struct Fixture {
    BenchFolder folder;
    YesPrompter yes;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<tavro::Shell> shell;

    Fixture()
    {
        folder.session->ui = &yes;
        settings = std::make_unique<QSettings>(folder.dir.path() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
        shell = std::make_unique<tavro::Shell>(*folder.session, *settings);
        // Chassis 61 is registered with the generic template, the one with the most active items.
        tavro::Load_Template(*folder.session, {61, 1});
    }
};

Fixture& fixture()
{
    static Fixture* f = new Fixture;
    return *f;
}

std::unique_ptr<tavro::InstallerWindow> openWindow()
{
    auto w = std::make_unique<tavro::InstallerWindow>(*fixture().folder.session, *fixture().shell);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    return w;
}

void BM_OpenWindow(benchmark::State& state)
{
    for (auto _ : state) {
        auto w = openWindow();
        benchmark::DoNotOptimize(w.get());
    }
}
BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond);

void BM_LoadProfileWithMarks(benchmark::State& state)
{
    auto w = openWindow();
    for (auto _ : state)
        w->Load_IMControl_Value();
}
BENCHMARK(BM_LoadProfileWithMarks)->Unit(benchmark::kMillisecond);

void BM_RestoreDefaults(benchmark::State& state)
{
    auto w = openWindow();
    for (auto _ : state)
        w->Restore_Defaults();
}
BENCHMARK(BM_RestoreDefaults)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return Run_Window_Benchmarks(argc, argv);
}
