/*
 * Menu handlers that connect the form to the correlation. CrossCorrelate1Click reads the settings,
 * fits a continuum to the spectrum on display and to the stored one, divides each by its
 * continuum, and builds the point weights. It then runs crossCorrelate through the UI's
 * runBesideWindow, reports the numbers and stores them in the CorrelationSession part.
 * UseAsRedshift1Click reads that part's z and copies it into two boxes. Refusals and continuum
 * errors only show a message and store nothing.
 */
#include "velocity/cross_correlation_command.h"

#include "continuum/continuum_error.h"
#include "continuum/continuum_panel.h"
#include "continuum/curve_continuum.h"
#include "lines/lines_controls.h"
#include "platform/form.h"
#include "platform/number_conversions.h"
#include "spectrum/result_sigma.h"
#include "velocity/correlation_sample.h"
#include "velocity/cross_correlation.h"
#include "velocity/velocity_controls.h"

#include <algorithm>
#include <cmath>

namespace {

// The box's text is parsed by formNumber, and any text that does not parse is refused with the box
// named.
double setting(const App& app, const ControlDeclaration& box)
{
    if (const auto value = formNumber(app.controls[box].text))
        return *value;
    throw VelocityRefusal("No correlation: " + std::string(box.name) + " holds \"" + app.controls[box].text +
                          "\", not a number.");
}

/** A spectrum divided by its continuum less 1, as doubles: the lines about zero, whatever the flux scale;
 * and σ divided by the same continuum (none without σ). */
struct Flattened {
    std::vector<double> values;
    std::vector<double> sigma;
};

Flattened flattened(std::span<const Extended> x, std::span<const Extended> y, std::span<const Extended> sigma,
                    const ContinuumSettings& settings, const char* which)
{
    // The continuum is fitted to every point, since the third argument is left empty.
    const ContinuumCurve continuum = fitContinuum(x, y, {}, settings);
    Flattened result;
    result.values.reserve(x.size());
    result.sigma.reserve(sigma.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        const Extended level = continuum.fit.curve.valueAt(x[i]);
        // Every point's continuum must be positive, because a level at or below zero would make
        // the division meaningless. The negated test also refuses NaN.
        if (!(level > 0))
            throw VelocityRefusal(std::string("No correlation: the continuum of the ") + which +
                                  " is not above zero everywhere, so it cannot be divided out.");
        // For example, a flux of 1.2 on a continuum of 1.0 gives 0.2, and a line's depth keeps its
        // sign.
        result.values.push_back(static_cast<double>(y[i] / level - 1));
        if (!sigma.empty())
            result.sigma.push_back(static_cast<double>(sigma[i] / level));
    }
    return result;
}

std::vector<double> asDoubles(std::span<const Extended> values)
{
    return {values.begin(), values.end()};
}

void keepForThePanel(App& app, const CorrelationResult& result)
{
    CorrelationSession& session = app.part<CorrelationSession>();
    // The session is reset first, so nothing from an earlier correlation survives.
    session = {};
    session.z = result.z;
    session.vrel = result.vrel;
    session.r = result.r;
    session.velocities = result.velocities;
    session.correlation = result.correlation;
    session.fit = result.fit;
    app.controls[Correlation1].visible = true;
}

} // namespace

