#include "plot/axis_zoom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

namespace {

// Wheel notches scale the span by this factor (zoom in) or its inverse (zoom out).
constexpr Extended WheelFactor = 0.8L;
// About this many steps on a zoomed axis, so that the labels do not crowd.
constexpr Extended TargetSteps = 10;
// Nice-step rounding tolerates this part of a step, so a value already on a multiple stays there.
constexpr Extended StepTolerance = 1e-9L;
// The finest decade a step may have: its text stays short enough to type.
constexpr int FinestExponent = -60;

AxisProposal problem(std::string text)
{
    AxisProposal proposal;
    proposal.problem = std::move(text);
    return proposal;
}

Extended powerOfTen(int exponent)
{
    return std::pow(10.0L, static_cast<Extended>(exponent));
}

AxisProposal beyondLargestValue(const std::string& act)
{
    return problem("Cannot " + act + " further: the axis would pass 1E15");
}

/**
 * `axis` started at `wanted` rounded to whole 10^exponent, so that the start stays short to type. A
 * problem (`act` says what was tried) when the axis would pass LargestAxisValue, the exponent is below
 * `finest`, or the start has too many digits.
 */
AxisProposal startedAt(AxisProposal axis, Extended wanted, int exponent, int finest, const std::string& act)
{
    if (std::isfinite(wanted) && std::fabs(wanted) + axis.step * axis.steps > LargestAxisValue)
        return beyondLargestValue(act);
    if (exponent < finest)
        return problem("Cannot " + act + ": the step is below 1E-60");
    const Extended quantum = powerOfTen(exponent);
    const Extended digits = std::round(wanted / quantum);
    if (!std::isfinite(digits) || std::fabs(digits) > 9e18L)
        return problem("Cannot " + act + ": the start has too many digits for its step");
    axis.start = digits * quantum;
    axis.startText = decimalText(static_cast<std::int64_t>(digits), exponent);
    return axis;
}

} // namespace

std::string decimalText(std::int64_t digits, int exponent)
{
    const bool negative = digits < 0;
    std::string magnitude =
        std::to_string(negative ? -static_cast<std::uint64_t>(digits) : static_cast<std::uint64_t>(digits));
    if (exponent >= 0) {
        if (magnitude != "0")
            magnitude.append(static_cast<std::size_t>(exponent), '0');
    } else {
        const std::size_t places = static_cast<std::size_t>(-exponent);
        if (magnitude.size() <= places)
            magnitude = std::string(places + 1 - magnitude.size(), '0') + magnitude;
        const std::size_t point = magnitude.size() - places;
        magnitude = magnitude.substr(0, point) + '.' + magnitude.substr(point);
        // Trailing zeros of the fraction say nothing.
        while (magnitude.back() == '0')
            magnitude.pop_back();
        if (magnitude.back() == '.')
            magnitude.pop_back();
    }
    return (negative && magnitude != "0" ? "-" : "") + magnitude;
}

AxisProposal niceAxisCovering(Extended low, Extended high)
{
    if (!std::isfinite(low) || !std::isfinite(high) || !(high > low))
        return problem("Nothing to zoom: the axis has no span");
    const Extended magnitude = std::max(std::fabs(low), std::fabs(high));
    if (magnitude > LargestAxisValue)
        return problem("Cannot zoom out further: the axis would pass 1E15");
    const Extended span = high - low;
    if (span < SmallestRelativeSpan * magnitude)
        return problem("Cannot zoom in further: the span would be below 1E-12 of the values");

    const Extended rough = span / TargetSteps;
    int exponent = static_cast<int>(std::floor(std::log10(rough)));
    if (exponent < FinestExponent)
        return problem("Cannot zoom in further: the step would be below 1E-60");
    int mantissa = 10;
    for (const int candidate : std::array{1, 2, 5}) {
        if (candidate * powerOfTen(exponent) >= rough * (1 - StepTolerance)) {
            mantissa = candidate;
            break;
        }
    }
    if (mantissa == 10) {
        mantissa = 1;
        ++exponent;
    }

    AxisProposal proposal;
    proposal.step = mantissa * powerOfTen(exponent);
    const Extended first = std::floor(low / proposal.step + StepTolerance);
    proposal.start = first * proposal.step;
    proposal.steps = std::max<std::int32_t>(
        1, static_cast<std::int32_t>(std::ceil((high - proposal.start) / proposal.step - StepTolerance)));
    proposal.startText = decimalText(static_cast<std::int64_t>(first) * mantissa, exponent);
    proposal.stepText = decimalText(mantissa, exponent);
    return proposal;
}

