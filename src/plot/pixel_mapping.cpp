/*
 * Maps values to extended-precision pixel coordinates along each axis and back, and turns mapped
 * coordinates into 32-bit pixels. The row mapping is reversed because rows grow downwards from the
 * origin row.
 */
#include "plot/pixel_mapping.h"

#include <cmath>

Extended mapToColumn(Extended x, Extended xStart, Extended xAxisEnd, std::int32_t xAxisEndPixel)
{
    // With xAxisEndPixel 450, 400 pixels span xStart to xAxisEnd, and the middle value lands on
    // column 250.
    const Extended pixels = static_cast<Extended>(xAxisEndPixel) - OriginColumn;
    return ((x - xStart) / (xAxisEnd - xStart)) * pixels + OriginColumn;
}

Extended mapToRow(Extended y, Extended yStart, Extended yAxisEnd, std::int32_t yAxisEndPixel)
{
    // Rows count down: with yAxisEndPixel 80, the value yAxisEnd maps to row 480 - 400 = 80.
    const Extended pixels = OriginRow - static_cast<Extended>(yAxisEndPixel);
    return OriginRow - ((y - yStart) / (yAxisEnd - yStart)) * pixels;
}

namespace {

/** The difference of two pixel coordinates as an extended value (formed without int overflow). */
Extended pixelDifference(std::int64_t a, std::int64_t b)
{
    // Subtracting in 64 bits keeps the difference exact even for extreme int arguments.
    return static_cast<Extended>(a - b);
}

} // namespace

Extended columnToValue(int x, Extended xStart, Extended xAxisEnd, std::int32_t xAxisEndPixel,
                       Quotient quotient)
{
    const Extended product = pixelDifference(x, OriginColumn) * (xAxisEnd - xStart);
    return xStart + quotient(product, pixelDifference(xAxisEndPixel, OriginColumn));
}

Extended rowToValue(int y, Extended yStart, Extended yAxisEnd, std::int32_t yAxisEndPixel, Quotient quotient)
{
    const Extended product = pixelDifference(y, OriginRow) * (yAxisEnd - yStart);
    // The minus undoes the row reversal: a row above the origin has a negative offset but a larger
    // value.
    return yStart - quotient(product, pixelDifference(OriginRow, yAxisEndPixel));
}

Extended boundedCoordinate(Extended v)
{
    if (std::isnan(v) || v > PixelLimit)
        return PixelLimit;
    if (v < -PixelLimit)
        return -PixelLimit;
    return v;
}

std::int32_t pixelCoordinate(Extended v)
{
    // The conversion truncates toward zero; the bound keeps it inside the 32-bit range.
    return static_cast<std::int32_t>(boundedCoordinate(v));
}

Pixel pixelOf(PlotPoint point)
{
    return {pixelCoordinate(point.x), pixelCoordinate(point.y)};
}
