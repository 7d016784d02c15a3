/*
 * Routes one mouse release over the plot to a zoom box, a drag pan or a point pick.
 */
#include "app/plot_mouse.h"

#include "measure/plot_mouse_up.h"
#include "plot/plot_navigation.h"

void PlotMouseRelease(App& app, int pressX, int pressY, int x, int y, PlotButton button)
{
    const bool moved = pressX != x || pressY != y;
    // With the zoom box on, left and right releases go to the zoom even when the pointer did not
    // move. A middle click that did not move falls through to picking.
    if (app.controls.ZoomBox1.checked && button != PlotButton::Middle)
        PlotZoomBox(app, pressX, pressY, x, y);
    else if (button == PlotButton::Middle && moved)
        PlotDragPan(app, x - pressX, y - pressY);
    else
        Image1MouseUp(app, x, y);
}
