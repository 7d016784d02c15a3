/*
 * Turns the points an importer read into the kept set and the words that report it.
 * keepValidPoints marks unusable points in masked and checks that the kept X run one way.
 * keptPoints and keptCountBetween then pick points within an X window using the same
 * kept-and-between test. requireFiniteX and raiseTenToEach refuse an X that overflowed while it
 * was computed. attachSigma and ignoreSigma decide whether σ is used, and importSummary and
 * sigmaSummary word the counts for the import message; the picking functions walk masked, so
 * keepValidPoints must run first.
 */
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
// error in the file, so it is refused rather than sorted. The points are numbered among those kept.
void checkMonotonic(const ImportedSpectrum& spectrum)
{
    // previous and rising are read only from the second kept point on, so their starting values
    // never matter.
    std::size_t kept = 0;
    double previous = 0;
    bool rising = false;
    for (std::size_t i = 0; i < spectrum.masked.size(); ++i) {
        if (spectrum.masked[i])
            continue;
        const double x = spectrum.x[i];
        ++kept;
        // The first kept pair sets the direction: kept X 10 then 12 make rising true, and a
        // following 11 throws "change direction at point 3 (12 then 11)".
        if (kept == 2)
            rising = x > previous;
        if (kept >= 2) {
            // The repeat test comes before the direction test, because an equal X would otherwise
            // be reported as a change of direction.
            if (x == previous)
                throw SpectrumFormatError("X value " + pointText(x) + " appears twice (points " +
                                          std::to_string(kept - 1) + " and " + std::to_string(kept) + ")");
            if ((x > previous) != rising)
                throw SpectrumFormatError("X values change direction at point " + std::to_string(kept) +
                                          " (" + pointText(previous) + " then " + pointText(x) + ")");
        }
        previous = x;
    }
}

std::string overflowMessage(const std::string& rule, std::size_t point)
{
    return rule + " gives point " + std::to_string(point + 1) +
           " an X beyond the largest number (it overflows), so the axis is refused";
}

// Whether a kept point lies within [low, high].
bool keptBetween(const ImportedSpectrum& spectrum, std::size_t i, double low, double high)
{
    return !spectrum.masked[i] && spectrum.x[i] >= low && spectrum.x[i] <= high;
}

} // namespace

void keepValidPoints(ImportedSpectrum& spectrum, const std::vector<bool>& fileMask)
{
    // σ, when present, is read at every index below count.
    const std::size_t count = std::min(spectrum.x.size(), spectrum.y.size());
    const bool withSigma = !spectrum.sigma.empty();
    // masked is rebuilt from scratch, while leftOut and sigmaMasked are added to from their
    // current values.
    spectrum.masked.assign(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        const bool finite = std::isfinite(spectrum.x[i]) && std::isfinite(spectrum.y[i]);
        const bool maskedByFile = i < fileMask.size() && fileMask[i];
        const bool badSigma = withSigma && !(std::isfinite(spectrum.sigma[i]) && spectrum.sigma[i] > 0);
        if (finite && !maskedByFile && !badSigma)
            continue;
        ++spectrum.leftOut;
        // A pixel left out for its X or Y or the file's mask is not counted again for σ.
        if (badSigma && finite && !maskedByFile)
            ++spectrum.sigmaMasked;
        spectrum.masked[i] = true;
    }
    // Points beyond the shorter of X and Y are no points.
    spectrum.x.resize(count);
    spectrum.y.resize(count);
    // keptCount is x.size() minus leftOut, so it is right only after the resize above; an empty
    // file gives "it holds no points", a single NaN point gives "its one point...".
    if (spectrum.keptCount() == 0)
        throw SpectrumFormatError(spectrum.leftOut == 0 ? "it holds no points"
                                  : spectrum.leftOut == 1
                                      ? "its one point has no finite, unmasked value"
                                      : "none of its " + std::to_string(spectrum.leftOut) +
                                            " points has a finite, unmasked value");
    // The order check runs last and sees kept points only, so a NaN X between rising values does
    // not break the order.
    checkMonotonic(spectrum);
}

