/*
 * Fits a curve to weighted points and then repeatedly drops points whose residuals stray too far
 * from it, refitting after each round. All helpers share one rejection mask, which only ever gains
 * entries. usedIndices turns the mask into point indices, residuals and rmsOf measure sigma over
 * those points, and rejectDeviants marks deviants and their close neighbours. fitUsed refits on
 * what remains. fitWithClipping makes one fit first, then alternates passes and refits, and
 * reports counts and rms for the final mask.
 */
#include "continuum/sigma_clipping.h"

#include "continuum/continuum_error.h"

#include <cmath>
#include <numeric>

namespace {

// Fewer used points than this give no sigma worth rejecting by.
constexpr int FewestPointsForSigma = 5;

std::vector<int> usedIndices(const std::vector<bool>& rejected)
{
    std::vector<int> used;
    used.reserve(rejected.size());
    for (std::size_t i = 0; i < rejected.size(); ++i)
        if (!rejected[i])
            used.push_back(static_cast<int>(i));
    return used;
}

std::vector<Extended> residuals(const FittedCurve& curve, const FitPoints& points)
{
    std::vector<Extended> result(points.x.size());
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = points.y[i] - curve.valueAt(points.x[i]);
    return result;
}

// Callers only ever pass a non-empty list: fitUsed throws before the list can become empty, and
// rejectDeviants returns before calling this with fewer than five points.
Extended rmsOf(const std::vector<Extended>& residual, const std::vector<int>& used)
{
    Extended sum = 0;
    for (const int i : used)
        sum += residual[i] * residual[i];
    return std::sqrt(sum / static_cast<Extended>(used.size()));
}

// Rejects point i and the used points within `grow` of its X, looking outward while X stays that close.
int rejectWithGrowth(const FitPoints& points, std::vector<bool>& rejected, std::size_t i, Extended grow)
{
    int newly = 0;
    const auto rejectIfClose = [&](std::size_t j) {
        if (std::fabs(points.x[j] - points.x[i]) > grow)
            return false;
        if (!rejected[j]) {
            rejected[j] = true;
            ++newly;
        }
        return true;
    };
    rejectIfClose(i);
    // Walks down from i and stops at the first point farther than grow; `j-- > 0` tests before
    // decrementing, so j never wraps. With X = 1, 2, 3, 5, grow 1 and i at X = 3, it marks 3 and 2
    // (distance 1 is not above grow) and stops at 1. The upward walk stops at 5.
    for (std::size_t j = i; j-- > 0 && rejectIfClose(j);) {
    }
    for (std::size_t j = i + 1; j < points.x.size() && rejectIfClose(j); ++j) {
    }
    return newly;
}

// One rejection pass; the number of points it rejected.
int rejectDeviants(const FittedCurve& curve, const FitPoints& points, const ClippingSettings& settings,
                   std::vector<bool>& rejected)
{
    const std::vector<int> used = usedIndices(rejected);
    if (static_cast<int>(used.size()) < FewestPointsForSigma)
        return 0;
    const std::vector<Extended> residual = residuals(curve, points);
    const Extended sigma = rmsOf(residual, used);
    // Sigma comes from the curve fitted before this pass. A limit of 0 is switched off by the `>
    // 0` tests below, not by this cut, which would otherwise sit at zero sigma.
    const Extended lowCut = -settings.lowReject * sigma;
    const Extended highCut = settings.highReject * sigma;
    // Every point used at the start of the pass is judged, also one already grown over in this pass.
    int newly = 0;
    for (const int i : used) {
        const bool low = settings.lowReject > 0 && residual[i] < lowCut;
        const bool high = settings.highReject > 0 && residual[i] > highCut;
        if (low || high)
            newly += rejectWithGrowth(points, rejected, static_cast<std::size_t>(i), settings.grow);
    }
    return newly;
}

FittedCurve fitUsed(const CurveShape& shape, const FitPoints& points, const std::vector<bool>& rejected)
{
    const std::vector<int> used = usedIndices(rejected);
    const int terms = termCount(shape.function, shape.order);
    if (used.empty())
        throw ContinuumError("Continuum: all points were rejected");
    if (static_cast<int>(used.size()) < terms)
        throw ContinuumError("Continuum: " + std::to_string(used.size()) + " points left for " +
                             std::to_string(terms) + " terms after rejection");
    return fitCurve(shape, points.x, points.y, points.weight, used);
}

} // namespace

ClippedFit fitWithClipping(const CurveShape& shape, const FitPoints& points, const ClippingSettings& settings)
{
    ClippedFit fit;
    fit.rejected.assign(points.x.size(), false);
    fit.curve = fitUsed(shape, points, fit.rejected);
    if (settings.lowReject > 0 || settings.highReject > 0) {
        // With both limits 0, or with iterations at 0 or below, no pass runs and the first fit is
        // returned.
        for (int pass = 0; pass < settings.iterations; ++pass) {
            if (rejectDeviants(fit.curve, points, settings, fit.rejected) == 0)
                break;
            // Refitting after every pass that rejected something keeps the returned curve fitted
            // to the final mask, even when the loop ends on the iterations limit.
            fit.curve = fitUsed(shape, points, fit.rejected);
        }
    }
    const std::vector<int> used = usedIndices(fit.rejected);
    fit.used = static_cast<int>(used.size());
    fit.rejectedCount = static_cast<int>(points.x.size()) - fit.used;
    fit.rms = rmsOf(residuals(fit.curve, points), used);
    return fit;
}
