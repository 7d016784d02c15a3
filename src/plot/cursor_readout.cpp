/*
 * Builds the status-bar text for the mouse over the plot. `cursorReadout` takes the frame of the
 * picture on display and checks that there is a plot whose axes map pixels. It turns the pixel
 * into values by the inverse mapping, then adds the spectrum point nearest in X, found by a linear
 * scan, and its σ read-out when a σ table exists. `PlotMouseMove` only hands that text to the
 * status bar.
 */
#include "plot/cursor_readout.h"

#include "platform/number_conversions.h"
#include "plot/frame_mapping.h"
#include "plot/pixel_mapping.h"
#include "plot/status_bar.h"
#include "spectrum/result_sigma.h"

#include <algorithm>
#include <cmath>

namespace {

/** `value` with the significant digits that tell values `resolution` apart, at most 15. */
std::string valueText(Extended value, Extended resolution, char separator)
{
    int digits = 15;
    // The digits are those needed to resolve `resolution`. For example, value 6563.47 at 0.05 per
    // pixel gives ceil(log10(131269.4)) + 1 = 7 digits. A zero or non-finite value, or no
    // resolution, keeps 15.
    if (value != 0 && resolution > 0 && std::isfinite(value))
        digits =
            std::clamp(static_cast<int>(std::ceil(std::log10(std::fabs(value) / resolution))) + 1, 1, 15);
    return FloatToStr(roundToSignificantDigits(value, digits), separator);
}

bool insideAxes(const PlotFrame& frame, int x, int y)
{
    // The end pixel may lie on either side of the origin, so the bounds are ordered first, and
    // both edges count as inside.
    const auto between = [](int v, std::int32_t a, std::int32_t b) {
        return v >= std::min(a, b) && v <= std::max(a, b);
    };
    return between(x, OriginColumn, frame.x.endPixel) && between(y, OriginRow, frame.y.endPixel);
}

} // namespace

std::string sigmaReadout(Extended y, Extended sigma)
{
    std::string text = "  sigma=" + FloatToStr(sigma, '.');
    // For example, y = 12.5 and σ = 0.3 give S/N = 41.67 at 4 significant digits.
    if (sigma > 0 && std::isfinite(sigma) && std::isfinite(y))
        text += "  S/N=" + FloatToStr(roundToSignificantDigits(y / sigma, 4), '.');
    return text;
}

std::int32_t nearestPointIndex(const AppState& s, Extended x)
{
    // Clamping keeps the scan within the arrays when `PointCount` is negative or beyond
    // `MaxPoints`. The strict `<` keeps the first of equal distances.
    const std::int32_t count = std::clamp<std::int32_t>(s.PointCount, 0, MaxPoints);
    std::int32_t best = -1;
    Extended bestDistance = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        const Extended distance = std::fabs(s.SpectrumX[i] - x);
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

std::string cursorReadout(const App& app, int x, int y)
{
    const AppState& s = app.state;
    // The picture on display says which value a pixel shows, whatever the axis settings are now.
    const PlotFrame frame = frameOnDisplay(app);
    const FrameAxis& fx = frame.x;
    const FrameAxis& fy = frame.y;
    const bool drawn = app.controls.Image1.picture.frame().has_value();
    if (s.PointCount <= 0 || (!drawn && !mapsPixels(frame)))
        return "No plot: load a spectrum and plot it";
    // A plot drawn on an axis without span (a constant spectrum, or 0 steps typed) is on screen, but
    // no pixel of that axis stands for a value.
    if (!mapsPixels(frame)) {
        // X is named when its values or its pixels coincide; otherwise Y must be the axis lacking
        // span.
        const std::string axis = fx.end == fx.start || fx.endPixel == OriginColumn ? "X" : "Y";
        return "The plot's " + axis +
               " axis spans nothing (a constant spectrum?), so the cursor reads no value: "
               "set that axis in \"AXIS " +
               axis + "\" and plot again";
    }
    if (!insideAxes(frame, x, y))
        return "Outside the axes";
    // A new display: '.' whatever the designed separator.
    const char separator = '.';
    const Extended xValue = columnToValue(x, fx.start, fx.end, fx.endPixel);
    const Extended yValue = rowToValue(y, fy.start, fy.end, fy.endPixel);
    // The value width of one pixel on each axis sets how many digits `valueText` keeps.
    const Extended xPerPixel = std::fabs((fx.end - fx.start) / (fx.endPixel - OriginColumn));
    const Extended yPerPixel = std::fabs((fy.end - fy.start) / (OriginRow - fy.endPixel));
    std::string text =
        "X=" + valueText(xValue, xPerPixel, separator) + "  Y=" + valueText(yValue, yPerPixel, separator);
    // `PointCount` is positive past the first check, so the scan finds a point and the index is
    // not -1.
    const std::int32_t nearest = nearestPointIndex(s, xValue);
    text += "   nearest point " + IntToStr(nearest + 1) +
            ": X=" + FloatToStr(s.SpectrumX[nearest], separator) +
            "  Y=" + FloatToStr(s.SpectrumY[nearest], separator);
    if (const std::span<const Extended> sigma = spectrumSigmaOf(app); !sigma.empty())
        text += sigmaReadout(s.SpectrumY[nearest], sigma[nearest]);
    return text;
}

void PlotMouseMove(App& app, int x, int y)
{
    showStatus(app, cursorReadout(app, x, y));
}
