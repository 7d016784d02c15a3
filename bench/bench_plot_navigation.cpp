#include "app/rooms.h"
#include "continuum/continuum_overlays.h"
#include "core/app_context.h"
#include "export/plot_svg.h"
#include "export/scaled_replay.h"
#include "platform/bitmap_file.h"
#include "plot/cursor_readout.h"
#include "plot/draw_plot.h"
#include "plot/plot_controls.h"
#include "plot/plot_navigation.h"
#include "plot/plot_overlay.h"
#include "support/example_axes.h"
#include "support/null_ui.h"
#include "table/axis_ranging.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

/** A drive C of its own with the white 800 x 600 background, removed at the end. */
struct BenchDrive {
    BenchDrive()
    {
        root = std::filesystem::temp_directory_path() / ("specdesk-bench-nav-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "VELK");
        std::ofstream(root / "VELK" / "initialBMP.bmp", std::ios::binary)
            << encodeBitmap(Raster::blank16Colour());
    }
    ~BenchDrive() { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

/** 30000 points of a wiggly spectrum with an emission line, ranged as "Preplot" ranges it and drawn. */
struct PlottedSpectrum {
    PlottedSpectrum() : app(makeProgramApp(ui, DriveMapping(drive.root), ','))
    {
        AppState& s = app->state;
        setExampleAxes(s);
        s.PointCount = s.TableCount = MaxPoints;
        for (int i = 0; i < MaxPoints; ++i) {
            const long double u = static_cast<long double>(i) / MaxPoints;
            s.SpectrumX[i] = 4000 + 1000 * u;
            const long double line = (u - 0.5L) * 50;
            s.SpectrumY[i] = 0.5L + 0.1L * ((i * 7919) % 1000 / 1000.0L - 0.5L) + 0.3L / (1 + line * line);
        }
        FindExtremes(*app);
        RangeAxes(*app);
        DrawPlot(*app);
    }
    BenchDrive drive;
    NullUi ui;
    std::unique_ptr<App> app;
};

/** The status bar text for one mouse move over the plot (a new column each time). */
void BM_CursorReadoutPerMouseMove30000Points(benchmark::State& state)
{
    PlottedSpectrum plotted;
    int x = 50;
    for (auto _ : state) {
        PlotMouseMove(*plotted.app, x, 300);
        benchmark::DoNotOptimize(plotted.app->controls[StatusBar1].text);
        x = x >= 740 ? 50 : x + 7;
    }
}

/** One wheel notch (in, then out again) with its redraw of 30000 points. */
void BM_WheelZoomRedraw30000Points(benchmark::State& state)
{
    PlottedSpectrum plotted;
    int notch = 1;
    for (auto _ : state) {
        PlotWheel(*plotted.app, 400, 300, notch, false);
        notch = -notch;
        benchmark::DoNotOptimize(plotted.app->controls.Image1.picture.raster());
    }
}

void BM_ExportSvg30000Points(benchmark::State& state)
{
    PlottedSpectrum plotted;
    for (auto _ : state)
        benchmark::DoNotOptimize(plotSvg(plotted.app->controls.Image1.picture.drawing()));
}

void BM_ReplayAt2x30000Points(benchmark::State& state)
{
    PlottedSpectrum plotted;
    for (auto _ : state)
        benchmark::DoNotOptimize(replayScaled(plotted.app->controls.Image1.picture.drawing(), 2));
}

/** The overlay the window draws after every command and every move of a drag: a Continuum-panel fit over
 * 30000 points (its curve, its check that the spectrum is still the one fitted, 1000 rejected points) and
 * 20 picked points. */
void BM_OverlayOfAFitAndPicks30000Points(benchmark::State& state)
{
    PlottedSpectrum plotted;
    AppState& s = plotted.app->state;
    FitPoints points;
    std::vector<bool> rejected;
    for (int i = 0; i < MaxPoints; ++i) {
        s.SecondX[i] = s.SpectrumX[i];
        s.SecondY[i] = 0.5L;
        points.x.push_back(s.SpectrumX[i]);
        points.y.push_back(s.SpectrumY[i]);
        rejected.push_back(i % 30 == 0);
    }
    s.SecondCount = MaxPoints;
    keepFitShown(*plotted.app,
                 FittedCurve{{CurveFunction::Legendre, 1, points.x.front(), points.x.back()}, {0.5L}}, points,
                 rejected);
    for (int i = 0; i < 20; ++i) {
        s.PickX[i] = 4000 + 50 * i;
        s.PickY[i] = 0.5L;
    }
    s.PickCount = 20;
    for (auto _ : state)
        benchmark::DoNotOptimize(plotOverlayDrawing(*plotted.app));
}

} // namespace

BENCHMARK(BM_CursorReadoutPerMouseMove30000Points)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WheelZoomRedraw30000Points)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportSvg30000Points)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayAt2x30000Points)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverlayOfAFitAndPicks30000Points)->Unit(benchmark::kMicrosecond);