void requireFiniteX(const std::vector<double>& x, const std::string& rule)
{
    for (std::size_t i = 0; i < x.size(); ++i)
        if (!std::isfinite(x[i]))
            throw SpectrumFormatError(overflowMessage(rule, i));
}

void raiseTenToEach(std::vector<double>& values, const std::string& rule)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double log = values[i];
        values[i] = std::pow(10.0, log);
        // A log that is not finite, such as NaN, leaves a non-finite power for keepValidPoints to
        // drop; only a finite log such as 400, whose power overflows to infinity, is refused.
        if (!std::isfinite(values[i]) && std::isfinite(log))
            throw SpectrumFormatError(overflowMessage(rule, i));
    }
}

KeptPoints keptPoints(const ImportedSpectrum& spectrum, double from, double to)
{
    // The bounds are ordered here, so a window typed as 7000 to 6000 picks the same points as 6000
    // to 7000.
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    // Counting first lets each vector reserve exactly; the loop uses the same keptBetween test, so
    // the count matches the points pushed.
    const std::size_t count = keptCountBetween(spectrum, from, to);
    const bool withSigma = !spectrum.sigma.empty();
    KeptPoints points;
    points.x.reserve(count);
    points.y.reserve(count);
    if (withSigma)
        points.sigma.reserve(count);
    for (std::size_t i = 0; i < spectrum.masked.size(); ++i) {
        if (!keptBetween(spectrum, i, low, high))
            continue;
        points.x.push_back(spectrum.x[i]);
        points.y.push_back(spectrum.y[i]);
        if (withSigma)
            points.sigma.push_back(spectrum.sigma[i]);
    }
    return points;
}

std::size_t keptCountBetween(const ImportedSpectrum& spectrum, double from, double to)
{
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    std::size_t count = 0;
    for (std::size_t i = 0; i < spectrum.masked.size(); ++i)
        count += keptBetween(spectrum, i, low, high) ? 1 : 0;
    return count;
}

std::string countOf(std::size_t count, const std::string& noun)
{
    // countOf(1, "point") gives "1 point"; counts of 0 and 2 give "0 points" and "2 points".
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string importSummary(const ImportedSpectrum& spectrum, std::optional<std::size_t> points)
{
    // A window passes its own count, so the message names the points shown, not all the points
    // kept.
    std::string text =
        "Imported " + countOf(points.value_or(spectrum.keptCount()), "point") + " " + spectrum.source;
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
    // The note about an ignored column is added whether or not σ came from another source.
    if (!spectrum.sigmaIgnored.empty())
        text += "; in \"" + fileName + "\" " + spectrum.sigmaIgnored;
    return text;
}

void ignoreSigma(ImportedSpectrum& spectrum, const std::string& source, std::size_t values)
{
    // Gives, for example, "the ERR column holds 3 values for 5 points and is ignored".
    spectrum.sigmaIgnored = "the " + source + " holds " + countOf(values, "value") + " for " +
                            countOf(spectrum.y.size(), "point") + " and is ignored";
}

void attachSigma(ImportedSpectrum& spectrum, SigmaKind kind, std::vector<double> values,
                 const std::string& source)
{
    // On a length mismatch, sigma and sigmaSource stay as they were.
    if (values.size() != spectrum.y.size()) {
        ignoreSigma(spectrum, source, values.size());
        return;
    }
    spectrum.sigma = sigmaFromValues(kind, std::move(values));
    spectrum.sigmaSource = source;
}

std::string sigmaConversionNote(SigmaKind kind)
{
    switch (kind) {
    case SigmaKind::InverseVariance:
        return " (sigma = 1/sqrt of it)";
    case SigmaKind::Variance:
        return " (sigma = sqrt of it)";
    // Every other kind adds nothing to the message.
    default:
        return "";
    }
}
