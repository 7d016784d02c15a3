#include "continuum/picked_point.h"

#include "continuum/checked_arithmetic.h"
#include "platform/number_conversions.h"
#include "plot/pixel_mapping.h"

#include <cstdint>

namespace {

/** The difference of two pixel coordinates as an extended value (formed without int overflow). */
Extended pixelDifference(int a, int b)
{
    return static_cast<Extended>(static_cast<std::int64_t>(a) - b);
}

} // namespace

PickedPoint pickedPoint(const AppState& s, int x, int y)
{
    // Product first, then the pixel span, then the start value.
    const Extended xProduct = pixelDifference(x, OriginColumn) * (s.XAxisEnd - s.XStart);
    const Extended xValue =
        checkedResult(s.XStart + checkedQuotient(xProduct, pixelDifference(s.XAxisEndPixel, OriginColumn)));
    const Extended yProduct = pixelDifference(y, OriginRow) * (s.YAxisEnd - s.YStart);
    const Extended yValue =
        checkedResult(s.YStart - checkedQuotient(yProduct, pixelDifference(OriginRow, s.YAxisEndPixel)));
    return {checkedResult(roundToSingle(xValue)), checkedResult(roundToSingle(yValue))};
}
