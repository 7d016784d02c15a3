#pragma once

#include "core/app_context.h"

#include <string>

/** @brief A mouse button released over the plot (or over `Label9`) at pixel (x, y): picks a point. */
void MouseD(App& app, int x, int y);

/** @brief A continuum point picked at values (x, y), as a click there would pick it: a cross where the
 * plot on display shows the values, then `keepPickedPoint`. */
void pickAtValue(App& app, Extended x, Extended y);

/** @brief Whether another point may be picked; "NO MORE POINTS." when not. */
bool roomForAnotherPick(App& app);

/** @brief Adds the point to the picked ones and shows it and the count. */
void keepPickedPoint(App& app, Extended pickedX, Extended pickedY);

/** @brief "1 continuum point", "3 continuum points": how the status bar counts picked points. */
std::string pickedPointsText(int count);
