/*
 * Turns a finished mouse gesture over the plot into a pan or a tool's release.
 */
#include "plot/plot_release.h"

#include "plot/plot_navigation.h"

void releaseOnPlot(App& app, const PlotGesture& gesture)
{
    const bool middle = gesture.button == MouseButton::Middle;
    // Tested before any tool, so a middle drag pans even while a box tool is on; a press at (100,
    // 50) released at (130, 40) pans by (30, -10).
    if (middle && gesture.moved())
        return PlotDragPan(app, gesture.x - gesture.pressX, gesture.y - gesture.pressY);
    const PlotTool* tool = activePlotTool(app);
    if (tool != nullptr && tool->dragsBox && middle)
        tool = defaultPlotTool(app);
    // With no tool registered, the release does nothing.
    if (tool != nullptr)
        tool->release(app, gesture);
}
