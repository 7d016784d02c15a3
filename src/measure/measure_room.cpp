/*
 * Builds the measure room out of constant tables: the controls, the Spectrum menu, three keyed
 * commands, two plot tools, the undoable session parts and the mark overlay. The tools route
 * clicks on the plot to MeasureMark or StatisticsMark. The tools and the overlay are added to the
 * app by the function passed with the room; the controls, menus, commands and undo parts go in as
 * tables.
 */
#include "measure/measure_room.h"

#include "measure/mark_overlay.h"
#include "measure/measure_commands.h"
#include "measure/measure_controls.h"
#include "measure/measure_session.h"
#include "plot/plot_tool.h"

namespace {

constexpr ControlDeclaration controls[] = {Spectrum1, MeasureLine1, FitGaussian1, Statistics1, Measurements1};

constexpr MenuDeclaration menus[] = {{Spectrum1.name, "Help1"}};

// The keys are the reference tools' cursor keys for the same commands.
constexpr Command commands[] = {
    {MeasureLine1.name,
     MeasureLine1Click,
     "E",
     KeyScope::Window,
     Spectrum1.name,
     {},
     {ToolPlace::Bar::ToolBar, 886, 62, "Measure"},
     "Measure line: click the continuum left and right of a line (E)"},
    {FitGaussian1.name,
     FitGaussian1Click,
     "K",
     KeyScope::Window,
     Spectrum1.name,
     {},
     {ToolPlace::Bar::ToolBar, 950, 70, "Gaussian"},
     "Fit a Gaussian over the marks of the last line measured (K)"},
    {Statistics1.name,
     Statistics1Click,
     "M",
     KeyScope::Window,
     Spectrum1.name,
     {},
     {},
     "Statistics: click both ends of a region for its mean, rms and S/N (M)"},
};

// Each tool pairs a click handler, which passes the gesture's pixel to the marking function, with
// a second function that drops that tool's pending first mark or first X.
constexpr PlotTool tools[] = {
    {MeasureLine1.name, [](App& app, const PlotGesture& gesture) { MeasureMark(app, gesture.x, gesture.y); },
     [](App& app) { app.part<MeasureSession>().firstMark.reset(); }},
    {Statistics1.name,
     [](App& app, const PlotGesture& gesture) { StatisticsMark(app, gesture.x, gesture.y); },
     [](App& app) { app.part<StatisticsSession>().firstX.reset(); }},
};

// The records vector's storage as vectorBytes counts it, plus the capacity of each record's kind,
// errors and note strings, since these grow with every measurement.
std::size_t measureSessionBytes(const MeasureSession& session)
{
    std::size_t bytes = vectorBytes(session.records);
    for (const MeasurementRecord& record : session.records)
        bytes += record.kind.capacity() + record.errors.capacity() + record.note.capacity();
    return bytes;
}

// Both sessions take part in undo; only MeasureSession is given a byte count.
constexpr UndoablePart undoParts[] = {undoablePart<MeasureSession, measureSessionBytes>(),
                                      undoablePart<StatisticsSession>()};

constexpr PlotOverlay overlays[] = {{drawLineMarks}};

} // namespace

Room measureRoom()
{
    return {"measure",
            controls,
            menus,
            commands,
            [](App& app) {
                addPlotTools(app, tools);
                addPlotOverlays(app, overlays);
            },
            undoParts};
}
