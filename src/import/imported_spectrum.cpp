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
    const bool withSigma = !spectrum.sigma.empty();
    spectrum.fileX = spectrum.x;
    spectrum.fileY = spectrum.y;
    spectrum.fileSigma = spectrum.sigma;
    spectrum.fileMasked.assign(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        const bool badSigma = withSigma && !(std::isfinite(spectrum.sigma[i]) && spectrum.sigma[i] > 0);
        const bool bad = !std::isfinite(spectrum.x[i]) || !std::isfinite(spectrum.y[i]) ||
                         (i < masked.size() && masked[i]) || badSigma;
        if (bad) {
            ++spectrum.leftOut;
            // A pixel left out for its X or Y or the file's mask is not counted again for σ.
            if (badSigma && std::isfinite(spectrum.x[i]) && std::isfinite(spectrum.y[i]) &&
                !(i < masked.size() && masked[i]))
                ++spectrum.sigmaMasked;
            spectrum.fileMasked[i] = true;
            continue;
        }
        spectrum.x[kept] = spectrum.x[i];
        spectrum.y[kept] = spectrum.y[i];
        if (withSigma)
            spectrum.sigma[kept] = spectrum.sigma[i];
        ++kept;
    }
    spectrum.x.resize(kept);
    spectrum.y.resize(kept);
    if (withSigma)
        spectrum.sigma.resize(kept);
    if (kept == 0)
        throw SpectrumFormatError(spectrum.leftOut == 0 ? "it holds no points"
                                  : spectrum.leftOut == 1
                                      ? "its one point has no finite, unmasked value"
                                      : "none of its " + std::to_string(spectrum.leftOut) +
                                            " points has a finite, unmasked value");
    checkMonotonic(spectrum.x);
}

void requireFiniteX(const std::vector<double>& x, const std::string& rule, const std::vector<double>* from)
{
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (std::isfinite(x[i]) || (from != nullptr && i < from->size() && !std::isfinite((*from)[i])))
            continue;
        throw SpectrumFormatError(rule + " gives point " + std::to_string(i + 1) +
                                  " an X beyond the largest number (it overflows), so the axis is refused");
    }
}

void raiseTenToEach(std::vector<double>& values, const std::string& rule)
{
    const std::vector<double> logs = values;
    for (double& value : values)
        value = std::pow(10.0, value);
    requireFiniteX(values, rule, &logs);
}

ImportedSpectrum pointsInWindow(const ImportedSpectrum& spectrum, double from, double to)
{
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    // Everything but the points, which are picked below, and the file's points, which the caller moves
    // over once the window is settled: millions of X and Y are not copied for every window asked.
    ImportedSpectrum window;
    window.source = spectrum.source;
    window.leftOut = spectrum.leftOut;
    window.sigmaSource = spectrum.sigmaSource;
    window.sigmaMasked = spectrum.sigmaMasked;
    window.sigmaIgnored = spectrum.sigmaIgnored;
    window.header = spectrum.header;
    window.spectralUnit = spectrum.spectralUnit;
    window.fluxUnit = spectrum.fluxUnit;
    window.medium = spectrum.medium;
    for (std::size_t i = 0; i < spectrum.x.size(); ++i) {
        if (spectrum.x[i] >= low && spectrum.x[i] <= high) {
            window.x.push_back(spectrum.x[i]);
            window.y.push_back(spectrum.y[i]);
            if (!spectrum.sigma.empty())
                window.sigma.push_back(spectrum.sigma[i]);
        }
    }
    return window;
}

std::string countOf(std::size_t count, const std::string& noun)
{
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string importSummary(const ImportedSpectrum& spectrum)
{
    std::string text = "Imported " + countOf(spectrum.x.size(), "point") + " " + spectrum.source;
    if (spectrum.leftOut != 0)
        text += ", " + std::to_string(spectrum.leftOut) + " left out (NaN, blank or masked)";
    return text;
}

std::string sigmaSummary(const ImportedSpectrum& spectrum, const std::string& fileName)
{
    std::string text;
    if (spectrum.sigma.empty()) {
        text = "The file has no uncertainties (no sigma)";
    } else {
        text = "Sigma from the " + spectrum.sigmaSource;
        if (spectrum.sigmaMasked != 0)
            text += ", " + countOf(spectrum.sigmaMasked, "pixel") +
                    " masked for a sigma that is zero, negative, NaN or infinite";
    }
    if (!spectrum.sigmaIgnored.empty())
        text += "; in \"" + fileName + "\" " + spectrum.sigmaIgnored;
    return text;
}

void ignoreSigma(ImportedSpectrum& spectrum, const std::string& source, std::size_t values)
{
    spectrum.sigmaIgnored = "the " + source + " holds " + countOf(values, "value") + " for " +
                            countOf(spectrum.y.size(), "point") + " and is ignored";
}

void attachSigma(ImportedSpectrum& spectrum, SigmaKind kind, const std::vector<double>& values,
                 const std::string& source)
{
    if (values.size() != spectrum.y.size()) {
        ignoreSigma(spectrum, source, values.size());
        return;
    }
    spectrum.sigma = sigmaFromValues(kind, values);
    spectrum.sigmaSource = source;
}

std::string sigmaConversionNote(SigmaKind kind)
{
    switch (kind) {
    case SigmaKind::InverseVariance:
        return " (sigma = 1/sqrt of it)";
    case SigmaKind::Variance:
        return " (sigma = sqrt of it)";
    default:
        return "";
    }
}
