/*
 * Adds the blue outline of the zoom box being dragged to the overlay drawing as four lines, from
 * the press point to the pointer.
 */
#include "plot/gesture_overlay.h"

#include "platform/colour.h"

#include <algorithm>

void drawDraggedBox(const App& app, const PlotFrame& /*frame*/, Drawing& into)
{
    const std::optional<PlotGesture>& gesture = app.part<GestureInProgress>().gesture;
    // A middle-button drag pans instead, so no box is drawn for it.
    if (!gesture || gesture->button == MouseButton::Middle)
        return;
    const PlotTool* tool = activePlotTool(app);
    if (tool == nullptr || !tool->dragsBox)
        return;
    // Sorting the corners gives the same box whichever way the drag goes.
    const int left = std::min(gesture->pressX, gesture->x);
    const int right = std::max(gesture->pressX, gesture->x);
    const int top = std::min(gesture->pressY, gesture->y);
    const int bottom = std::max(gesture->pressY, gesture->y);
    // Each side leaves out its end pixel, which the next side starts on.
    into.push_back(DrawLine{left, top, right, top, colours::Blue});
    into.push_back(DrawLine{right, top, right, bottom, colours::Blue});
    into.push_back(DrawLine{right, bottom, left, bottom, colours::Blue});
    into.push_back(DrawLine{left, bottom, left, top, colours::Blue});
}
