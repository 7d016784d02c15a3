#pragma once

#include "core/app_context.h"
#include "units/units_session.h"

#include <optional>

/** @brief The frame the spectrum is shown in: the axis in the Units boxes (or the file's) and the shown
 * medium, with its flux unit; none for a spectrum without a known unit. */
struct ShownUnits {
    AxisFrame axis;
    std::optional<FluxUnit> flux;
};

/** @brief The axis frame the table shows now: the native frame with the conversions applied, none while
 * the table is no import's or its unit is unknown. */
std::optional<AxisFrame> shownAxis(const App& app);
