#pragma once

#include "continuum/sample_points.h"
#include "continuum/sigma_clipping.h"

#include <span>
#include <string_view>

/** @brief Everything that decides a continuum curve, as the "Continuum" panel sets it. */
struct ContinuumSettings {
    CurveFunction function = CurveFunction::Spline3;
    int order = 1;
    ClippingSettings clipping;
    int average = 1;
};

/** @brief The points a continuum was fitted to and the fit after rejection. */
struct ContinuumCurve {
    FitPoints points;
    ClippedFit fit;
};

/** @brief "legendre", "chebyshev", "spline3" or "spline1". */
std::string_view curveFunctionName(CurveFunction function);

/**
 * @brief The continuum of a spectrum: the sample (regions, or the whole spectrum when there are none),
 * combined in groups as `average` says, fitted with rejection. Polynomials take X mapped over the X
 * range of the fitting points; splines cut the X range of the whole spectrum into `order` pieces, so
 * the curve is defined wherever the spectrum is. With `sigma` (one for each point) the fit is weighted
 * least squares with weights 1/σ² (`combineSamples`); the rejection is the same. ContinuumError for
 * settings out of range, a value that is not a number, a bad sample region, more terms than fitting
 * points, and a rejection that leaves too few points.
 */
ContinuumCurve fitContinuum(std::span<const Extended> x, std::span<const Extended> y,
                            std::span<const SampleRegion> regions, const ContinuumSettings& settings,
                            std::span<const Extended> sigma = {});
