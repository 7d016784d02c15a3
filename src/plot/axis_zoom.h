#pragma once

#include "platform/extended.h"

#include <cstdint>
#include <string>

/**
 * @brief New settings of one axis as the user would type them in its three edit boxes (start value,
 * step, number of steps), with the values they stand for. When the axis cannot be set, `problem` says
 * why and the rest is empty.
 */
struct AxisProposal {
    std::string startText;
    std::string stepText;
    std::int32_t steps = 0;
    Extended start = 0;
    Extended step = 0;
    std::string problem;

    bool ok() const { return problem.empty(); }
    Extended end() const { return start + step * steps; }
};

/** @brief Values whose span is below this part of their size have no short number text. */
inline constexpr Extended SmallestRelativeSpan = 1e-12L;
/** @brief The largest value an axis may reach by zooming out or panning. */
inline constexpr Extended LargestAxisValue = 1e15L;

/**
 * @brief The decimal text of digits x 10^exponent ("6563.5" for 65635 and -1, "2000" for 2 and 3),
 * exact and with a point, as a user types it.
 */
std::string decimalText(std::int64_t digits, int exponent);

/**
 * @brief The axis with a step of 1, 2 or 5 x 10^k, at most about ten steps, and a start on a
 * multiple of the step, that covers [low, high]. A problem when the range is empty or not finite,
 * narrower than `SmallestRelativeSpan` of its values, or reaching beyond `LargestAxisValue`.
 */
AxisProposal niceAxisCovering(Extended low, Extended high);

/**
 * @brief The wheel zoom of an axis shown from `start` (origin) to `end` (last tick): `wheelSteps`
 * notches (positive zooms in, each by a factor 0.8 of the span) about the value at `fraction` of the
 * way from start to end, then `niceAxisCovering`. Because the nice axis may round outward, a zoom that
 * would not change the span compounds the factor until it does (or gives up with a problem).
 */
AxisProposal zoomedAxis(Extended start, Extended end, Extended fraction, int wheelSteps);

/**
 * @brief The wheel zoom that keeps the value under the cursor at its pixel: `zoomedAxis`'s step and
 * number of steps, with the start moved so that the value at `cursorPixels` from the origin (of
 * `drawnPixels` to the last tick) lies at the same pixel once the `axisLength` pixels are divided into
 * the new steps. The start is rounded to a hundredth of the step, less than a pixel.
 */
AxisProposal zoomedAxisAtCursor(Extended start, Extended end, Extended cursorPixels, Extended drawnPixels,
                                int axisLength, int wheelSteps);

/**
 * @brief The axis moved by `shift` (a value): step and steps stay, the start is rounded to a tenth
 * of the step's decade so that it stays short. A problem when the step is not a rising finite value
 * or the start would pass `LargestAxisValue`.
 */
AxisProposal pannedAxis(Extended start, Extended step, std::int32_t steps, Extended shift);
