// "FIT" and "Red shift" on a full 30000-point spectrum, each run including the working file and the
// reload of the left table; plus the table text alone, where the time goes.
#include "app/rooms.h"
#include "continuum/continuum_fit.h"
#include "continuum/red_shift.h"
#include "continuum/result_table.h"
#include "core/app_context.h"
#include "platform/atomic_file.h"
#include "support/null_ui.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

/** A drive C of its own with the working folders, removed at the end. */
struct BenchDrive {
    BenchDrive()
        : root(std::filesystem::temp_directory_path() /
               ("specdesk-bench-continuum-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(root / "VELK" / "KOLDAR");
    }
    ~BenchDrive() { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

// Members are built in the order declared, so drive and ui exist before app is made from them, and
// app is destroyed before the folder is removed.
struct BenchApp {
    BenchApp() : app(makeProgramApp(ui, DriveMapping(drive.root), ','))
    {
        AppState& s = app->state;
        // With MaxPoints of 30000, X runs from 4000 to 6999.9 in steps of 0.1, and Y stays between
        // 0.75 and 1.25.
        for (int i = 0; i < MaxPoints; ++i) {
            s.SpectrumX[i] = 4000.0L + i * 0.1L;
            s.SpectrumY[i] = 1.0L + 0.25L * std::sin(static_cast<long double>(i) / 97);
        }
        s.PointCount = MaxPoints;
        // Both picked X values lie inside that X range.
        s.PickX[0] = 4100.5F;
        s.PickY[0] = 1.125F;
        s.PickX[1] = 6900.25F;
        s.PickY[1] = 0.875F;
        s.PickCount = 2;
    }
    BenchDrive drive;
    NullUi ui;
    std::unique_ptr<App> app;
};

// Every iteration clicks on the same app, so state left by one fit is the input of the next.
void BM_Fit(benchmark::State& state)
{
    BenchApp b;
    for (auto _ : state)
        Button15Click(*b.app);
    benchmark::DoNotOptimize(b.app->controls.Memo2.lines.count());
}
BENCHMARK(BM_Fit)->Unit(benchmark::kMillisecond);

void BM_RedShift(benchmark::State& state)
{
    BenchApp b;
    // The value Button23Click reads for the red shift; it is set once and kept for all iterations.
    b.app->controls.Edit10.text = "0.1";
    for (auto _ : state)
        Button23Click(*b.app);
    benchmark::DoNotOptimize(b.app->controls.Memo2.lines.count());
}
BENCHMARK(BM_RedShift)->Unit(benchmark::kMillisecond);

void BM_FormatResultTable(benchmark::State& state)
{
    BenchApp b;
    // One fit before the loop fills ResultX and ResultY, so only the formatting is timed.
    Button15Click(*b.app);
    for (auto _ : state) {
        std::string text = formatResultTable(b.app->state.ResultX, b.app->state.ResultY, MaxPoints, ',');
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_FormatResultTable)->Unit(benchmark::kMillisecond);

void BM_ReplaceFile(benchmark::State& state)
{
    BenchApp b;
    // Built from the spectrum arrays, so no fit is needed before timing the file write.
    const std::string text =
        formatResultTable(b.app->state.SpectrumX, b.app->state.SpectrumY, MaxPoints, ',');
    const FilePath file = b.app->path("C://VELK//KOLDAR//an.txt");
    for (auto _ : state)
        replaceFileWhole(file, text);
}
BENCHMARK(BM_ReplaceFile)->Unit(benchmark::kMillisecond);

void BM_LoadLeftTable(benchmark::State& state)
{
    BenchApp b;
    // Fitting once first writes the working file that the loop then reloads.
    Button15Click(*b.app);
    const FilePath file = b.app->path("C://VELK//KOLDAR//an.txt");
    for (auto _ : state)
        b.app->controls.Memo2.lines.loadFromFile(file);
}
BENCHMARK(BM_LoadLeftTable)->Unit(benchmark::kMillisecond);

} // namespace
