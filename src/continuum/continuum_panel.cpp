/*
 * Reads the Continuum panel's text boxes into ContinuumSettings and the picked points into sample
 * regions. Each box is trimmed and must parse in full. Any failure is thrown as a ContinuumError
 * that names the box and repeats its untrimmed text, so the caller can show one message and change
 * nothing. The boxes are read in a fixed order, so the first bad one is the one reported.
 */
#include "continuum/continuum_panel.h"

#include "continuum/continuum_controls.h"
#include "continuum/continuum_error.h"
#include "platform/number_c_locale.h"
#include "platform/text_compare.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

ContinuumError notA(const char* box, const std::string& text, const char* what)
{
    return ContinuumError(std::string("Continuum: ") + box + " \"" + text + "\" is not " + what);
}

int wholeNumber(const Control& control, const char* box)
{
    const std::string_view text = trimmed(control.text);
    int value = 0;
    // from_chars must consume the whole trimmed text: "12x" stops at the x and is refused, and a
    // value too large for an int gives an error rather than a clipped number.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw notA(box, control.text, "a whole number");
    return value;
}

Extended realNumber(const Control& control, const char* box)
{
    const std::string text(trimmed(control.text));
    char* end = nullptr;
    // errno is cleared first because strtold_l only sets it on failure. Parsing in the C locale
    // makes '.' the decimal point whatever the user's locale, and ERANGE refuses text like
    // "1e99999".
    errno = 0;
    const Extended value = strtold_l(text.c_str(), &end, cLocale());
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value))
        throw notA(box, control.text, "a number");
    return value;
}

CurveFunction curveFunction(const Control& control)
{
    const std::string_view text = trimmed(control.text);
    // Names are compared without case against curveFunctionName, so "Spline3" selects spline3.
    for (const CurveFunction function :
         {CurveFunction::Legendre, CurveFunction::Chebyshev, CurveFunction::Spline3, CurveFunction::Spline1})
        if (equalIgnoringCase(text, curveFunctionName(function)))
            return function;
    throw notA("function", control.text, "legendre, chebyshev, spline3 or spline1");
}

/** The spline's extra terms: a larger order would overflow the number of terms. */
constexpr int LargestOrder = std::numeric_limits<int>::max() - 3;

} // namespace

ContinuumSettings continuumSettingsOf(const Controls& controls)
{
    ContinuumSettings settings;
    settings.function = curveFunction(controls[ContFunction]);
    settings.order = wholeNumber(controls[ContOrder], "order");
    // Only the upper bound is checked here; an order below 1 is refused later by the fit's own
    // settings check.
    if (settings.order > LargestOrder)
        throw ContinuumError("Continuum: the order must be at most " + std::to_string(LargestOrder));
    settings.clipping.lowReject = realNumber(controls[ContLowReject], "low rejection");
    settings.clipping.highReject = realNumber(controls[ContHighReject], "high rejection");
    settings.clipping.iterations = wholeNumber(controls[ContIterations], "iterations");
    settings.clipping.grow = realNumber(controls[ContGrow], "grow");
    // A group of more points than a table holds is the whole sample either way.
    settings.average = std::clamp(wholeNumber(controls[ContAverage], "average"), -MaxPoints, MaxPoints);
    return settings;
}

std::vector<SampleRegion> continuumSampleRegions(const App& app)
{
    if (!app.controls[ContUsePicks].checked)
        return {};
    const AppState& s = app.state;
    if (s.PickCount == 0)
        throw ContinuumError("Continuum: no points are picked for the sample regions");
    if (s.PickCount % 2 != 0)
        throw ContinuumError("Continuum: " + std::to_string(s.PickCount) +
                             " points are picked; sample regions take them in pairs");
    std::vector<SampleRegion> regions;
    // Regions are built from pairs in pick order: picks at 5, 7, 2, 3 give 5..7 and 2..3, each
    // pair kept in the order it was picked.
    for (int i = 0; i + 1 < s.PickCount; i += 2)
        regions.push_back({s.PickX[i], s.PickX[i + 1]});
    return regions;
}
