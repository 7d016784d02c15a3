/*
 * Binds the X and Y axis references to their state fields, length constants and controls, so code
 * that works on one axis serves both.
 */
#include "core/plot_axis.h"

PlotAxis xAxis(App& app)
{
    AppState& s = app.state;
    Controls& c = app.controls;
    return {s.XStart,    s.XStep, s.XSteps, s.XPixelsPerStep, s.XAxisEndPixel, s.XAxisEnd,
            XAxisLength, c.Edit2, c.Edit5,  c.Edit3,          c.Label11,       c.StaticText6};
}

PlotAxis yAxis(App& app)
{
    AppState& s = app.state;
    Controls& c = app.controls;
    return {s.YStart,    s.YStep, s.YSteps, s.YPixelsPerStep, s.YAxisEndPixel, s.YAxisEnd,
            YAxisLength, c.Edit6, c.Edit9,  c.Edit7,          c.Label12,       c.StaticText7};
}
