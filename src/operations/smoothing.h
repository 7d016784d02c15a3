#pragma once

#include "operations/operation_result.h"
#include "platform/extended.h"

#include <span>
#include <vector>

/**
 * @brief Width of a Gaussian kernel at a point: its standard deviation is `constant` + `perPosition` × the
 * point's position (pixels or X), so that a fixed resolving power R gives σ = x / (R · 2√(2 ln 2)).
 */
struct GaussianWidth {
    Extended constant = 0;
    Extended perPosition = 0;
};

/**
 * @brief Mean of the `width` (odd) points centred on each point. Near an end the window shrinks
 * symmetrically to the points there are, so the first and last points stay as they are. σ² of the mean
 * is Σ σ_j² / m² (the kernel weights squared). `sigma` is empty or as long as `y`.
 */
OperationResult boxcarSmooth(std::span<const Extended> y, std::span<const Extended> sigma, int width);

/**
 * @brief Median of the `width` (odd) points centred on each point, the window shrinking at the ends as
 * the boxcar's. σ is the large-sample value for Gaussian noise, √(π/(2m)) × the rms σ of the window's m
 * points (σ itself when m = 1).
 */
OperationResult medianSmooth(std::span<const Extended> y, std::span<const Extended> sigma, int width);

/**
 * @brief Gaussian-weighted mean. With `x` empty the positions are the pixel indices and the kernel reaches
 * round(4σ) pixels (as scipy's gaussian_filter1d); with `x` (increasing) it weighs by distance in X and
 * reaches 4σ. Near an end the reach shrinks symmetrically. σ² = Σ k_j² σ_j² with the normalised weights.
 */
OperationResult gaussianSmooth(std::span<const Extended> x, std::span<const Extended> y,
                               std::span<const Extended> sigma, GaussianWidth width);
