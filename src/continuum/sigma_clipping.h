#pragma once

#include "continuum/curve_least_squares.h"
#include "continuum/sample_points.h"

#include <vector>

/** @brief How points are rejected: limits in sigma (0: no rejection on that side), passes, grow radius in X.
 */
struct ClippingSettings {
    Extended lowReject = 2;
    Extended highReject = 0;
    int iterations = 10;
    Extended grow = 1;
};

/** @brief A fit after rejection: the curve, which points were rejected, and the rms of the points used. */
struct ClippedFit {
    FittedCurve curve;
    std::vector<bool> rejected;
    int used = 0;
    int rejectedCount = 0;
    Extended rms = 0;
};

/**
 * @brief Fits the curve to the points, then rejects and refits: each pass computes sigma, the rms of
 * the residuals of the points still used, and rejects, in X order, every used point whose residual is
 * below -low*sigma or above +high*sigma together with its neighbours (X in order) that lie within `grow` of
 * its X. The curve is fitted again after a pass that rejected something; passes stop after `iterations`, at a
 * pass that rejects nothing, and when fewer than 5 points are used. ContinuumError when a pass leaves no
 * point, or fewer points than terms.
 */
ClippedFit fitWithClipping(const CurveShape& shape, const FitPoints& points,
                           const ClippingSettings& settings);
