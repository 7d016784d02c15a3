#pragma once

#include "core/app_context.h"
#include "platform/app_error.h"
#include "platform/extended.h"

#include <optional>
#include <span>
#include <vector>

/** @brief Wavelengths divided by 1 + z, in order, up to the first that cannot be. */
struct ShiftedWavelengths {
    std::vector<Extended> x;
    /** @brief The fault that stopped the division at wavelength `x.size()`; none when all are shifted. */
    std::optional<MathError> fault;
};

/**
 * @brief Divides every wavelength of `x` by 1 + `z`, the sum formed in extended precision from the
 * single-precision 1 and `z` (a single-precision value widened). A zero divisor or a quotient that is
 * not finite stops it there with the fault.
 */
ShiftedWavelengths shiftWavelengths(std::span<const Extended> x, Extended z);

/** @brief "Red shift": divides every wavelength by 1 + z; σ of the spectrum, if any, goes with its intensity.
 */
void Button23Click(App& app);
