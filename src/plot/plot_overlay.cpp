/*
 * Keeps the registered overlay layers in the App's PlotOverlays part and replays them over the
 * plot. The window gets every layer, while exports get only the flagged layers, drawn on top of a
 * copy of the picture's own operations. Layers draw through the helpers here, which map values to
 * picture pixels with the frame on display. These helpers drop anything outside the axes' box, and
 * they add nothing at all while the frame maps no values.
 */
#include "plot/plot_overlay.h"

#include "plot/curve_segment.h"
#include "plot/frame_mapping.h"

#include <algorithm>

void addPlotOverlays(App& app, std::span<const PlotOverlay> layers)
{
    std::vector<PlotOverlay>& registered = app.part<PlotOverlays>().layers;
    // Appends after earlier registrations, so layers draw in registration order; registering the
    // same layer twice draws it twice.
    registered.insert(registered.end(), layers.begin(), layers.end());
}

namespace {

// The frame is taken once per call, so every layer of one drawing maps with the same frame;
// exportsOnly skips the layers whose inExports is false.
void drawLayers(const App& app, bool exportsOnly, Drawing& into)
{
    // Each layer asks of the frame what it needs: ticks on the X axis map through a plot whose Y axis
    // spans nothing, marks at (x, y) do not (the helpers below say so).
    const PlotFrame frame = frameOnDisplay(app);
    for (const PlotOverlay& layer : app.part<PlotOverlays>().layers)
        if (layer.inExports || !exportsOnly)
            layer.draw(app, frame, into);
}

} // namespace

Drawing plotOverlayDrawing(const App& app)
{
    Drawing drawing;
    drawLayers(app, false, drawing);
    return drawing;
}

Drawing drawingWithExportedOverlay(const App& app)
{
    // The appends below go to this local Drawing, so the exported layers land after the picture's
    // operations and the picture keeps what the commands drew.
    Drawing drawing = app.controls.Image1.picture.drawing();
    drawLayers(app, true, drawing);
    return drawing;
}

namespace {

void addSegment(Drawing& into, PlotPoint a, PlotPoint b, const PlotBox& box, Colour colour)
{
    // Clipping runs on plot coordinates before pixelOf converts them, so a segment crossing the
    // box keeps its inside part, cut at the box's edge.
    const auto inside = clipToBox(a, b, box);
    if (!inside)
        return;
    const Pixel from = pixelOf(inside->first);
    const Pixel to = pixelOf(inside->second);
    into.push_back(DrawLine{from.x, from.y, to.x, to.y, colour});
}

} // namespace

void addClippedLine(Drawing& into, const PlotFrame& frame, Extended x0, Extended y0, Extended x1, Extended y1,
                    Colour colour)
{
    // While the frame maps no pixels (an axis spanning nothing), the line is dropped instead of
    // mapped.
    if (mapsPixels(frame))
        addSegment(into, mapToPlot(frame, x0, y0), mapToPlot(frame, x1, y1), axesBox(frame), colour);
}

void addClippedCurve(Drawing& into, const PlotFrame& frame, std::span<const Extended> xs,
                     std::span<const Extended> ys, Colour colour)
{
    // Only pairs up to the shorter span are used, and count is 0 when the frame maps nothing, so
    // the loop then draws nothing; three points give two segments, each clipped on its own.
    const std::size_t count = mapsPixels(frame) ? std::min(xs.size(), ys.size()) : 0;
    const PlotBox box = axesBox(frame);
    for (std::size_t i = 1; i < count; ++i)
        addSegment(into, mapToPlot(frame, xs[i - 1], ys[i - 1]), mapToPlot(frame, xs[i], ys[i]), box, colour);
}

std::optional<Pixel> pixelInsideAxes(const PlotFrame& frame, Extended x, Extended y)
{
    if (!mapsPixels(frame))
        return std::nullopt;
    const PlotPoint p = mapToPlot(frame, x, y);
    const PlotBox box = axesBox(frame);
    // The test is inclusive, so a point exactly on an axis is kept; written as a negation, it also
    // rejects a NaN coordinate.
    if (!(p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom))
        return std::nullopt;
    return pixelOf(p);
}

void addUprightCross(Drawing& into, Pixel centre, int arm, Colour colour)
{
    into.push_back(DrawLine{centre.x, centre.y - arm, centre.x, centre.y + arm, colour});
    into.push_back(DrawLine{centre.x - arm, centre.y, centre.x + arm, centre.y, colour});
}

void addDiagonalCross(Drawing& into, Pixel centre, int arm, Colour colour)
{
    // The +1 carries each diagonal one pixel past its arm: arm 3 at (10, 10) gives (7, 7)-(14, 14)
    // and (7, 13)-(14, 6).
    into.push_back(DrawLine{centre.x - arm, centre.y - arm, centre.x + arm + 1, centre.y + arm + 1, colour});
    into.push_back(DrawLine{centre.x - arm, centre.y + arm, centre.x + arm + 1, centre.y - arm - 1, colour});
}
