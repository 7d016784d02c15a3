#pragma once

#include "platform/extended.h"

#include <vector>

/** @brief A smoothed or combined spectrum: one value per input point, and σ when the input had σ. */
struct OperationResult {
    std::vector<Extended> y;
    /** @brief Empty when the input had no σ. */
    std::vector<Extended> sigma;
};
