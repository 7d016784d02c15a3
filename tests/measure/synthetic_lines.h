#pragma once

#include <cmath>
#include <functional>
#include <vector>

/** @brief A sampled spectrum for the line measurement tests. */
struct SampledSpectrum {
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> sigma; // empty when the spectrum has none
};

/** @brief `count` samples of `f` from `start` in steps of `step`. */
inline SampledSpectrum sampled(double start, double step, int count, const std::function<double(double)>& f)
{
    SampledSpectrum s;
    for (int i = 0; i < count; ++i) {
        const double x = start + step * i;
        s.x.push_back(x);
        s.y.push_back(f(x));
    }
    return s;
}

/** @brief a exp(-(x - centre)^2 / (2 sigma^2)). */
inline double gaussianAt(double x, double a, double centre, double sigma)
{
    const double d = (x - centre) / sigma;
    return a * std::exp(-d * d / 2);
}

inline const double rootTwoPi = std::sqrt(2 * 3.14159265358979323846);
