/*
 * Checks the settings and the spectrum, then fits a continuum. The sample regions select runs of
 * spectrum points, these are combined into fitting points, and the clipped least-squares fit runs
 * over a curve shape whose X interval depends on the kind of curve. Every refusal is a
 * ContinuumError whose text is shown as it stands. Settings are checked before the data, so bad
 * settings are reported even when there is no spectrum.
 */
#include "continuum/curve_continuum.h"

#include "continuum/continuum_error.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

void checkSettings(const ContinuumSettings& settings)
{
    if (settings.order < 1)
        throw ContinuumError("Continuum: the order must be at least 1");
    const ClippingSettings& clipping = settings.clipping;
    // Each test is written as !(v >= 0) so that NaN, which fails every comparison, is refused as
    // well.
    if (!(clipping.lowReject >= 0) || !(clipping.highReject >= 0))
        throw ContinuumError("Continuum: the rejection limits must be 0 or more sigma");
    if (clipping.iterations < 0)
        throw ContinuumError("Continuum: the number of iterations must be 0 or more");
    if (!(clipping.grow >= 0))
        throw ContinuumError("Continuum: the grow radius must be 0 or more");
}

void checkData(std::span<const Extended> x, std::span<const Extended> y)
{
    if (x.empty())
        throw ContinuumError("Continuum: there is no spectrum to fit");
    for (std::size_t i = 0; i < x.size(); ++i)
        if (!std::isfinite(x[i]) || !std::isfinite(y[i]))
            throw ContinuumError("Continuum: point " + std::to_string(i + 1) +
                                 " of the spectrum is not a number");
}

std::pair<Extended, Extended> rangeOf(std::span<const Extended> values)
{
    // This is only reached with non-empty spans, because checkData refuses an empty x and the
    // terms check leaves at least one fitting point.
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return {*low, *high};
}

} // namespace

std::string_view curveFunctionName(CurveFunction function)
{
    switch (function) {
    case CurveFunction::Legendre:
        return "legendre";
    case CurveFunction::Chebyshev:
        return "chebyshev";
    case CurveFunction::Spline3:
        return "spline3";
    case CurveFunction::Spline1:
        return "spline1";
    }
    return "";
}

ContinuumCurve fitContinuum(std::span<const Extended> x, std::span<const Extended> y,
                            std::span<const SampleRegion> regions, const ContinuumSettings& settings,
                            std::span<const Extended> sigma)
{
    checkSettings(settings);
    checkData(x, y);
    ContinuumCurve result;
    const std::vector<IndexRun> runs = sampleRuns(x, regions);
    result.points = combineSamples(x, y, runs, settings.average, sigma);

    const int terms = termCount(settings.function, settings.order);
    const auto fitPoints = static_cast<int>(result.points.x.size());
    // For example, spline3 of order 5 has 8 terms, so a sample combined down to 7 points is
    // refused.
    if (terms > fitPoints)
        throw ContinuumError("Continuum: " + std::to_string(terms) +
                             " terms need at least as many points, the sample has " +
                             std::to_string(fitPoints));

    const bool spline =
        settings.function == CurveFunction::Spline3 || settings.function == CurveFunction::Spline1;
    // A spline's pieces span the whole spectrum's X range, while a polynomial's interval spans
    // only the fitting points.
    const auto [xmin, xmax] = spline ? rangeOf(x) : rangeOf(result.points.x);
    const CurveShape shape{settings.function, settings.order, xmin, xmax};
    result.fit = fitWithClipping(shape, result.points, settings.clipping);
    return result;
}
