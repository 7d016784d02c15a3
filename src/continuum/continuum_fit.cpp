#include "continuum/continuum_fit.h"

#include "continuum/checked_arithmetic.h"
#include "continuum/continuum_normalisation.h"
#include "continuum/least_squares_line.h"
#include "platform/number_conversions.h"
#include "plot/status_bar.h"

#include <algorithm>
#include <span>

namespace {

/** A spectrum divided by a continuum that is not positive changes sign or blows up: FIT keeps its
 * output, and says where (a `warning:` line, and the status bar). */
void warnOfNonPositiveContinuum(App& app)
{
    const AppState& s = app.state;
    if (app.controls.RadioButton1.checked)
        return; // subtracted: any continuum will do
    bool found = false;
    Extended low = 0;
    Extended high = 0;
    for (std::int32_t i = 0; i < std::min(s.SecondCount, MaxPoints); ++i) {
        if (s.SecondY[i] > 0)
            continue;
        low = found ? std::min(low, s.SecondX[i]) : s.SecondX[i];
        high = found ? std::max(high, s.SecondX[i]) : s.SecondX[i];
        found = true;
    }
    if (!found)
        return;
    const std::string text = "the continuum is <= 0 from X=" + FloatToStr(low, '.') +
                             " to X=" + FloatToStr(high, '.') +
                             ": the spectrum divided by it changes sign there";
    app.ui.reportResult("warning: " + text);
    showStatus(app, "Warning: " + text);
}

} // namespace

void Button15Click(App& app)
{
    AppState& s = app.state;
    if (s.PickCount < 2) {
        app.ui.showMessage("ONLY ONE POINT");
        return;
    }
    const auto picks = static_cast<std::size_t>(s.PickCount);
    const StraightLine line =
        leastSquaresLine(std::span(s.PickX).first(picks), std::span(s.PickY).first(picks));
    s.FitIntercept = line.intercept;
    s.FitSlope = line.slope;

    // The curve uses the coefficients as the state record keeps them, read back after storing, so that
    // the continuum and the fields the user sees can never differ (were a field ever narrowed, both
    // would round alike). The lambda holds its own copies while normalising writes other fields.
    const Extended a = s.FitIntercept;
    const Extended b = s.FitSlope;
    publishContinuum(app, [a, b](Extended x) {
        // Two roundings, product first: c = b * x rounded to extended, then + a. Written as one
        // expression the compiler may fuse it into one multiply-add with one rounding, which changes
        // the last bits of c and so of every normalised value and of an.txt.
        const Extended product = b * x;
        return checkedResult(product + a);
    });
    warnOfNonPositiveContinuum(app);
}

void Button18Click(App& app)
{
    app.state.PickCount = 0;
    app.controls.Label13.text = "k fit=" + IntToStr(app.state.PickCount);
}
