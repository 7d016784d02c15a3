#include "continuum/red_shift.h"

#include "continuum/checked_arithmetic.h"
#include "continuum/result_files.h"
#include "continuum/result_table.h"
#include "platform/memory_pages.h"
#include "platform/number_conversions.h"
#include "spectrum/result_sigma.h"
#include "table/error_hints.h"
#include "table/table_format.h"

#include <algorithm>

ShiftedWavelengths shiftWavelengths(std::span<const Extended> x, Extended z)
{
    // 1 + z in extended precision from the single-precision constant 1 and z (itself a single value
    // widened). Keep the widening before the sum: `1.0F + z` on a float z, or a double sum, would
    // round the divisor to fewer bits and change every shifted wavelength.
    const Extended divisor = static_cast<Extended>(1.0F) + z;
    ShiftedWavelengths shifted;
    reserveForWriting(shifted.x, x.size());
    try {
        for (const Extended wavelength : x)
            shifted.x.push_back(checkedQuotient(wavelength, divisor));
    } catch (const MathError& fault) {
        shifted.fault = fault;
    }
    return shifted;
}

void Button23Click(App& app)
{
    AppState& s = app.state;
    s.XText = app.controls.Edit10.text;
    readyCommaNumber(app, s.XText);
    // The box's first text names it; the hint quotes what the user typed over it.
    const Extended typed = withHint([&] { return StrToFloat(s.XText.str(), app.DecimalSeparator); },
                                    typedTextHint(app.controls.Edit10.text, "the box \"Z for red shift\""));
    const Extended z = checkedResult(roundToSingle(typed));
    app.controls.Edit10.text = FloatToStr(z, app.DecimalSeparator);

    const auto points = static_cast<std::size_t>(std::clamp(s.PointCount, 0, MaxPoints));
    const ShiftedWavelengths shifted = shiftWavelengths(std::span(s.SpectrumX.data(), points), z);
    const std::span<const Extended> y(s.SpectrumY.data(), shifted.x.size());
    // A change of the wavelength scale leaves every intensity, and so its σ, as it was.
    const std::span<const Extended> sigma = spectrumSigmaOf(app);
    std::vector<Extended> kept(sigma.begin(), sigma.begin() + std::min(sigma.size(), shifted.x.size()));
    if (shifted.fault) {
        // The points before a fault keep their new values, each with its intensity.
        keepResult(app, shifted.x, y, std::move(kept), ResultLength::OfSpectrum);
        throw *shifted.fault;
    }
    publishResult(app, shifted.x, y, std::move(kept), ShiftedFile, ShiftedWriteFailure,
                  ResultLength::OfSpectrum);
}
