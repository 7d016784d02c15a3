// Showing an imported spectrum of 30000 points in another unit: the conversion of the axis alone, and the
// whole command as the window runs it (the file's values converted, the table written and read again, the
// axes fitted and the plot drawn), which should stay inside one 16 ms frame. Also the line list's ticks
// over the plot, made at every refresh of the window.
#include "app/rooms.h"
#include "core/command_runner.h"
#include "lines/lines_commands.h"
#include "lines/lines_controls.h"
#include "plot/plot_overlay.h"
#include "support/fits_fixture.h"
#include "support/recording_ui.h"
#include "support/temp_drive.h"
#include "units/spectral_axis.h"
#include "units/units_commands.h"
#include "units/units_controls.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>

namespace {

constexpr int Points = 30000;

std::vector<double> fluxes()
{
    std::vector<double> y(Points);
    for (int i = 0; i < Points; ++i)
        y[static_cast<std::size_t>(i)] = 1 + 0.3 * std::sin(i * 0.01);
    return y;
}

/** A context with a 30000-point spectrum from 3800 Angstrom every 0.2 Angstrom, imported. */
std::unique_ptr<App> importedApp(TempDrive& drive, RecordingUi& ui)
{
    const auto file = drive.root() / "long.fits";
    std::ofstream(file, std::ios::binary) << fitsfixture::image(
        fluxes(), {fitsfixture::card("CRVAL1", "3800"), fitsfixture::card("CDELT1", "0.2"),
                   fitsfixture::card("CRPIX1", "1"), fitsfixture::card("CUNIT1", "'Angstrom'"),
                   fitsfixture::card("BUNIT", "'erg/s/cm2/Angstrom'")});
    auto app = makeProgramApp(ui, drive.mapping(), '.');
    ui.queue({QueuedAnswer::Kind::Open, file.string()});
    runCommand(*app, clickCommand("FileImport1")->handler);
    return app;
}

void BM_ConvertAxis(benchmark::State& state)
{
    std::vector<double> x(Points);
    for (int i = 0; i < Points; ++i)
        x[static_cast<std::size_t>(i)] = 3800 + 0.2 * i;
    const AxisFrame from{*spectralUnitNamed("Angstrom"), WavelengthMedium::Air};
    const AxisFrame to{*spectralUnitNamed("km/s"), WavelengthMedium::Vacuum, VelocityConvention::Relativistic,
                       6564.61};
    for (auto _ : state)
        benchmark::DoNotOptimize(convertAxis(x, from, to).back());
}
BENCHMARK(BM_ConvertAxis)->Unit(benchmark::kMillisecond);

// Angstrom to km/s and back, one conversion an iteration, each the whole command.
void BM_ShowInUnitsAndRedraw(benchmark::State& state)
{
    TempDrive drive;
    RecordingUi ui([](const std::string&) {}, drive.mapping());
    const auto app = importedApp(drive, ui);
    app->controls[RestWavelength1].text = "6564.61";
    bool velocity = false;
    for (auto _ : state) {
        velocity = !velocity;
        app->controls[XUnit1].text = velocity ? "km/s" : "Angstrom";
        runCommand(*app, ApplyUnits1Click);
        benchmark::DoNotOptimize(app->state.SpectrumX[Points - 1]);
    }
    state.counters["points"] = app->state.PointCount;
}
BENCHMARK(BM_ShowInUnitsAndRedraw)->Unit(benchmark::kMillisecond);

void BM_AirToVacuumAndBack(benchmark::State& state)
{
    TempDrive drive;
    RecordingUi ui([](const std::string&) {}, drive.mapping());
    const auto app = importedApp(drive, ui);
    bool vacuum = false;
    for (auto _ : state) {
        vacuum = !vacuum;
        runCommand(*app, vacuum ? AirToVacuum1Click : VacuumToAir1Click);
        benchmark::DoNotOptimize(app->state.SpectrumX[Points - 1]);
    }
}
BENCHMARK(BM_AirToVacuumAndBack)->Unit(benchmark::kMillisecond);

void BM_LineTicksOverlay(benchmark::State& state)
{
    TempDrive drive;
    RecordingUi ui([](const std::string&) {}, drive.mapping());
    const auto app = importedApp(drive, ui);
    runCommand(*app, LineList1Click);
    for (auto _ : state)
        benchmark::DoNotOptimize(plotOverlayDrawing(*app).size());
}
BENCHMARK(BM_LineTicksOverlay)->Unit(benchmark::kMicrosecond);

} // namespace
