#pragma once

#include "platform/colour.h"
#include "platform/picture.h"
#include "platform/plot_frame.h"

#include <cstdint>
#include <span>
#include <vector>

/** @brief The colour of the ±1σ band: silver, the lightest grey of the standard 16 colours, so that a
 * 16-colour background shows it as it is and the black curve stands out on it. */
inline constexpr Colour ErrorBandColour = 0xC0C0C0;

/** @brief One column of a band: the rows `top` to `bottom`, both included. */
struct BandColumn {
    std::int32_t column;
    std::int32_t top;
    std::int32_t bottom;
    bool operator==(const BandColumn&) const = default;
};

/**
 * @brief The ±1σ band of a curve as columns 0 to `width` - 1 of the picture: each point covers its own
 * column (the curve's pixel column) from the row of y + σ to that of y - σ, and each pair of
 * neighbouring points the columns between theirs, with both rows interpolated linearly; a column
 * covered several times spans them all. A point whose σ is not a number of 0 or more breaks the band.
 * Rows are held to -1 .. `height`, enough to draw to the edges. `frame` must have span.
 */
std::vector<BandColumn> errorBandColumns(const PlotFrame& frame, std::span<const Extended> x,
                                         std::span<const Extended> y, std::span<const Extended> sigma,
                                         int width, int height);

/** @brief Draws the band as one line a column in `ErrorBandColour`; the pen colour is left at it. */
void drawErrorBand(Picture& picture, std::span<const BandColumn> band);
