#pragma once

#include "core/app_context.h"
#include "platform/plot_drawing.h"

#include <vector>

/** @brief A room's marks over the plot: operations appended to `overlay`, in the picture's pixels. */
using OverlayPainter = void (*)(const App& app, Drawing& overlay);

/**
 * @brief What the rooms draw over the plot as a view (`app.part<PlotOverlays>()`): never into the
 * picture's raster, which stays the designed one, but over it in the window and in the PNG and SVG
 * exports.
 */
struct PlotOverlays {
    std::vector<OverlayPainter> painters;
};

/** @brief Adds a room's painter (at its set-up). */
void addPlotOverlay(App& app, OverlayPainter painter);

/** @brief Every room's marks over the plot as it is now; empty when there are none. */
Drawing plotOverlay(const App& app);

/** @brief The picture's drawing with the overlay after it: what the exports replay. */
Drawing drawingWithOverlay(const App& app);
