#pragma once

#include "continuum/sample_points.h"
#include "core/app_context.h"

#include <vector>

/**
 * @brief Marks each rejected fitting point on the plot just drawn with a red diagonal cross of
 * five pixels a side, mapped with the axis ends the plot recorded. Nothing when the axes have no span.
 */
void markRejectedPoints(App& app, const FitPoints& points, const std::vector<bool>& rejected);
