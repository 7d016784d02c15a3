/*
 * Carries out the script steps that give data values instead of pixels. spectrumCoverage finds the
 * X span of the displayed spectrum, and the anonymous helpers turn a missing span or a value
 * outside it into a ScriptFault before any command runs. pickAt, markAt and viewAt each run their
 * check first and then hand the work to runCommand.
 */
#include "data_steps/data_step_actions.h"

#include "continuum/point_picking.h"
#include "core/command_runner.h"
#include "data_steps/mark_continuum.h"
#include "measure/measure_commands.h"
#include "measure/measure_controls.h"
#include "measure/measurement_record.h"
#include "plot/plot_navigation.h"
#include "plot/plot_tool.h"
#include "recording/scripted_ui.h"

#include <algorithm>
#include <cmath>

namespace {

// Every data step starts here, so an empty plot is refused before anything else is checked.
SpectrumCoverage coverageOnDisplay(const App& app)
{
    const std::optional<SpectrumCoverage> range = spectrumCoverage(app);
    if (!range)
        throw ScriptFault("no spectrum is on display");
    return *range;
}

std::string rangeText(const SpectrumCoverage& range)
{
    return resultNumber(range.low) + " to " + resultNumber(range.high);
}

// Example: with the spectrum at 400 to 700, X = 750 throws "X = 750 lies outside the spectrum (400
// to 700)".
void requireCovered(const App& app, double x)
{
    const SpectrumCoverage range = coverageOnDisplay(app);
    if (!range.covers(x))
        throw ScriptFault("X = " + resultNumber(x) + " lies outside the spectrum (" + rangeText(range) + ")");
}

// True only while the active plot tool is the Statistics one; with no tool active it is false.
bool statisticsOn(const App& app)
{
    const PlotTool* tool = activePlotTool(app);
    return tool != nullptr && tool->id == Statistics1.name;
}

} // namespace

// Finite X values only: NaN and infinities are skipped. Example: X {3, NaN, 1} gives 1 to 3. A
// PointCount of zero, or only non-finite X, gives nothing.
std::optional<SpectrumCoverage> spectrumCoverage(const App& app)
{
    const AppState& s = app.state;
    std::optional<SpectrumCoverage> range;
    for (int i = 0; i < s.PointCount; ++i) {
        const auto x = static_cast<double>(s.SpectrumX[i]);
        if (!std::isfinite(x))
            continue;
        range = range ? SpectrumCoverage{std::min(range->low, x), std::max(range->high, x)}
                      : SpectrumCoverage{x, x};
    }
    return range;
}

void pickAt(App& app, double x, double y)
{
    requireCovered(app, x);
    runCommand(app, [x, y](App& a) { pickAtValue(a, x, y); });
}

void markAt(App& app, double x1, double x2)
{
    // Both marks are checked before either branch, so a refused mark neither reports nor measures.
    requireCovered(app, x1);
    requireCovered(app, x2);
    // Statistics returns before the "mark:" line is reported, so that report is written only for a
    // measured line.
    if (statisticsOn(app))
        return runCommand(app, [x1, x2](App& a) { StatisticsBetween(a, x1, x2); });
    // The levels are worked out and reported before the measurement runs, so the report reads the
    // same whatever the measurement then does.
    const MarkLevels levels = markLevels(app, x1, x2);
    app.ui.reportResult("mark: x1=" + resultNumber(x1) + " x2=" + resultNumber(x2) +
                        " y1=" + resultNumber(levels.y1) + " y2=" + resultNumber(levels.y2) +
                        " continuum=" + (levels.fromFit ? "fit" : "median"));
    runCommand(app, [&](App& a) { MeasureMarkedLine(a, ContinuumMarks{x1, levels.y1, x2, levels.y2}); });
}

void viewAt(App& app, double x1, double x2, std::optional<std::pair<double, double>> y)
{
    const SpectrumCoverage range = coverageOnDisplay(app);
    // Only an overlap is needed, in either order of x1 and x2. Example: with the spectrum at 400
    // to 700, 650 to 800 is accepted and 750 to 800 is refused.
    if (std::max(x1, x2) < range.low || std::min(x1, x2) > range.high)
        throw ScriptFault("X " + resultNumber(std::min(x1, x2)) + " to " + resultNumber(std::max(x1, x2)) +
                          " lies outside the spectrum (" + rangeText(range) + ")");
    std::optional<std::pair<Extended, Extended>> yRange;
    if (y)
        yRange = std::pair<Extended, Extended>(y->first, y->second);
    runCommand(app, [&](App& a) { PlotShowRange(a, x1, x2, yRange); });
}
