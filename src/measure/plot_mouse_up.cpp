/*
 * Sends a plot mouse release to measure marking or to continuum point picking.
 */
#include "measure/plot_mouse_up.h"

#include "continuum/point_picking.h"
#include "measure/measure_commands.h"

void Image1MouseUp(App& app, int x, int y)
{
    if (app.controls.MeasureLine1.checked)
        MeasureMark(app, x, y);
    else
        MouseD(app, x, y);
}
