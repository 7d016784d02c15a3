/*
 * Builds the ±1σ band of a curve as one row range for each picture column, then draws it. Each
 * point's y + σ and y - σ are mapped through the frame, and rows are interpolated over the columns
 * between neighbouring points. Each column keeps the lowest top and the highest bottom it was
 * given.
 */
#include "plot/error_band.h"

#include "plot/frame_mapping.h"
#include "plot/pixel_mapping.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

/** Where a point's band stands: its column and the rows of y + σ (upper) and y - σ (lower). */
struct BandEdge {
    std::int32_t column;
    Extended upper;
    Extended lower;
};

std::optional<BandEdge> edgeOf(const PlotFrame& frame, Extended x, Extended y, Extended sigma)
{
    // The negated test also turns away a NaN σ.
    if (!(sigma >= 0) || !std::isfinite(sigma))
        return std::nullopt;
    const PlotPoint high = mapToPlot(frame, x, y + sigma);
    const PlotPoint low = mapToPlot(frame, x, y - sigma);
    if (!std::isfinite(high.x) || !std::isfinite(high.y) || !std::isfinite(low.y))
        return std::nullopt;
    // Rows grow downwards, so the smaller mapped row is the upper edge.
    return BandEdge{pixelCoordinate(high.x), std::min(high.y, low.y), std::max(high.y, low.y)};
}

} // namespace

std::vector<BandColumn> errorBandColumns(const PlotFrame& frame, std::span<const Extended> x,
                                         std::span<const Extended> y, std::span<const Extended> sigma,
                                         int width, int height)
{
    const auto columns = static_cast<std::size_t>(std::max(width, 0));
    // Empty columns hold top +infinity and bottom -infinity, so the first cover sets both, and top
    // <= bottom later picks out only the covered columns.
    std::vector<Extended> top(columns, std::numeric_limits<Extended>::infinity());
    std::vector<Extended> bottom(columns, -std::numeric_limits<Extended>::infinity());
    const auto cover = [&](std::int64_t column, Extended upper, Extended lower) {
        if (column < 0 || column >= width)
            return;
        const auto c = static_cast<std::size_t>(column);
        top[c] = std::min(top[c], upper);
        bottom[c] = std::max(bottom[c], lower);
    };

    const std::size_t count = std::min({x.size(), y.size(), sigma.size()});
    std::optional<BandEdge> previous;
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<BandEdge> edge = edgeOf(frame, x[i], y[i], sigma[i]);
        if (edge) {
            cover(edge->column, edge->upper, edge->lower);
            if (previous && previous->column != edge->column) {
                const std::int64_t a = previous->column;
                const std::int64_t b = edge->column;
                // Only the columns inside the picture are visited, however far apart the points are.
                const std::int64_t from = std::max<std::int64_t>(std::min(a, b) + 1, 0);
                const std::int64_t to = std::min<std::int64_t>(std::max(a, b) - 1, width - 1);
                for (std::int64_t c = from; c <= to; ++c) {
                    // With columns 10 and 14, column 12 gets t = 0.5, halfway between the two
                    // points' rows.
                    const Extended t = static_cast<Extended>(c - a) / static_cast<Extended>(b - a);
                    cover(c, previous->upper + t * (edge->upper - previous->upper),
                          previous->lower + t * (edge->lower - previous->lower));
                }
            }
        }
        // An empty edge is stored too, so no interpolation crosses a broken point.
        previous = edge;
    }

    std::vector<BandColumn> band;
    const auto row = [height](Extended v) {
        // Clamping before the cast keeps the int32 conversion in range, while a row off the
        // picture still reaches its edge.
        return static_cast<std::int32_t>(std::clamp<Extended>(v, -1, static_cast<Extended>(height)));
    };
    for (std::size_t c = 0; c < columns; ++c)
        if (top[c] <= bottom[c])
            band.push_back({static_cast<std::int32_t>(c), row(top[c]), row(bottom[c])});
    return band;
}

void drawErrorBand(Picture& picture, std::span<const BandColumn> band)
{
    picture.setPenColour(ErrorBandColour);
    for (const BandColumn& column : band) {
        picture.moveTo(column.column, column.top);
        // The line goes to bottom + 1 because a line leaves out its end pixel, and the bottom row
        // is part of the band.
        picture.lineTo(column.column, column.bottom + 1);
    }
}
