#include "plot/cursor_readout.h"

#include "platform/number_conversions.h"
#include "plot/pixel_mapping.h"
#include "plot/plot_controls.h"

#include <algorithm>
#include <cmath>

namespace {

/** `value` with the significant digits that tell values `resolution` apart, at most 15. */
std::string valueText(Extended value, Extended resolution, char separator)
{
    int digits = 15;
    if (value != 0 && resolution > 0 && std::isfinite(value))
        digits =
            std::clamp(static_cast<int>(std::ceil(std::log10(std::fabs(value) / resolution))) + 1, 1, 15);
    return FloatToStr(roundToSignificantDigits(value, digits), separator);
}

bool hasPlot(const AppState& s)
{
    return s.PointCount > 0 && s.XAxisEndPixel != OriginColumn && s.YAxisEndPixel != OriginRow &&
           s.XAxisEnd != s.XStart && s.YAxisEnd != s.YStart;
}

bool insideAxes(const AppState& s, int x, int y)
{
    const auto between = [](int v, std::int32_t a, std::int32_t b) {
        return v >= std::min(a, b) && v <= std::max(a, b);
    };
    return between(x, OriginColumn, s.XAxisEndPixel) && between(y, OriginRow, s.YAxisEndPixel);
}

} // namespace

std::int32_t nearestPointIndex(const AppState& s, Extended x)
{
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
    if (!hasPlot(s))
        return "No plot: load a spectrum and plot it";
    if (!insideAxes(s, x, y))
        return "Outside the axes";
    const char separator = app.DecimalSeparator;
    const Extended xValue = columnToValue(x, s.XStart, s.XAxisEnd, s.XAxisEndPixel);
    const Extended yValue = rowToValue(y, s.YStart, s.YAxisEnd, s.YAxisEndPixel);
    const Extended xPerPixel = std::fabs((s.XAxisEnd - s.XStart) / (s.XAxisEndPixel - OriginColumn));
    const Extended yPerPixel = std::fabs((s.YAxisEnd - s.YStart) / (OriginRow - s.YAxisEndPixel));
    std::string text =
        "X=" + valueText(xValue, xPerPixel, separator) + "  Y=" + valueText(yValue, yPerPixel, separator);
    const std::int32_t nearest = nearestPointIndex(s, xValue);
    text += "   nearest point " + IntToStr(nearest + 1) +
            ": X=" + FloatToStr(s.SpectrumX[nearest], separator) +
            "  Y=" + FloatToStr(s.SpectrumY[nearest], separator);
    return text;
}

void PlotMouseMove(App& app, int x, int y)
{
    app.controls[StatusBar1].text = cursorReadout(app, x, y);
}
