#pragma once

#include "core/app_context.h"

#include <string_view>

/** @brief How many times its size a PNG export is: 2 or 3 for a name ending in "@2x.png" or
 * "@3x.png" (any case), the size of the picture otherwise. */
int exportScaleOf(std::string_view path);

/** @brief "Save plot as PNG...": the picture as "Save" has it, lossless, or replayed at 2x or 3x. */
void PlotExportPng1Click(App& app);

/** @brief "Save plot as SVG...": the drawing replayed as vector graphics. */
void PlotExportSvg1Click(App& app);
