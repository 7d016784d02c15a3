#include "continuum/picked_point.h"

#include "continuum/checked_arithmetic.h"
#include "platform/number_conversions.h"
#include "plot/pixel_mapping.h"

PickedPoint pickedPoint(const AppState& s, int x, int y)
{
    // The inverse of the plot's mapping, with its floating-point faults reported.
    const Extended xValue =
        checkedResult(columnToValue(x, s.XStart, s.XAxisEnd, s.XAxisEndPixel, checkedQuotient));
    const Extended yValue =
        checkedResult(rowToValue(y, s.YStart, s.YAxisEnd, s.YAxisEndPixel, checkedQuotient));
    return {checkedResult(roundToSingle(xValue)), checkedResult(roundToSingle(yValue))};
}
