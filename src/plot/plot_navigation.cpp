#include "plot/plot_navigation.h"

#include "core/plot_axis.h"
#include "platform/number_conversions.h"
#include "plot/axis_settings.h"
#include "plot/axis_zoom.h"
#include "plot/draw_plot.h"
#include "plot/frame_mapping.h"
#include "plot/pixel_mapping.h"
#include "plot/plot_controls.h"
#include "plot/plot_tool.h"
#include "plot/status_bar.h"
#include "table/axis_ranging.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

namespace {

constexpr int SmallestZoomBox = 3;

/** An axis with the "OK" handlers of its three edit boxes. */
struct AxisWithOk {
    PlotAxis axis;
    void (*startOk)(App&);
    void (*stepOk)(App&);
    void (*stepsOk)(App&);
};

AxisWithOk xAxisWithOk(App& app)
{
    return {xAxis(app), Button3Click, Button2Click, Button4Click};
}

AxisWithOk yAxisWithOk(App& app)
{
    return {yAxis(app), Button6Click, Button9Click, Button7Click};
}

/** Pixels from the origin to the last tick drawn: positive for X (right) and for Y (up). */
Extended drawnPixels(const FrameAxis& axis, bool isX)
{
    return isX ? static_cast<Extended>(axis.endPixel) - OriginColumn
               : OriginRow - static_cast<Extended>(axis.endPixel);
}

/** Value per pixel along the axis as drawn. */
Extended valuePerPixel(const FrameAxis& axis, bool isX)
{
    return (axis.end - axis.start) / drawnPixels(axis, isX);
}

/** Why the plot on display cannot be zoomed or panned, or nothing when it can. */
std::optional<std::string> whyNotNavigable(App& app)
{
    if (app.state.PointCount < 1)
        return "Nothing to zoom: no spectrum on display";
    if (app.state.PointCount < 2)
        return "Nothing to zoom: one point on display";
    if (!mapsPixels(frameOnDisplay(app)))
        return "Nothing to zoom: the axes have no span";
    return std::nullopt;
}

/** Types the proposal into the axis's edit boxes and presses their "OK" buttons; an empty step text
 * leaves step and number of steps as they are. */
void typeAxis(App& app, const AxisWithOk& target, const AxisProposal& proposal)
{
    target.axis.startEdit.text = proposal.startText;
    target.startOk(app);
    if (proposal.stepText.empty())
        return;
    target.axis.stepEdit.text = proposal.stepText;
    target.stepOk(app);
    target.axis.stepsEdit.text = IntToStr(proposal.steps);
    target.stepsOk(app);
}

// The status bar is a new display: its numbers are written with '.' whatever the designed separator.
std::string axisSummary(const char* name, const PlotAxis& axis)
{
    const char separator = '.';
    return std::string(name) + " " + FloatToStr(axis.start, separator) + " to " +
           FloatToStr(axis.start + axis.step * axis.steps, separator) + " step " +
           FloatToStr(axis.step, separator);
}

void sayAxes(App& app)
{
    showStatus(app, axisSummary("X", xAxis(app)) + ", " + axisSummary("Y", yAxis(app)));
}

/** Applies the proposals that are given (a problem of either leaves both axes alone), draws again and
 * says what the axes are now. */
void applyAxes(App& app, const std::optional<AxisProposal>& x, const std::optional<AxisProposal>& y)
{
    for (const auto* proposal : {&x, &y}) {
        if (*proposal && !(*proposal)->ok()) {
            showStatus(app, (*proposal)->problem);
            return;
        }
    }
    if (x)
        typeAxis(app, xAxisWithOk(app), *x);
    if (y)
        typeAxis(app, yAxisWithOk(app), *y);
    DrawPlot(app);
    sayAxes(app);
}

/** The axis panned by `shift` (a value), or nothing when it does not move. */
std::optional<AxisProposal> panned(const FrameAxis& axis, Extended shift)
{
    if (shift == 0)
        return std::nullopt;
    return pannedAxis(axis.start, axis.step, axis.steps, shift);
}

/** The extremes of the finite points of the curves on display. */
struct DataExtent {
    bool found = false;
    Extended xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;

    void add(std::span<const Extended> xs, std::span<const Extended> ys)
    {
        const std::size_t count = std::min(xs.size(), ys.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (!std::isfinite(xs[i]) || !std::isfinite(ys[i]))
                continue;
            if (!found) {
                xLow = xHigh = xs[i];
                yLow = yHigh = ys[i];
                found = true;
                continue;
            }
            xLow = std::min(xLow, xs[i]);
            xHigh = std::max(xHigh, xs[i]);
            yLow = std::min(yLow, ys[i]);
            yHigh = std::max(yHigh, ys[i]);
        }
    }
};

/** The curves the plot draws: the spectrum, and the result and the second plot when they are shown. */
DataExtent extentOnDisplay(const App& app)
{
    const PlotInputs inputs = plotInputs(app);
    DataExtent extent;
    extent.add(inputs.spectrumX, inputs.spectrumY);
    if (inputs.resultCurve)
        extent.add(inputs.resultX, inputs.resultY);
    if (inputs.secondCurve)
        extent.add(inputs.secondX, inputs.secondY);
    return extent;
}

/** The nice axis over [low, high]; a single value gets room around it (a tenth of it, or 1 about zero). */
AxisProposal fittedAxis(Extended low, Extended high)
{
    const Extended margin = low == high ? std::max<Extended>(std::fabs(low) / 10, 1) : 0;
    return niceAxisCovering(low - margin, high + margin);
}

} // namespace

