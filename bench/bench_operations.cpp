// Smoothing, rebinning and arithmetic with σ over 30000 points (a full table: inside one 16 ms frame?)
// and 10^6 points (a long spectrum before windowing). `peak_rss_MiB` is the process's peak resident size
// after the run: the rebin keeps no matrix, so it grows with the points, not with their square.
#include "operations/rebinning.h"
#include "operations/smoothing.h"
#include "operations/spectrum_arithmetic.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <sys/resource.h>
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

void countPeakMemory(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void BM_SmoothBoxcar5(benchmark::State& state)
{
    const NoisySpectrum s(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(boxcarSmooth(s.y, s.sigma, 5));
    countPeakMemory(state);
}

void BM_SmoothGaussianFwhm3(benchmark::State& state)
{
    const NoisySpectrum s(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(gaussianSmooth({}, s.y, s.sigma, {3 / gaussianFwhmPerSigma(), 0}));
    countPeakMemory(state);
}

void BM_SmoothMedian5(benchmark::State& state)
{
    const NoisySpectrum s(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(medianSmooth(s.y, s.sigma, 5));
    countPeakMemory(state);
}

// Onto a log grid of as many points over the same range.
void BM_RebinFluxLog(benchmark::State& state)
{
    const auto points = static_cast<std::size_t>(state.range(0));
    const NoisySpectrum s(points);
    const std::vector<Extended> grid =
        logGrid(s.x.front(), std::log10(s.x.back() / s.x.front()) / static_cast<Extended>(points), points);
    for (auto _ : state)
        benchmark::DoNotOptimize(rebinFluxConserving(s.x, s.y, s.sigma, grid));
    countPeakMemory(state);
}

void BM_RebinLinearInterpolation(benchmark::State& state)
{
    const auto points = static_cast<std::size_t>(state.range(0));
    const NoisySpectrum s(points);
    const std::vector<Extended> grid =
        linearGrid(s.x.front() + 0.1L, (s.x.back() - s.x.front()) / points, points);
    for (auto _ : state)
        benchmark::DoNotOptimize(rebinLinear(s.x, s.y, s.sigma, grid));
    countPeakMemory(state);
}

void BM_DivideBySpectrum(benchmark::State& state)
{
    const NoisySpectrum s(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(combineSpectra(s.y, s.sigma, s.y, ArithmeticOp::Divide));
    countPeakMemory(state);
}

} // namespace

BENCHMARK(BM_SmoothBoxcar5)->Arg(30000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmoothGaussianFwhm3)->Arg(30000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmoothMedian5)->Arg(30000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebinFluxLog)->Arg(30000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebinLinearInterpolation)->Arg(30000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DivideBySpectrum)->Arg(30000)->Arg(1000000)->Unit(benchmark::kMillisecond);
