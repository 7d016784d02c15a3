#pragma once

#include "plot/plot_overlay.h"
#include "plot/plot_tool.h"

#include <optional>

/** @brief The drag over the plot while a mouse button is held (its press and where the pointer is now);
 * none otherwise. The window keeps it (app.part) so that the overlay shows the box being dragged. */
struct GestureInProgress {
    std::optional<PlotGesture> gesture;
};

/** @brief The overlay layer of the zoom box being dragged: its outline from the press to the pointer
 * while a box-dragging tool is on and the drag is not a middle-button pan. */
void drawDraggedBox(const App& app, const PlotFrame& frame, Drawing& into);