AxisProposal zoomedAxis(Extended start, Extended end, Extended fraction, int wheelSteps)
{
    const Extended span = end - start;
    if (!std::isfinite(span) || !(span > 0))
        return problem("Nothing to zoom: the axis does not rise from its start");
    if (wheelSteps == 0)
        return problem("Nothing to zoom: no wheel steps");
    fraction = std::clamp<Extended>(fraction, 0, 1);
    const Extended about = start + fraction * span;
    const bool zoomIn = wheelSteps > 0;
    // A few tries are always enough: each compounds the factor, and the outward rounding of the
    // nice axis is at most two steps of a tenth of the span.
    for (int repeat = 1; repeat <= 8; ++repeat) {
        const Extended factor = std::pow(WheelFactor, static_cast<Extended>(wheelSteps) * repeat);
        const Extended newSpan = span * factor;
        // Checked before the range is formed: a span below the values' precision would vanish in it.
        if (newSpan < SmallestRelativeSpan * std::fabs(about))
            return problem("Cannot zoom in further: the span would be below 1E-12 of the values");
        const Extended low = about - fraction * newSpan;
        AxisProposal proposal = niceAxisCovering(low, low + newSpan);
        if (!proposal.ok())
            return proposal;
        const Extended shownSpan = proposal.end() - proposal.start;
        if (zoomIn ? shownSpan < span : shownSpan > span)
            return proposal;
    }
    return problem(zoomIn ? "Cannot zoom in further" : "Cannot zoom out further");
}

AxisProposal zoomedAxisAtCursor(Extended start, Extended end, Extended cursorPixels, Extended drawnPixels,
                                int axisLength, int wheelSteps)
{
    if (!(drawnPixels > 0) || axisLength < 1)
        return problem("Nothing to zoom: the axis has no pixels");
    const Extended cursor = std::clamp<Extended>(cursorPixels, 0, drawnPixels);
    const Extended fraction = cursor / drawnPixels;
    AxisProposal proposal = zoomedAxis(start, end, fraction, wheelSteps);
    if (!proposal.ok())
        return proposal;
    const Extended about = start + fraction * (end - start);
    // The axis is drawn over whole pixels per step, so the new pixel span is what the steps divide.
    const Extended newDrawn = static_cast<Extended>(proposal.steps) * (axisLength / proposal.steps);
    const Extended shown = proposal.end() - proposal.start;
    const Extended wanted = about - cursor / newDrawn * shown;
    const int exponent = static_cast<int>(std::floor(std::log10(proposal.step))) - 2;
    // The nice axis has checked its step's decade.
    return startedAt(std::move(proposal), wanted, exponent, std::numeric_limits<int>::min(), "zoom");
}

AxisProposal pannedAxis(Extended start, Extended step, std::int32_t steps, Extended shift)
{
    if (!std::isfinite(step) || !(step > 0) || steps < 1)
        return problem("Cannot pan: the axis does not rise from its start");
    const Extended moved = start + shift;
    if (!std::isfinite(moved))
        return beyondLargestValue("pan");
    AxisProposal proposal;
    proposal.step = step;
    proposal.steps = steps;
    const int exponent = static_cast<int>(std::floor(std::log10(step))) - 1;
    return startedAt(std::move(proposal), moved, exponent, FinestExponent, "pan");
}
