#include "continuum/continuum_fit.h"

#include "continuum/checked_arithmetic.h"
#include "continuum/continuum_normalisation.h"
#include "continuum/least_squares_line.h"
#include "platform/number_conversions.h"

#include <algorithm>
#include <span>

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
}

void Button18Click(App& app)
{
    app.state.PickCount = 0;
    app.controls.Label13.text = "k fit=" + IntToStr(app.state.PickCount);
}
