/*
 * Reads the selected table, finds the smallest and largest X and Y among the points read, and from
 * those proposes each axis's start, step, ten steps, pixels per step and end value. Preplot sets
 * pixels per step to 10 and calls ScanTable. FindExtremes and RangeAxes run only when that scan
 * succeeded and read at least one point, so the extremes always come from this reading. rangeGroup
 * writes the numeric axis fields and the texts shown for them, using the app's decimal separator.
 */
#include "table/axis_ranging.h"

#include "core/plot_axis.h"
#include "platform/number_conversions.h"
#include "table/scan_table.h"

#include <string>

namespace {

constexpr int StepCount = 10;

/** Proposes start, step and ten steps for one axis from the extremes of its values. */
void rangeGroup(App& app, const PlotAxis& axis, Axis which, const char* name, Extended min, Extended max,
                Extended& ceiling)
{
    // A non-empty problem from rangeAxis leaves every axis field and the ceiling as they were, and
    // only the message is shown.
    const AxisRange range = rangeAxis(min, max, which);
    if (!range.problem.empty()) {
        app.ui.showMessage(std::string("Cannot range the ") + name + " axis: " + std::string(range.problem));
        return;
    }
    const char separator = app.DecimalSeparator;
    axis.start = range.start;
    ceiling = range.ceiling;
    axis.step = range.step;
    axis.startEdit.text = FloatToStr(axis.start, separator);
    axis.stepEdit.text = FloatToStr(axis.step, separator);
    axis.stepsEdit.text = IntToStr(StepCount);
    axis.steps = StepCount;
    axis.pixelsPerStep = axis.length / axis.steps;
    axis.pixelsLabel.text = IntToStr(axis.pixelsPerStep);
    // The end value is start plus steps times step: start 0, step 0.5 and 10 steps give 5.
    axis.endValue = static_cast<Extended>(axis.steps) * axis.step + axis.start;
    axis.endText.text = FloatToStr(axis.endValue, separator);
}

} // namespace

bool Preplot(App& app)
{
    app.state.XPixelsPerStep = 10;
    app.state.YPixelsPerStep = 10;
    if (!ScanTable(app))
        return false;
    if (app.state.TableCount != 0) {
        FindExtremes(app);
        RangeAxes(app);
    }
    return true;
}

void FindExtremes(App& app)
{
    AppState& s = app.state;
    // The extremes are seeded from index 0, so this needs TableCount of at least one, which is why
    // Preplot calls it only then.
    s.MaxX = s.MinX = s.SpectrumX[0];
    s.MaxY = s.MinY = s.SpectrumY[0];
    for (int i = 1; i < s.TableCount; ++i) {
        if (s.SpectrumX[i] > s.MaxX)
            s.MaxX = s.SpectrumX[i];
        if (s.SpectrumX[i] < s.MinX)
            s.MinX = s.SpectrumX[i];
        if (s.SpectrumY[i] > s.MaxY)
            s.MaxY = s.SpectrumY[i];
        if (s.SpectrumY[i] < s.MinY)
            s.MinY = s.SpectrumY[i];
    }
    Controls& c = app.controls;
    const char separator = app.DecimalSeparator;
    c.StaticText1.text = "Min X=" + FloatToStr(s.MinX, separator);
    c.StaticText3.text = "Max X=" + FloatToStr(s.MaxX, separator);
    c.StaticText2.text = "Min Y=" + FloatToStr(s.MinY, separator);
    c.StaticText4.text = "Max Y=" + FloatToStr(s.MaxY, separator);
}

void RangeAxes(App& app)
{
    AppState& s = app.state;
    rangeGroup(app, xAxis(app), Axis::X, "X", s.MinX, s.MaxX, s.XCeiling);
    rangeGroup(app, yAxis(app), Axis::Y, "Y", s.MinY, s.MaxY, s.YCeiling);
}

bool preplotAndOfferStore(App& app)
{
    if (!Preplot(app))
        return false;
    app.controls.Button10.visible = true;
    return true;
}

void Button1Click(App& app)
{
    [[maybe_unused]] const bool read = preplotAndOfferStore(app);
}
