/*
 * Gathers the values of the points inside an X interval, with their I/σ ratios when σ matches x in
 * length, then derives the count, mean, sample standard deviation and S/N. It refuses with
 * MeasureRefusal on an empty region, a non-finite value or an unusable σ. The mean comes from an
 * extended-precision sum, and a second pass sums the deviations about that mean.
 */
#include "measure/region_statistics.h"

#include "measure/line_measurement.h"
#include "measure/measure_refusal.h"
#include "measure/measurement_record.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

RegionStatistics regionStatistics(std::span<const double> x, std::span<const double> y, double x1, double x2,
                                  std::span<const double> sigma)
{
    RegionStatistics s;
    s.x1 = std::min(x1, x2);
    s.x2 = std::max(x1, x2);
    // A σ span of any other length than x is ignored, as if none were given.
    const bool withSigma = !sigma.empty() && sigma.size() == x.size();
    // Sums in extended precision: a region may hold every point of a long spectrum.
    long double sum = 0;
    std::vector<double> inside;
    std::vector<double> ratios;
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
        // The negated test also skips a point whose X is NaN, since every comparison with NaN is
        // false.
        if (!(x[i] >= s.x1 && x[i] <= s.x2))
            continue;
        if (!std::isfinite(y[i]))
            throw MeasureRefusal("The spectrum has a value that is not a finite number at X=" +
                                 resultNumber(x[i]) + " in the region.");
        if (withSigma) {
            if (!unusableSigmaReason(sigma[i], x[i]).empty())
                throw MeasureRefusal("No statistics: sigma at X=" + resultNumber(x[i]) +
                                     " is not a positive number.");
            ratios.push_back(y[i] / sigma[i]);
        }
        inside.push_back(y[i]);
        sum += y[i];
    }
    if (inside.empty())
        throw MeasureRefusal("There is no point of the spectrum between X=" + resultNumber(s.x1) +
                             " and X=" + resultNumber(s.x2) + ".");
    s.count = static_cast<int>(inside.size());
    const long double mean = sum / s.count;
    long double squares = 0;
    for (const double v : inside)
        squares += (v - mean) * (v - mean);
    s.mean = static_cast<double>(mean);
    s.rms = s.count > 1 ? static_cast<double>(std::sqrt(squares / (s.count - 1))) : 0.0;
    if (withSigma) {
        const std::size_t half = ratios.size() / 2;
        // nth_element puts every smaller ratio before `half`, so for an even count their maximum
        // is the lower middle value: with 4 ratios, half is 2, and sorted positions 1 and 2 are
        // averaged.
        std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(half), ratios.end());
        double median = ratios[half];
        if (ratios.size() % 2 == 0)
            median = (median +
                      *std::max_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(half))) /
                     2;
        s.snr = median;
        s.snrFromSigma = true;
    } else if (s.rms > 0) {
        s.snr = s.mean / s.rms;
    }
    return s;
}
