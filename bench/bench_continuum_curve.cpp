// "Fit continuum" on a full 30000-point spectrum: a cubic spline of 20 pieces with up to 10 rejection
// passes, including the working file, the reload of the left table and the plot; plus the fit alone.
#include "app/rooms.h"
#include "continuum/continuum_controls.h"
#include "continuum/continuum_curve_fit.h"
#include "continuum/curve_continuum.h"
#include "core/app_context.h"
#include "platform/atomic_file.h"
#include "platform/bitmap_file.h"
#include "platform/raster.h"
#include "support/example_axes.h"
#include "support/null_ui.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <unistd.h>

namespace {

/** A drive C of its own with the working folders and the plot's background, removed at the end. */
struct BenchDrive {
    BenchDrive()
        : root(std::filesystem::temp_directory_path() /
               ("specdesk-bench-curve-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(root / "VELK" / "KOLDAR");
        const std::filesystem::path background = root / "VELK" / "initialBMP.bmp";
        replaceFileWhole({background.string(), background}, encodeBitmap(Raster::blank16Colour()));
    }
    ~BenchDrive() { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

// A curved continuum with an absorption line every 50 A and a little ripple, X 4000 to 7000.
struct BenchApp {
    BenchApp() : app(makeProgramApp(ui, DriveMapping(drive.root), '.'))
    {
        AppState& s = app->state;
        for (int i = 0; i < MaxPoints; ++i) {
            const Extended x = 4000.0L + i * 0.1L;
            const Extended line = std::fmod(x - 4000, 50) - 25;
            s.SpectrumX[i] = x;
            s.SpectrumY[i] = 1 + 0.3L * std::sin((x - 4000) / 900) - 0.4L * std::exp(-line * line / 2) +
                             0.01L * std::sin(static_cast<Extended>(i) * 1.7L);
        }
        s.PointCount = MaxPoints;
        setExampleAxes(s);
        Controls& c = app->controls;
        c[ContFunction].text = "spline3";
        c[ContOrder].text = "20";
        c[ContIterations].text = "10";
    }
    BenchDrive drive;
    NullUi ui;
    std::unique_ptr<App> app;
};

// The spline's number of pieces is the argument: 20, and 1 as the panel first offers it.
void BM_FitContinuum(benchmark::State& state)
{
    BenchApp b;
    b.app->controls[ContOrder].text = std::to_string(state.range(0));
    for (auto _ : state)
        ContinuumFit1Click(*b.app);
    benchmark::DoNotOptimize(b.app->controls.Memo2.lines.count());
}
BENCHMARK(BM_FitContinuum)->Arg(20)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CurveWithRejectionOnly(benchmark::State& state)
{
    BenchApp b;
    const AppState& s = b.app->state;
    ContinuumSettings settings;
    settings.order = 20;
    int rejected = 0;
    for (auto _ : state) {
        const ContinuumCurve curve =
            fitContinuum(std::span(s.SpectrumX), std::span(s.SpectrumY), {}, settings);
        rejected = curve.fit.rejectedCount;
    }
    state.counters["rejected"] = rejected;
}
BENCHMARK(BM_CurveWithRejectionOnly)->Unit(benchmark::kMillisecond);

} // namespace
