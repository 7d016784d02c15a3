// Smoothing, rebinning and arithmetic with σ over 30000 points (a full table: inside one 16 ms frame?)
// and 10^6 points (a long spectrum before windowing). `peak_rss_MiB` is the process's peak resident size
// during this case alone (the peak is reset before it, so an earlier 10^6 run does not show in a later
// case): the rebin keeps no matrix, so it grows with the points, not with their square.
#include "operations/rebinning.h"
#include "operations/smoothing.h"
#include "operations/spectrum_arithmetic.h"
#include "spectrum/physical_constants.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

struct NoisySpectrum {
    explicit NoisySpectrum(std::size_t points)
    {
        std::mt19937_64 random(3);
        std::normal_distribution<double> noise(0, 0.02);
        for (std::size_t i = 0; i < points; ++i) {
            x.push_back(3500 + 6000.0L * i / points);
            y.push_back(1 + 0.3L * std::sin(i * 0.001L) + noise(random));
            sigma.push_back(0.02L);
        }
    }
    std::vector<Extended> x;
    std::vector<Extended> y;
    std::vector<Extended> sigma;
};

/** Starts a new peak resident size (Linux: "5" to clear_refs resets VmHWM); false when it cannot. */
bool resetPeakMemory()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

/** The peak resident size since the reset, VmHWM; none when the system does not tell. */
std::optional<double> peakMemoryMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    return std::nullopt;
}

/** Times `operation` on a noisy spectrum of `state.range(0)` points. */
template <class Operation> void timeOperation(benchmark::State& state, Operation operation)
{
    const bool peakReset = resetPeakMemory();
    const auto points = static_cast<std::size_t>(state.range(0));
    const NoisySpectrum s(points);
    // Onto a log grid, or a linear one shifted by a fraction of a step, of as many points over the same
    // range.
    const std::vector<Extended> logX =
        logGrid(s.x.front(), std::log10(s.x.back() / s.x.front()) / static_cast<Extended>(points), points);
    const std::vector<Extended> linearX =
        linearGrid(s.x.front() + 0.1L, (s.x.back() - s.x.front()) / static_cast<Extended>(points), points);
    for (auto _ : state)
        benchmark::DoNotOptimize(operation(s, logX, linearX));
    if (const auto peak = peakMemoryMiB(); peak && peakReset)
        state.counters["peak_rss_MiB"] = *peak;
}

using Grid = const std::vector<Extended>&;

void BM_SmoothBoxcar5(benchmark::State& state)
{
    timeOperation(state, [](const NoisySpectrum& s, Grid, Grid) { return boxcarSmooth(s.y, s.sigma, 5); });
}

void BM_SmoothGaussianFwhm3(benchmark::State& state)
{
    timeOperation(state, [](const NoisySpectrum& s, Grid, Grid) {
        return gaussianSmooth({}, s.y, s.sigma, {3 / FwhmPerSigmaLong, 0});
    });
}

void BM_SmoothMedian5(benchmark::State& state)
{
    timeOperation(state, [](const NoisySpectrum& s, Grid, Grid) { return medianSmooth(s.y, s.sigma, 5); });
}

void BM_RebinFluxLog(benchmark::State& state)
{
    timeOperation(state, [](const NoisySpectrum& s, Grid logX, Grid) {
        return rebinFluxConserving(s.x, s.y, s.sigma, logX);
    });
}

void BM_RebinLinearInterpolation(benchmark::State& state)
{
    timeOperation(state, [](const NoisySpectrum& s, Grid, Grid linearX) {
        return rebinLinear(s.x, s.y, s.sigma, linearX);
    });
}

void BM_DivideBySpectrum(benchmark::State& state)
{
    timeOperation(state, [](const NoisySpectrum& s, Grid, Grid) {
        return combineSpectra(s.y, s.sigma, s.y, ArithmeticOp::Divide);
    });
}

} // namespace

BENCHMARK(BM_SmoothBoxcar5)->Arg(30000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmoothGaussianFwhm3)->Arg(30000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmoothMedian5)->Arg(30000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebinFluxLog)->Arg(30000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebinLinearInterpolation)->Arg(30000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DivideBySpectrum)->Arg(30000)->Arg(1000000)->Unit(benchmark::kMillisecond);
