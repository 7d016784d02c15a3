#pragma once

#include "lines/line_list.h"
#include "platform/plot_drawing.h"
#include "platform/plot_frame.h"
#include "units/spectral_axis.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

/** @brief A line's tick over the plot: its column and its line. */
struct LineTick {
    std::int32_t column;
    SpectralLine line;
};

/**
 * @brief The ticks of the lines that fall on the X axis at redshift z: λ = λrest (1 + z) in `medium`,
 * shown in `axis` (none: X is taken to be in Angstrom), mapped to the column as the curves are. None on
 * an axis without span.
 */
std::vector<LineTick> lineTicks(std::span<const SpectralLine> lines, double z,
                                const std::optional<AxisFrame>& axis, WavelengthMedium medium,
                                const FrameAxis& xAxis);

/** @brief How long a tick is, down from the top of the axes (the row of the last Y tick). */
inline constexpr int LineTickLength = 14;

/**
 * @brief Appends the ticks to a drawing: a vertical line down from the top of the axes (`topRow`), blue for
 * emission, red for absorption, green for sky and telluric lines, and the line's name beside it, on the
 * first of three rows of labels where it does not overlap the one before (left out when none is free).
 */
void appendLineTicks(Drawing& drawing, std::span<const LineTick> ticks, std::int32_t topRow);
