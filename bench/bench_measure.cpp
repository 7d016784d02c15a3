// Line measurement over 1000 pixels between the marks: the direct measurement and the Gaussian fit; and
// with σ of every pixel, over 30000 pixels (a whole long spectrum between the marks).
#include "measure/gaussian_fit.h"
#include "measure/line_measurement.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int Pixels = 1000;
constexpr int LongPixels = 30000;

/** An absorption line (depth 0.6, sigma 40 pixels) with noise of 0.02 (its σ) on a sloped continuum,
 * `pixels` centres between the marks. */
struct NoisyLine {
    explicit NoisyLine(int pixels = Pixels) : marks{5000.05, 1.02, 5000.05 + 0.1 * pixels, 0.98}
    {
        std::mt19937 generator(7);
        std::normal_distribution<double> noise(0, 0.02);
        const double centre = 5000 + 0.05 * pixels;
        for (int i = 0; i < pixels + 2; ++i) {
            const double px = 5000 + 0.1 * i;
            const double d = (px - centre) / (0.004 * pixels);
            x.push_back(px);
            y.push_back(marks.at(px) - 0.6 * std::exp(-d * d / 2) + noise(generator));
            sigma.push_back(0.02);
        }
    }
    // Marks half a pixel inside the ends.
    ContinuumMarks marks;
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> sigma;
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

void BM_MeasureLineWithErrors30000(benchmark::State& state)
{
    const NoisyLine line(LongPixels);
    for (auto _ : state)
        benchmark::DoNotOptimize(measureLine(line.x, line.y, line.marks, line.sigma));
}
BENCHMARK(BM_MeasureLineWithErrors30000)->Unit(benchmark::kMicrosecond);

void BM_FitGaussianWithSigma30000(benchmark::State& state)
{
    const NoisyLine line(LongPixels);
    const LineMeasurement start = measureLine(line.x, line.y, line.marks);
    for (auto _ : state)
        benchmark::DoNotOptimize(fitGaussian(line.x, line.y, line.marks, start, line.sigma));
}
BENCHMARK(BM_FitGaussianWithSigma30000)->Unit(benchmark::kMillisecond);

} // namespace
