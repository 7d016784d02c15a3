/*
 * Turns a plot pixel back into data values by inverting each axis mapping with a checked division,
 * then rounds both values to single precision; the state overload first builds the frame from the
 * current axis settings.
 */
#include "continuum/picked_point.h"

#include "continuum/checked_arithmetic.h"
#include "platform/number_conversions.h"
#include "plot/frame_mapping.h"
#include "plot/pixel_mapping.h"

PickedPoint pickedPoint(const PlotFrame& frame, int x, int y)
{
    // The inverse of the plot's mapping, with its floating-point faults reported.
    const FrameAxis& fx = frame.x;
    const FrameAxis& fy = frame.y;
    const Extended xValue = checkedResult(columnToValue(x, fx.start, fx.end, fx.endPixel, checkedQuotient));
    const Extended yValue = checkedResult(rowToValue(y, fy.start, fy.end, fy.endPixel, checkedQuotient));
    // The rounding's result is checked too, like the divisions.
    return {checkedResult(roundToSingle(xValue)), checkedResult(roundToSingle(yValue))};
}

PickedPoint pickedPoint(const AppState& s, int x, int y)
{
    return pickedPoint(frameOfState(s), x, y);
}
