#include "import/imported_spectrum.h"

#include "platform/number_conversions.h"

#include <algorithm>
#include <cmath>

namespace {

std::string pointText(double value)
{
    return FloatToStr(value, '.');
}

// A repeated X or a change of direction makes the spectrum unplottable as a curve and hides an
// error in the file, so it is refused rather than sorted.
void checkMonotonic(const std::vector<double>& x)
{
    if (x.size() < 2)
        return;
    const bool rising = x[1] > x[0];
    for (std::size_t i = 1; i < x.size(); ++i) {
        if (x[i] == x[i - 1])
            throw SpectrumFormatError("X value " + pointText(x[i]) + " appears twice (points " +
                                      std::to_string(i) + " and " + std::to_string(i + 1) + ")");
        if ((x[i] > x[i - 1]) != rising)
            throw SpectrumFormatError("X values change direction at point " + std::to_string(i + 1) + " (" +
                                      pointText(x[i - 1]) + " then " + pointText(x[i]) + ")");
    }
}

} // namespace

void keepValidPoints(ImportedSpectrum& spectrum, const std::vector<bool>& masked)
{
    std::size_t kept = 0;
    const std::size_t count = std::min(spectrum.x.size(), spectrum.y.size());
    for (std::size_t i = 0; i < count; ++i) {
        const bool bad = !std::isfinite(spectrum.x[i]) || !std::isfinite(spectrum.y[i]) ||
                         (i < masked.size() && masked[i]);
        if (bad) {
            ++spectrum.leftOut;
            continue;
        }
        spectrum.x[kept] = spectrum.x[i];
        spectrum.y[kept] = spectrum.y[i];
        ++kept;
    }
    spectrum.x.resize(kept);
    spectrum.y.resize(kept);
    if (kept == 0)
        throw SpectrumFormatError(spectrum.leftOut == 0 ? "it holds no points"
                                                        : "none of its " + std::to_string(spectrum.leftOut) +
                                                              " points has a finite, unmasked value");
    checkMonotonic(spectrum.x);
}

ImportedSpectrum pointsInWindow(const ImportedSpectrum& spectrum, double from, double to)
{
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    ImportedSpectrum window;
    window.source = spectrum.source;
    window.leftOut = spectrum.leftOut;
    for (std::size_t i = 0; i < spectrum.x.size(); ++i) {
        if (spectrum.x[i] >= low && spectrum.x[i] <= high) {
            window.x.push_back(spectrum.x[i]);
            window.y.push_back(spectrum.y[i]);
        }
    }
    return window;
}

std::string importSummary(const ImportedSpectrum& spectrum)
{
    std::string text = "Imported " + std::to_string(spectrum.x.size()) + " points " + spectrum.source;
    if (spectrum.leftOut != 0)
        text += ", " + std::to_string(spectrum.leftOut) + " left out (NaN, blank or masked)";
    return text;
}
