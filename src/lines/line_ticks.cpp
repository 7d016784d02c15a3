/*
 * Turns line-list entries into tick columns on the plot's X axis at a given redshift and draws
 * them with their names. lineTicks maps each line with the same column mapping as the curves and
 * drops lines that fall outside the axes. appendLineTicks relies on the ticks being sorted left to
 * right, as lineTicks returns them, because each label row only remembers where its last label
 * ends.
 */
#include "lines/line_ticks.h"

#include "platform/default_font.h"
#include "plot/pixel_mapping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr int LabelRows = 3;

Colour colourOfKind(const std::string& kind)
{
    if (kind == "absorption")
        return colours::Red;
    if (kind == "sky" || kind == "telluric")
        return colours::Green;
    return colours::Blue;
}

} // namespace

std::vector<LineTick> lineTicks(std::span<const SpectralLine> lines, double z,
                                const std::optional<AxisFrame>& axis, WavelengthMedium medium,
                                const FrameAxis& xAxis)
{
    std::vector<LineTick> ticks;
    // An axis with no span of values or no width in pixels gives no ticks.
    if (xAxis.end == xAxis.start || xAxis.endPixel == OriginColumn)
        return ticks;
    // endPixel may lie on either side of OriginColumn, so the bounds are ordered before the test.
    const std::int32_t left = std::min<std::int32_t>(OriginColumn, xAxis.endPixel);
    const std::int32_t right = std::max<std::int32_t>(OriginColumn, xAxis.endPixel);
    for (const SpectralLine& line : lines) {
        // For example, a rest wavelength of 6563 at z = 0.1 is observed at 6563 × 1.1 = 7219.3.
        const double observed = restWavelengthIn(line, medium) * (1 + z);
        const double value = axis ? axisValueOf(observed, medium, *axis) : observed;
        const Extended column = mapToColumn(value, xAxis.start, xAxis.end, xAxis.endPixel);
        // A non-finite column is dropped before it is rounded to a pixel.
        if (!std::isfinite(static_cast<double>(column)) || column < left || column > right)
            continue;
        ticks.push_back({static_cast<std::int32_t>(std::lround(static_cast<double>(column))), line});
    }
    // Labels are placed from left to right; an axis that runs backwards (a frequency) lists them the other
    // way.
    std::stable_sort(ticks.begin(), ticks.end(),
                     [](const LineTick& a, const LineTick& b) { return a.column < b.column; });
    return ticks;
}

void appendLineTicks(Drawing& drawing, std::span<const LineTick> ticks, std::int32_t topRow)
{
    // Each entry is the first pixel where the next label on that row may start; the minimum makes
    // every row free for the first tick.
    std::array<std::int64_t, LabelRows> freeFrom{};
    freeFrom.fill(std::numeric_limits<std::int64_t>::min());
    for (const LineTick& tick : ticks) {
        drawing.push_back(DrawLine{tick.column, topRow, tick.column, topRow + LineTickLength,
                                   colourOfKind(tick.line.kind)});
        // The label starts two pixels right of its tick.
        const std::int64_t left = std::int64_t{tick.column} + 2;
        const std::int64_t width = static_cast<std::int64_t>(tick.line.name.size()) * default_font::CellWidth;
        for (int row = 0; row < LabelRows; ++row) {
            // With a cell width of 6, a six-letter name at tick column 100 spans from 102 and
            // frees its row from 102 + 36 + 6 = 144; a tick at 105 then tries the next row, and
            // when all three rows are taken, its label is left out while its tick stays drawn.
            if (left < freeFrom[static_cast<std::size_t>(row)])
                continue;
            drawing.push_back(DrawText{static_cast<std::int32_t>(left),
                                       topRow + LineTickLength + 1 + row * default_font::CellHeight,
                                       tick.line.name, false, colours::White});
            // One blank cell is kept between neighbouring labels on a row.
            freeFrom[static_cast<std::size_t>(row)] = left + width + default_font::CellWidth;
            break;
        }
    }
}
