#include "velocity/cross_correlation.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// 30000 points of absorption lines at R ≈ 40000 (about 7.5 km/s a point), the object at +37.5 km/s, with the
// default lag window of ±2000 km/s: the correlation and the peak fit, without the continuum.
void BM_CrossCorrelate30000(benchmark::State& state)
{
    constexpr int points = 30000;
    constexpr double c = 299792.458;
    std::vector<double> x(points), object(points), templ(points);
    for (int i = 0; i < points; ++i) {
        x[i] = 5000 * std::pow(10.0, 1.1e-5 * i);
        for (int line = 0; line < 120; ++line) {
            const double centre = 5010 + line * 35.0 + 7 * std::sin(line);
            const double width = 0.15;
            const double d0 = (x[i] - centre) / width;
            const double d1 = (x[i] - centre * (1 + 37.5 / c)) / width;
            templ[i] -= 0.4 * std::exp(-0.5 * d0 * d0);
            object[i] -= 0.4 * std::exp(-0.5 * d1 * d1);
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(crossCorrelate(x, object, x, templ, CorrelationSettings{}));
}
BENCHMARK(BM_CrossCorrelate30000)->Unit(benchmark::kMillisecond);

} // namespace
