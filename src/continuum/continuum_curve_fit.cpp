#include "continuum/continuum_curve_fit.h"

#include "continuum/continuum_controls.h"
#include "continuum/continuum_error.h"
#include "continuum/continuum_normalisation.h"
#include "continuum/continuum_overlays.h"
#include "continuum/continuum_panel.h"
#include "continuum/rejection_marks.h"
#include "platform/number_c_locale.h"
#include "plot/draw_plot.h"
#include "spectrum/result_sigma.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>

namespace {

std::string shortNumber(Extended value)
{
    const CLocaleScope cLocale;
    char text[48];
    std::snprintf(text, sizeof text, "%.7Lg", value);
    return text;
}

// The continuum must allow the normalisation at every point, or nothing is changed.
void checkNormalisable(const App& app, const FittedCurve& curve)
{
    const AppState& s = app.state;
    const bool subtract = app.controls.RadioButton1.checked;
    for (int i = 0; i < s.PointCount; ++i) {
        const Extended c = curve.valueAt(s.SpectrumX[i]);
        if (!subtract && c == 0)
            throw ContinuumError("Continuum: the continuum is 0 at X = " + shortNumber(s.SpectrumX[i]) +
                                 "; the spectrum cannot be divided by it");
        const Extended result = subtract ? s.SpectrumY[i] - c : s.SpectrumY[i] / c;
        if (!std::isfinite(result))
            throw ContinuumError("Continuum: the normalised spectrum overflows at X = " +
                                 shortNumber(s.SpectrumX[i]));
    }
}

// What the result line says of the weights: nothing as designed, else whether σ weighted the fit.
std::string weightsNote(bool asked, bool weighted)
{
    if (!asked)
        return "";
    return weighted ? " weights=1/sigma^2" : " weights=none note=no-sigma-in-the-table";
}

/**
 * Spline pieces that held fitting points before the rejection and hold none after: the curve there is
 * no longer drawn by the data (the least-norm choice, or what the neighbouring pieces give).
 */
int piecesEmptiedByRejection(const ContinuumCurve& continuum)
{
    const CurveShape& shape = continuum.fit.curve.shape;
    if (shape.function != CurveFunction::Spline3 && shape.function != CurveFunction::Spline1)
        return 0;
    constexpr char Fitted = 1, Used = 2;
    std::vector<char> held(static_cast<std::size_t>(shape.order), 0);
    const std::vector<bool>& rejected = continuum.fit.rejected;
    for (std::size_t i = 0; i < continuum.points.x.size(); ++i) {
        const int piece = piecePosition(shape, continuum.points.x[i]).piece;
        if (piece < 0 || piece >= shape.order)
            continue;
        held[static_cast<std::size_t>(piece)] |= Fitted | (i < rejected.size() && rejected[i] ? 0 : Used);
    }
    return static_cast<int>(std::count(held.begin(), held.end(), Fitted));
}

} // namespace

void ContinuumFit1Click(App& app)
{
    AppState& s = app.state;
    ContinuumCurve continuum;
    ContinuumSettings settings;
    const auto count = static_cast<std::size_t>(s.PointCount);
    const bool weightsAsked = app.controls[ContWeighted].checked;
    const std::span<const Extended> weightingSigma =
        weightsAsked ? spectrumSigmaOf(app) : std::span<const Extended>();
    try {
        settings = continuumSettingsOf(app.controls);
        const std::vector<SampleRegion> regions = continuumSampleRegions(app);
        // The fit reads the spectrum and writes only `continuum`: the window stays painted meanwhile.
        app.ui.runBesideWindow([&] {
            continuum = fitContinuum(std::span(s.SpectrumX).first(count), std::span(s.SpectrumY).first(count),
                                     regions, settings, weightingSigma);
        });
        checkNormalisable(app, continuum.fit.curve);
    } catch (const ContinuumError& error) {
        app.ui.showMessage(error.what());
        return;
    }

    const FittedCurve& curve = continuum.fit.curve;
    if (!publishContinuum(app, [&curve](Extended x) { return curve.valueAt(x); }))
        return;
    // The fit is reported before the plot is drawn: a plot that fails (no background picture) must not
    // hide a result that is already in the file and the left table.
    const ClippedFit& fit = continuum.fit;
    const int emptied = piecesEmptiedByRejection(continuum);
    app.ui.reportResult("continuum: function=" + std::string(curveFunctionName(settings.function)) +
                        " order=" + std::to_string(settings.order) + " used=" + std::to_string(fit.used) +
                        " rejected=" + std::to_string(fit.rejectedCount) + " rms=" + shortNumber(fit.rms) +
                        weightsNote(weightsAsked, !weightingSigma.empty()) +
                        (emptied == 0 ? "" : " emptied_pieces=" + std::to_string(emptied)));
    app.ui.showMessage("Continuum fit: " + std::to_string(fit.used) + " points used, " +
                       std::to_string(fit.rejectedCount) + " rejected, rms " + shortNumber(fit.rms) +
                       (emptied == 0
                            ? ""
                            : "; the rejection left " + std::to_string(emptied) +
                                  " spline piece(s) without points, where the curve follows no data"));
    keepFitShown(app, curve, continuum.points, fit.rejected);
    DrawPlot(app);
    markRejectedPoints(app, continuum.points, fit.rejected);
}
