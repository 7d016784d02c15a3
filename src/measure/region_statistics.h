#pragma once

#include <optional>
#include <span>

/** @brief The statistics of the points of a spectrum between two X (IRAF splot's `m`). */
struct RegionStatistics {
    double x1 = 0; // the region's ends, lower first
    double x2 = 0;
    int count = 0;
    double mean = 0;
    /** @brief The standard deviation about the mean, over count - 1; 0 for a single point. */
    double rms = 0;
    /** @brief With σ: the median of I/σ over the points; without: mean / rms (none when rms is 0). */
    std::optional<double> snr;
    bool snrFromSigma = false;
};

/**
 * @brief The count, mean, rms and S/N of the points whose X lies between `x1` and `x2` (either order,
 * ends included). `sigma` is σ of each point, or empty: with it the S/N is the median of I/σ (the mean
 * of the two middle values for an even count). Throws MeasureRefusal when no point lies between them, a
 * value there is not finite, or a σ there is not a positive finite number.
 */
RegionStatistics regionStatistics(std::span<const double> x, std::span<const double> y, double x1, double x2,
                                  std::span<const double> sigma = {});
