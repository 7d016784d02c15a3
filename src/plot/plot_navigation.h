#pragma once

#include "core/app_context.h"

#include <optional>
#include <utility>

// Zoom and pan of the plot. Every one of them is nothing but new axis settings: the edit boxes get
// the texts a user could type, their "OK" handlers store them, and the plot is drawn again as
// "plot" draws it. The status bar says what happened or why nothing did.

/** @brief Mouse wheel over the plot at pixel (x, y): zooms X about the cursor (Y with `yAxis`),
 * `steps` notches, positive zooming in. */
void PlotWheel(App& app, int x, int y, int steps, bool onYAxis);

/** @brief A zoom box dragged from (x1, y1) to (x2, y2): both axes become the box. A box under three
 * pixels either way does nothing. */
void PlotZoomBox(App& app, int x1, int y1, int x2, int y2);

/** @brief The plot dragged by (dx, dy) pixels: the values follow the mouse. */
void PlotDragPan(App& app, int dx, int dy);

/** @brief Pans by whole steps of each axis (the arrow keys): positive shows higher values. */
void PlotStepPan(App& app, int xSteps, int ySteps);

/** @brief `FitToData1` (key A): both axes ranged to the curves on display, negative values included,
 * with steps of 1, 2 or 5 x 10^k starting on a multiple of the step. */
void FitToData1Click(App& app);

/** @brief `ShowResult1`: the left table's result on its own fitted axes, as "PLOT THIS DATA" ticked,
 * "Preplot", `FitToData1Click` and "plot" show it. */
void ShowResult1Click(App& app);

/** @brief The axes set to show X from x1 to x2 and Y over `y`, each the nice axis covering the range;
 * without `y`, Y covers the spectrum's points in the X range. */
void PlotShowRange(App& app, Extended x1, Extended x2, std::optional<std::pair<Extended, Extended>> y);

/** @brief `ZoomBox1` clicked (tool bar, Plot menu) or key Z: turns the zoom box on or off. */
void ZoomBox1Click(App& app);

/** @brief `ZoomReset1` (key Home): back to the axes "Preplot" proposes for the spectrum read last. */
void ZoomReset1Click(App& app);
