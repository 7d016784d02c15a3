#pragma once

#include "core/app_context.h"

enum class PlotButton { Left, Right, Middle };

/**
 * @brief The one place that decides what a mouse button released over the plot does, the button
 * having been pressed at (pressX, pressY) and released at (x, y). With the zoom box on, the drag
 * zooms (a click does nothing); a middle-button drag pans; otherwise the release picks the point at
 * (x, y), whatever the button, as it always has.
 */
void PlotMouseRelease(App& app, int pressX, int pressY, int x, int y, PlotButton button);
