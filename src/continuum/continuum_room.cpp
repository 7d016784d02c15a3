/*
 * Assembles the continuum room: its panel controls, the click commands with their descriptions,
 * the plot's default picking tool, two overlay layers, a step run when a spectrum arrives, and the
 * state parts that undo restores. continuumRoom returns all of these as one Room. The plot tools,
 * overlays and arrival step are registered by the setup callback the Room carries, which runs with
 * the App.
 */
#include "continuum/continuum_room.h"

#include "continuum/continuum_controls.h"
#include "continuum/continuum_curve_fit.h"
#include "continuum/continuum_fit.h"
#include "continuum/continuum_overlays.h"
#include "continuum/flat_continuum.h"
#include "continuum/point_picking.h"
#include "continuum/red_shift.h"
#include "plot/plot_tool.h"
#include "plot/status_bar.h"
#include "spectrum/result_sigma.h"
#include "spectrum/spectrum_arrival.h"

namespace {

constexpr ControlDeclaration controls[] = {ContFunction,   ContOrder,    ContLowReject, ContHighReject,
                                           ContIterations, ContGrow,     ContAverage,   ContUsePicks,
                                           ContWeighted,   ContinuumFit1};

constexpr Command commands[] = {
    onClick("Button15", Button15Click,
            "Fit a straight continuum through the picked points and normalise by it"),
    onClick("Button18", Button18Click, "Forget the picked points"),
    onClick("Button21", Button21Click, "Normalise by a flat continuum at the last picked point"),
    onClick("Button23", Button23Click, "Divide the wavelengths by 1 + z"),
    onClick(ContinuumFit1.name, ContinuumFit1Click,
            "Fit the Continuum panel's curve with rejection and normalise by it"),
};

// A click on the plot picks a continuum point unless another tool is on, whatever the button.
constexpr PlotTool tools[] = {
    {{}, [](App& app, const PlotGesture& gesture) { MouseD(app, gesture.x, gesture.y); }},
};

constexpr PlotOverlay overlays[] = {{drawFitShown}, {drawPickedPoints}};

// Points picked on another spectrum would go into the next FIT of an imported one.
void forgetPicksOfTheSpectrumBefore(App& app)
{
    const int picks = app.state.PickCount;
    if (picks <= 0)
        return;
    // Button18Click both zeroes PickCount and refreshes the "k fit" label; picks is read before
    // the call so the status text can give the old count.
    Button18Click(app);
    showStatus(app,
               "Import: the " + pickedPointsText(picks) + " picked on the spectrum before were forgotten");
}

std::size_t resultSigmaBytes(const ResultSigma& result)
{
    return vectorBytes(result.sigma);
}

std::size_t fitShownBytes(const ContinuumFitShown& fit)
{
    // Only the four display vectors are counted; the kept curve's coefficients add nothing to this
    // size.
    return vectorBytes(fit.x) + vectorBytes(fit.continuum) + vectorBytes(fit.rejectedX) +
           vectorBytes(fit.rejectedY);
}

// An undone fit leaves the plot with the fit shown before it.
constexpr UndoablePart undoParts[] = {undoablePart<ResultSigma, resultSigmaBytes>(),
                                      undoablePart<ContinuumFitShown, fitShownBytes>()};

} // namespace

Room continuumRoom()
{
    return {"continuum",
            controls,
            {},
            commands,
            [](App& app) {
                addPlotTools(app, tools);
                addPlotOverlays(app, overlays);
                addArrivalStep(app, forgetPicksOfTheSpectrumBefore);
            },
            undoParts};
}
