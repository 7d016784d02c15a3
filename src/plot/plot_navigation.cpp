#include "plot/plot_navigation.h"

#include "platform/number_conversions.h"
#include "plot/axis_settings.h"
#include "plot/axis_zoom.h"
#include "plot/draw_plot.h"
#include "plot/pixel_mapping.h"
#include "table/axis_ranging.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr int SmallestZoomBox = 3;

/** The edit boxes and "OK" handlers of one axis. */
struct AxisEdits {
    Control& start;
    Control& step;
    Control& steps;
    void (*startOk)(App&);
    void (*stepOk)(App&);
    void (*stepsOk)(App&);
};

AxisEdits xEdits(App& app)
{
    Controls& c = app.controls;
    return {c.Edit2, c.Edit5, c.Edit3, Button3Click, Button2Click, Button4Click};
}

AxisEdits yEdits(App& app)
{
    Controls& c = app.controls;
    return {c.Edit6, c.Edit9, c.Edit7, Button6Click, Button9Click, Button7Click};
}

void say(App& app, std::string text)
{
    app.controls.StatusBar1.text = std::move(text);
}

/** Why the plot on display cannot be zoomed or panned, or nothing when it can. */
std::optional<std::string> whyNotNavigable(const AppState& s)
{
    if (s.PointCount < 1)
        return "Nothing to zoom: no spectrum on display";
    if (s.PointCount < 2)
        return "Nothing to zoom: one point on display";
    if (s.XAxisEndPixel == OriginColumn || s.YAxisEndPixel == OriginRow || s.XAxisEnd == s.XStart ||
        s.YAxisEnd == s.YStart)
        return "Nothing to zoom: the axes have no span";
    return std::nullopt;
}

/** Types the proposal into the axis's edit boxes and presses their "OK" buttons; an empty step text
 * leaves step and number of steps as they are. */
void typeAxis(App& app, const AxisEdits& edits, const AxisProposal& proposal)
{
    edits.start.text = proposal.startText;
    edits.startOk(app);
    if (proposal.stepText.empty())
        return;
    edits.step.text = proposal.stepText;
    edits.stepOk(app);
    edits.steps.text = IntToStr(proposal.steps);
    edits.stepsOk(app);
}

std::string axisSummary(App& app, const char* name, Extended start, Extended step, std::int32_t steps)
{
    const char separator = app.DecimalSeparator;
    return std::string(name) + " " + FloatToStr(start, separator) + " to " +
           FloatToStr(start + step * steps, separator) + " step " + FloatToStr(step, separator);
}

/** Applies the proposals that are given (a problem of either leaves both axes alone), draws again and
 * says what the axes are now. */
void applyAxes(App& app, const std::optional<AxisProposal>& x, const std::optional<AxisProposal>& y)
{
    for (const auto* proposal : {&x, &y}) {
        if (*proposal && !(*proposal)->ok()) {
            say(app, (*proposal)->problem);
            return;
        }
    }
    if (x)
        typeAxis(app, xEdits(app), *x);
    if (y)
        typeAxis(app, yEdits(app), *y);
    DrawPlot(app);
    const AppState& s = app.state;
    say(app, axisSummary(app, "X", s.XStart, s.XStep, s.XSteps) + ", " +
                 axisSummary(app, "Y", s.YStart, s.YStep, s.YSteps));
}

Extended columnFraction(const AppState& s, int x)
{
    return static_cast<Extended>(std::int64_t{x} - OriginColumn) / (s.XAxisEndPixel - OriginColumn);
}

Extended rowFraction(const AppState& s, int y)
{
    return static_cast<Extended>(std::int64_t{OriginRow} - y) / (OriginRow - s.YAxisEndPixel);
}

} // namespace

void PlotWheel(App& app, int x, int y, int steps, bool yAxis)
{
    if (const auto why = whyNotNavigable(app.state))
        return say(app, *why);
    if (steps == 0)
        return;
    const AppState& s = app.state;
    if (yAxis)
        applyAxes(app, std::nullopt, zoomedAxis(s.YStart, s.YAxisEnd, rowFraction(s, y), steps));
    else
        applyAxes(app, zoomedAxis(s.XStart, s.XAxisEnd, columnFraction(s, x), steps), std::nullopt);
}

void PlotZoomBox(App& app, int x1, int y1, int x2, int y2)
{
    if (const auto why = whyNotNavigable(app.state))
        return say(app, *why);
    if (std::abs(std::int64_t{x2} - x1) < SmallestZoomBox ||
        std::abs(std::int64_t{y2} - y1) < SmallestZoomBox)
        return say(app, "Zoom box too small: drag a rectangle over the plot");
    const AppState& s = app.state;
    const Extended xa = columnToValue(x1, s.XStart, s.XAxisEnd, s.XAxisEndPixel);
    const Extended xb = columnToValue(x2, s.XStart, s.XAxisEnd, s.XAxisEndPixel);
    const Extended ya = rowToValue(y1, s.YStart, s.YAxisEnd, s.YAxisEndPixel);
    const Extended yb = rowToValue(y2, s.YStart, s.YAxisEnd, s.YAxisEndPixel);
    applyAxes(app, niceAxisCovering(std::min(xa, xb), std::max(xa, xb)),
              niceAxisCovering(std::min(ya, yb), std::max(ya, yb)));
}

void PlotDragPan(App& app, int dx, int dy)
{
    if (const auto why = whyNotNavigable(app.state))
        return say(app, *why);
    if (dx == 0 && dy == 0)
        return;
    const AppState& s = app.state;
    // The value under the mouse follows it: the axes move against the drag.
    const Extended xShift =
        -static_cast<Extended>(dx) * (s.XAxisEnd - s.XStart) / (s.XAxisEndPixel - OriginColumn);
    const Extended yShift =
        static_cast<Extended>(dy) * (s.YAxisEnd - s.YStart) / (OriginRow - s.YAxisEndPixel);
    applyAxes(app, dx == 0 ? std::nullopt : std::optional(pannedAxis(s.XStart, s.XStep, s.XSteps, xShift)),
              dy == 0 ? std::nullopt : std::optional(pannedAxis(s.YStart, s.YStep, s.YSteps, yShift)));
}

void PlotStepPan(App& app, int xSteps, int ySteps)
{
    if (const auto why = whyNotNavigable(app.state))
        return say(app, *why);
    const AppState& s = app.state;
    applyAxes(app,
              xSteps == 0 ? std::nullopt
                          : std::optional(pannedAxis(s.XStart, s.XStep, s.XSteps, xSteps * s.XStep)),
              ySteps == 0 ? std::nullopt
                          : std::optional(pannedAxis(s.YStart, s.YStep, s.YSteps, ySteps * s.YStep)));
}

void ZoomBox1Click(App& app)
{
    Control& box = app.controls.ZoomBox1;
    box.checked = !box.checked;
    say(app, box.checked ? "Zoom box on: drag a rectangle to zoom" : "Zoom box off: a click picks a point");
}

void ZoomReset1Click(App& app)
{
    // Axes without span are what a reset mends, so only the points are asked for.
    if (app.state.PointCount < 2)
        return say(app, *whyNotNavigable(app.state));
    RangeAxes(app);
    DrawPlot(app);
    const AppState& s = app.state;
    say(app, axisSummary(app, "X", s.XStart, s.XStep, s.XSteps) + ", " +
                 axisSummary(app, "Y", s.YStart, s.YStep, s.YSteps));
}
