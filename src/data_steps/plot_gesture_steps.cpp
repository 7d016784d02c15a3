/*
 * Turns a recorded plot gesture into a step in data units. readPlotGesture runs before the gesture
 * and saves what the gesture could change: the pick count, the first mark, or the axis frame. It
 * returns an AfterGesture closure that compares that saved state with the state after the gesture.
 * The closure returns nothing when no step should be written (a first mark), the gesture itself
 * when it did nothing usable, or a PickStep, MarkStep or ViewStep. An empty AfterGesture means the
 * gesture is not read at all.
 */
#include "data_steps/plot_gesture_steps.h"

#include "continuum/picked_point.h"
#include "data_steps/data_step_actions.h"
#include "measure/measure_controls.h"
#include "measure/measure_session.h"
#include "platform/app_error.h"
#include "plot/frame_mapping.h"
#include "plot/plot_tool.h"

namespace {

using AfterGesture = PlotStepReading::AfterGesture;

// The value a measure tool reads at pixel (x, y): the picture on display's.
std::optional<double> clickedX(const App& app, int x, int y)
{
    // The X is read with the frame shown before the click, which is the frame the tool itself maps
    // the click through.
    const PlotFrame frame = frameOnDisplay(app);
    if (!mapsPixels(frame))
        return std::nullopt;
    try {
        return static_cast<double>(pickedPoint(frame, x, y).x);
    } catch (const AppError&) {
        return std::nullopt;
    }
}

AfterGesture readPick(App& app, ScriptStep gesture)
{
    // The new point, if one is picked, lands at index `before`.
    const int before = app.state.PickCount;
    return [before, gesture](App& a) -> std::optional<ScriptStep> {
        const AppState& s = a.state;
        // Exactly one new point counts as a pick. Anything else, such as a refused click, is
        // written as the gesture.
        if (s.PickCount != before + 1)
            return gesture;
        // A point picked off the spectrum stays a pixel: in data units it would be refused.
        const auto x = static_cast<double>(s.PickX[before]);
        const std::optional<SpectrumCoverage> range = spectrumCoverage(a);
        if (!range || !range->covers(x))
            return gesture;
        return PickStep{x, static_cast<double>(s.PickY[before])};
    };
}

/** A tool of two marks: the first mark as it was before the click (nothing before the first), and whether
 * one is held after it. */
template <class FirstBefore, class HeldAfter>
AfterGesture readMarks(App& app, ScriptStep gesture, int x, int y, FirstBefore firstBefore,
                       HeldAfter heldAfter)
{
    // Both values are taken before the click, because a completed pair clears the held mark.
    const std::optional<double> first = firstBefore(app);
    const std::optional<double> second = clickedX(app, x, y);
    return [=](App& a) -> std::optional<ScriptStep> {
        // No mark before: this click sets the first mark. It writes nothing if a mark is then
        // held, or the gesture if the click was refused.
        if (!first)
            return heldAfter(a) ? std::nullopt : std::optional<ScriptStep>(gesture);
        // A second mark that maps to a value, with no mark held afterwards, completes the pair.
        if (!second || heldAfter(a))
            return gesture;
        return MarkStep{*first, *second};
    };
}

AfterGesture readClick(App& app, const ScriptStep& gesture, const PlotGesture& click)
{
    const PlotTool* tool = activePlotTool(app);
    // A middle click on a box-dragging tool is handled by the default tool, so that tool decides
    // how the click is read.
    if (tool != nullptr && tool->dragsBox && click.button == MouseButton::Middle)
        tool = defaultPlotTool(app);
    if (tool == nullptr)
        return {};
    // An empty id marks the point-picking tool.
    if (tool->id.empty())
        return readPick(app, gesture);
    if (tool->id == MeasureLine1.name)
        return readMarks(
            app, gesture, click.x, click.y,
            [](const App& a) -> std::optional<double> {
                const auto& mark = a.part<MeasureSession>().firstMark;
                return mark ? std::optional<double>(mark->x) : std::nullopt;
            },
            [](const App& a) { return a.part<MeasureSession>().firstMark.has_value(); });
    if (tool->id == Statistics1.name)
        return readMarks(
            app, gesture, click.x, click.y, [](const App& a) { return a.part<StatisticsSession>().firstX; },
            [](const App& a) { return a.part<StatisticsSession>().firstX.has_value(); });
    // Clicks of other tools are not read in data units.
    return {};
}

AfterGesture readView(App& app, ScriptStep gesture)
{
    const PlotFrame before = frameOfState(app.state);
    return [before, gesture](App& a) -> std::optional<ScriptStep> {
        const PlotFrame after = frameOfState(a.state);
        // An unchanged frame, such as from a box too small to zoom, leaves the gesture as it was.
        if (after == before)
            return gesture;
        // The axis end is start + step × steps. Example: start 400, step 50, steps 6 gives 700.
        const auto end = [](const FrameAxis& axis) {
            return static_cast<double>(axis.start + axis.step * axis.steps);
        };
        return ViewStep{static_cast<double>(after.x.start), end(after.x), static_cast<double>(after.y.start),
                        end(after.y)};
    };
}

bool isPlot(const std::string& control)
{
    return control == "Image1";
}

} // namespace

AfterGesture readPlotGesture(App& app, const ScriptStep& step)
{
    // A release is read as a click with no movement, so both of its corners are the release point.
    if (const auto* release = std::get_if<MouseUpStep>(&step)) {
        // "Label9" is read like a plot click that picks a point, by the pick count alone.
        if (release->control == "Label9")
            return readPick(app, step);
        if (!isPlot(release->control))
            return {};
        return readClick(app, step, {release->x, release->y, release->x, release->y, release->button});
    }
    if (const auto* drag = std::get_if<DragStep>(&step)) {
        if (!isPlot(drag->control))
            return {};
        const PlotGesture gesture{drag->x1, drag->y1, drag->x2, drag->y2, drag->button};
        const PlotTool* tool = activePlotTool(app);
        // The middle button zooms or pans only when it moved. Otherwise a drag views only with a
        // box-dragging tool, and any other drag is read as a click.
        const bool zoomsOrPans =
            gesture.button == MouseButton::Middle ? gesture.moved() : tool != nullptr && tool->dragsBox;
        return zoomsOrPans ? readView(app, step) : readClick(app, step, gesture);
    }
    if (const auto* wheel = std::get_if<WheelStep>(&step))
        return isPlot(wheel->control) ? readView(app, step) : AfterGesture{};
    return {};
}
