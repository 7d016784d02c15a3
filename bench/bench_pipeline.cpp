// The whole headless pipeline on a full 30000-point table, as one command-line run does it: start-up
// with the table (load, copy to F0.txt, Preplot, plot), recognise, two picks, "FIT" (an.txt and the
// left table), "Red shift" by 0.1 (f_shifted.txt and the left table) and the plot saved as a bitmap.
// Each iteration starts from a fresh context, as a process does. bench/compare_pipeline.sh runs the
// same work as whole processes beside numpy and IRAF.
#include "app/rooms.h"
#include "app/startup.h"
#include "continuum/continuum_fit.h"
#include "continuum/point_picking.h"
#include "continuum/red_shift.h"
#include "core/app_context.h"
#include "core/command_runner.h"
#include "platform/bitmap_file.h"
#include "support/full_table.h"
#include "support/null_ui.h"
#include "support/temp_drive.h"
#include "table/rescan.h"

#include <benchmark/benchmark.h>

namespace {

void runPipeline(App& app, const std::string& table)
{
    runCommand(app, [&table](App& a) { startpart(a, {table}); });
    runCommand(app, Button8Click);
    runCommand(app, [](App& a) { MouseD(a, 100, 300); });
    runCommand(app, [](App& a) { MouseD(a, 700, 300); });
    runCommand(app, Button15Click);
    app.controls.Edit10.text = "0.1";
    runCommand(app, Button23Click);
    runCommand(app, [](App& a) {
        writeBitmapFile(a.path("C://VELK//KOLDAR//plot.bmp"), a.controls.Image1.picture.raster());
    });
}

void BM_Pipeline(benchmark::State& state)
{
    TempDrive drive;
    const std::string table = (drive.root() / "table.txt").string();
    writeFileBytes(table, fullSpectrumTable());
    NullUi ui;
    for (auto _ : state) {
        const auto app = makeProgramApp(ui, drive.mapping(), '.');
        runPipeline(*app, table);
        benchmark::DoNotOptimize(app->controls.Memo2.lines.count());
    }
}
BENCHMARK(BM_Pipeline)->Unit(benchmark::kMillisecond);

// A context made and dropped: what a run with an empty script costs beyond the process itself.
void BM_FreshContext(benchmark::State& state)
{
    NullUi ui;
    for (auto _ : state) {
        const auto app = makeProgramApp(ui, DriveMapping("/nonexistent"), '.');
        benchmark::DoNotOptimize(app.get());
    }
}
BENCHMARK(BM_FreshContext)->Unit(benchmark::kMicrosecond);

} // namespace
