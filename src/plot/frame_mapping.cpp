/*
 * Builds the plot frame from the state or from the picture on display, checks whether it can map,
 * and maps values to pixels through it.
 */
#include "plot/frame_mapping.h"

PlotFrame frameOfState(const AppState& s)
{
    return {{s.XStart, s.XStep, s.XSteps, s.XPixelsPerStep, s.XAxisEndPixel, s.XAxisEnd},
            {s.YStart, s.YStep, s.YSteps, s.YPixelsPerStep, s.YAxisEndPixel, s.YAxisEnd}};
}

PlotFrame frameOnDisplay(const App& app)
{
    const std::optional<PlotFrame>& drawn = app.controls.Image1.picture.frame();
    return drawn ? *drawn : frameOfState(app.state);
}

bool hasSpan(const PlotFrame& frame)
{
    return frame.x.end != frame.x.start && frame.y.end != frame.y.start;
}

bool mapsPixels(const PlotFrame& frame)
{
    // An axis whose last tick lies on the origin pixel has no pixel span, so no pixel could be
    // turned back into a value.
    return hasSpan(frame) && frame.x.endPixel != OriginColumn && frame.y.endPixel != OriginRow;
}

PlotPoint mapToPlot(const PlotFrame& frame, Extended x, Extended y)
{
    return {mapToColumn(x, frame.x.start, frame.x.end, frame.x.endPixel),
            mapToRow(y, frame.y.start, frame.y.end, frame.y.endPixel)};
}