void PlotWheel(App& app, int x, int y, int steps, bool onYAxis)
{
    if (const auto why = whyNotNavigable(app))
        return showStatus(app, *why);
    if (steps == 0)
        return;
    // Zoom and pan act on the picture on display, whatever the axis settings are now.
    const PlotFrame frame = frameOnDisplay(app);
    // The value under the cursor stays under it.
    if (onYAxis) {
        const FrameAxis& axis = frame.y;
        const Extended cursor = OriginRow - static_cast<Extended>(y);
        applyAxes(
            app, std::nullopt,
            zoomedAxisAtCursor(axis.start, axis.end, cursor, drawnPixels(axis, false), YAxisLength, steps));
    } else {
        const FrameAxis& axis = frame.x;
        const Extended cursor = static_cast<Extended>(x) - OriginColumn;
        applyAxes(
            app,
            zoomedAxisAtCursor(axis.start, axis.end, cursor, drawnPixels(axis, true), XAxisLength, steps),
            std::nullopt);
    }
}

void PlotZoomBox(App& app, int x1, int y1, int x2, int y2)
{
    if (const auto why = whyNotNavigable(app))
        return showStatus(app, *why);
    if (std::abs(std::int64_t{x2} - x1) < SmallestZoomBox ||
        std::abs(std::int64_t{y2} - y1) < SmallestZoomBox)
        return showStatus(app, "Zoom box too small: drag a rectangle over the plot");
    const PlotFrame frame = frameOnDisplay(app);
    const FrameAxis& xs = frame.x;
    const FrameAxis& ys = frame.y;
    const Extended xa = columnToValue(x1, xs.start, xs.end, xs.endPixel);
    const Extended xb = columnToValue(x2, xs.start, xs.end, xs.endPixel);
    const Extended ya = rowToValue(y1, ys.start, ys.end, ys.endPixel);
    const Extended yb = rowToValue(y2, ys.start, ys.end, ys.endPixel);
    applyAxes(app, niceAxisCovering(std::min(xa, xb), std::max(xa, xb)),
              niceAxisCovering(std::min(ya, yb), std::max(ya, yb)));
}

void PlotDragPan(App& app, int dx, int dy)
{
    if (const auto why = whyNotNavigable(app))
        return showStatus(app, *why);
    // The value under the mouse follows it: the axes move against the drag (rows grow downwards).
    const PlotFrame frame = frameOnDisplay(app);
    const FrameAxis& xs = frame.x;
    const FrameAxis& ys = frame.y;
    const auto x = panned(xs, -static_cast<Extended>(dx) * valuePerPixel(xs, true));
    const auto y = panned(ys, static_cast<Extended>(dy) * valuePerPixel(ys, false));
    if (x || y)
        applyAxes(app, x, y);
}

void PlotStepPan(App& app, int xSteps, int ySteps)
{
    if (const auto why = whyNotNavigable(app))
        return showStatus(app, *why);
    const PlotFrame frame = frameOnDisplay(app);
    const FrameAxis& xs = frame.x;
    const FrameAxis& ys = frame.y;
    const auto x = panned(xs, xSteps * xs.step);
    const auto y = panned(ys, ySteps * ys.step);
    if (x || y)
        applyAxes(app, x, y);
}

void FitToData1Click(App& app)
{
    if (app.state.PointCount < 1)
        return showStatus(app, "Nothing to fit: no spectrum on display");
    const DataExtent extent = extentOnDisplay(app);
    if (!extent.found)
        return showStatus(app, "Nothing to fit: no finite point on display");
    applyAxes(app, fittedAxis(extent.xLow, extent.xHigh), fittedAxis(extent.yLow, extent.yHigh));
}

void ShowResult1Click(App& app)
{
    app.controls.CheckBox11.checked = true;
    // A table too long to read has said so; an empty one is said here.
    if (!preplotAndOfferStore(app))
        return;
    if (app.state.PointCount < 1)
        return showStatus(app, "No result to show: the left table holds no points");
    FitToData1Click(app);
}

void PlotShowRange(App& app, Extended x1, Extended x2, std::optional<std::pair<Extended, Extended>> y)
{
    if (const auto why = whyNotNavigable(app))
        return showStatus(app, *why);
    const Extended xLow = std::min(x1, x2);
    const Extended xHigh = std::max(x1, x2);
    if (y)
        return applyAxes(app, niceAxisCovering(xLow, xHigh),
                         niceAxisCovering(std::min(y->first, y->second), std::max(y->first, y->second)));
    // The spectrum's points within the range decide the Y axis.
    const PlotInputs inputs = plotInputs(app);
    DataExtent extent;
    const std::size_t count = std::min(inputs.spectrumX.size(), inputs.spectrumY.size());
    for (std::size_t i = 0; i < count; ++i)
        if (inputs.spectrumX[i] >= xLow && inputs.spectrumX[i] <= xHigh)
            extent.add(inputs.spectrumX.subspan(i, 1), inputs.spectrumY.subspan(i, 1));
    if (!extent.found)
        return showStatus(app, "Nothing to show: no point of the spectrum lies in that range");
    applyAxes(app, niceAxisCovering(xLow, xHigh), fittedAxis(extent.yLow, extent.yHigh));
}

void ZoomBox1Click(App& app)
{
    const bool on = !app.controls[ZoomBox1].checked;
    turnPlotTool(app, ZoomBox1.name, on);
    showStatus(app, on ? "Zoom box on: drag a rectangle to zoom" : "Zoom box off: a click picks a point");
}

void ZoomReset1Click(App& app)
{
    // Axes without span are what a reset mends, so only the points are asked for.
    if (app.state.PointCount < 2)
        return showStatus(app, *whyNotNavigable(app));
    RangeAxes(app);
    DrawPlot(app);
    sayAxes(app);
}