void CrossCorrelate1Click(App& app)
{
    const AppState& s = app.state;
    // The template is checked before the spectrum on display, so with neither, only the template
    // message appears.
    if (s.SecondCount <= 0) {
        app.ui.showMessage(
            "No correlation: there is no stored spectrum to serve as the template (STORE one first).");
        return;
    }
    if (s.PointCount <= 0) {
        app.ui.showMessage("No correlation: there is no spectrum on display.");
        return;
    }
    CorrelationResult result;
    try {
        CorrelationSettings settings;
        settings.maxVelocity = setting(app, XcorrMaxVelocity);
        settings.templateVelocity = setting(app, TemplateVelocity);
        settings.apodize = setting(app, XcorrApodize);
        // crossCorrelate would clamp any fraction, so out-of-range text is refused here rather
        // than silently changed.
        if (!(settings.apodize >= 0 && settings.apodize <= 0.5))
            throw VelocityRefusal("No correlation: XcorrApodize must be between 0 and 0.5.");
        const ContinuumSettings continuum = continuumSettingsOf(app.controls);
        const std::vector<SampleRegion> sample = correlationSampleOf(app.controls[XcorrSample].text);
        const bool weighted = app.controls[XcorrWeighted].checked;
        // σ is only fetched when the weighting is ticked, and it stays empty otherwise.
        const std::span<const Extended> sigma = weighted ? spectrumSigmaOf(app) : std::span<const Extended>();
        if (weighted && sigma.empty())
            throw VelocityRefusal(
                "No correlation: XcorrWeighted is ticked, but the spectrum on display carries no sigma.");
        // Both point counts are capped at MaxPoints before the arrays are sliced.
        const auto points = static_cast<std::size_t>(std::min(s.PointCount, MaxPoints));
        const auto stored = static_cast<std::size_t>(std::min(s.SecondCount, MaxPoints));
        const std::span<const Extended> x = std::span(s.SpectrumX).first(points);
        const std::span<const Extended> tx = std::span(s.SecondX).first(stored);
        // The lambda captures by reference and writes result, so result only holds a correlation
        // after it has run.
        app.ui.runBesideWindow([&] {
            const Flattened object =
                flattened(x, std::span(s.SpectrumY).first(points), sigma, continuum, "spectrum");
            const Flattened templ =
                flattened(tx, std::span(s.SecondY).first(stored), {}, continuum, "stored spectrum");
            // When not weighted, object.sigma is empty, and correlationWeights gives only 0 or 1
            // from the sample regions.
            result = crossCorrelate(asDoubles(x), object.values, asDoubles(tx), templ.values, settings,
                                    correlationWeights(x, sample, object.sigma));
        });
    } catch (const VelocityRefusal& refusal) {
        app.ui.showMessage(refusal.what());
        return;
    } catch (const ContinuumError& error) {
        app.ui.showMessage(std::string("No correlation: the continuum could not be fitted: ") + error.what());
        return;
    }
    // Reached only after a correlation that succeeded.
    keepForThePanel(app, result);
    app.ui.reportResult("xcorr: vrel=" + FloatToStr(result.vrel, '.') +
                        " verr=" + FloatToStr(result.verr, '.') + " r=" + FloatToStr(result.r, '.') +
                        " z=" + FloatToStr(result.z, '.') + " height=" + FloatToStr(result.height, '.') +
                        " vobs=" + FloatToStr(result.vobs, '.') + " shift=" + FloatToStr(result.shift, '.') +
                        " fwhm=" + FloatToStr(result.fwhm, '.') + " unit=km/s error=rvsao");
    app.ui.showMessage("Cross-correlation: VREL " + FloatToStr(result.vrel, '.') + " ± " +
                       FloatToStr(result.verr, '.') + " km/s, r " + FloatToStr(result.r, '.') + ", z " +
                       FloatToStr(result.z, '.'));
}

void UseAsRedshift1Click(App& app)
{
    // z stays empty until a correlation has been kept.
    const std::optional<double> z = app.part<CorrelationSession>().z;
    if (!z) {
        app.ui.showMessage("No correlation yet: \"Cross-correlate with stored\" first.");
        return;
    }
    // The designed red-shift box and the line list's z move together, as "z from a line" moves them.
    app.controls.Edit10.text = FloatToStr(*z, app.DecimalSeparator);
    // The line list's box always takes a '.' separator, whereas Edit10 takes the program's
    // separator.
    app.controls[Redshift1].text = FloatToStr(*z, '.');
    app.ui.reportResult("redshift: z=" + FloatToStr(*z, '.') + " from=xcorr");
}
