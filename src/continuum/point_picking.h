#pragma once

#include "core/app_context.h"

#include <string>

/** @brief A mouse button released over the plot (or over `Label9`) at pixel (x, y): picks a point. */
void MouseD(App& app, int x, int y);

/** @brief "1 continuum point", "3 continuum points": how the status bar counts picked points. */
std::string pickedPointsText(int count);
