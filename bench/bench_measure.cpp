// Line measurement over 1000 pixels between the marks: the direct measurement and the Gaussian fit.
#include "measure/gaussian_fit.h"
#include "measure/line_measurement.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int Pixels = 1000;

/** An absorption line (depth 0.6, sigma 40 pixels) with noise of 0.02 on a sloped continuum. */
struct NoisyLine {
    NoisyLine()
    {
        std::mt19937 generator(7);
        std::normal_distribution<double> noise(0, 0.02);
        for (int i = 0; i < Pixels + 2; ++i) {
            const double px = 5000 + 0.1 * i;
            const double d = (px - 5050) / 4;
            x.push_back(px);
            y.push_back(marks.at(px) - 0.6 * std::exp(-d * d / 2) + noise(generator));
        }
    }
    // Marks half a pixel inside the ends, so 1000 pixel centres lie between them.
    ContinuumMarks marks{5000.05, 1.02, 5100.05, 0.98};
    std::vector<double> x;
    std::vector<double> y;
};

void BM_MeasureLine(benchmark::State& state)
{
    const NoisyLine line;
    for (auto _ : state)
        benchmark::DoNotOptimize(measureLine(line.x, line.y, line.marks));
}
BENCHMARK(BM_MeasureLine)->Unit(benchmark::kMicrosecond);

void BM_FitGaussian(benchmark::State& state)
{
    const NoisyLine line;
    const LineMeasurement start = measureLine(line.x, line.y, line.marks);
    for (auto _ : state)
        benchmark::DoNotOptimize(fitGaussian(line.x, line.y, line.marks, start));
}
BENCHMARK(BM_FitGaussian)->Unit(benchmark::kMicrosecond);

} // namespace
