/*
 * Computes the X value of every pixel of a 1-D FITS image, either from its axis keywords or from
 * the first aperture of an IRAF multispec WAT2 entry. imageDispersion and multispecDispersion both
 * build evenly spaced values with linearValues and raise ten to them where the axis is log10. Both
 * end with requireFiniteX, so an overflowed X is refused. firstMultispecAperture parses the text
 * into the MultispecAperture that multispecDispersion consumes. Every failure is a
 * SpectrumFormatError whose text names the key or rule concerned.
 */
#include "import/fits_dispersion.h"

#include "import/blank_separated.h"
#include "import/imported_spectrum.h"

#include <charconv>
#include <cmath>

namespace {

// An absent key passes; only a present key holding NaN or infinity is refused.
void requireFinite(std::optional<double> value, const char* key)
{
    if (value && !std::isfinite(*value))
        throw SpectrumFormatError(std::string(key) + " is not a finite number");
}

// A zero step would give every pixel the same X, so it is refused as zero; NaN or infinity is
// refused as not finite.
void requireUsableStep(double step, const std::string& key)
{
    if (!std::isfinite(step) || step == 0)
        throw SpectrumFormatError(key + " is " + (step == 0 ? "zero" : "not a finite number") +
                                  ", so the pixels have no X values");
}

// Pixels are numbered from 1 as in FITS, so pixel i+1 lies (i+1 − referencePixel) steps from
// start. For example, start 4000, step 2 and referencePixel 1 give 4000, 4002, 4004.
std::vector<double> linearValues(double start, double step, double referencePixel, std::size_t pixels)
{
    std::vector<double> x(pixels);
    for (std::size_t i = 0; i < pixels; ++i)
        x[i] = start + (static_cast<double>(i + 1) - referencePixel) * step;
    return x;
}

// std::from_chars does not accept a leading '+', so it is skipped here. The whole word must parse,
// so "12abc", an empty word or a lone "+" throws.
double numberWord(std::string_view word)
{
    double value = 0;
    const char* begin = word.data();
    if (!word.empty() && word.front() == '+')
        ++begin;
    const auto [end, error] = std::from_chars(begin, word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        throw SpectrumFormatError("the multispec entry of aperture 1 holds \"" + std::string(word) +
                                  "\", which is not a number");
    return value;
}

} // namespace

namespace {

DispersionAxis keywordDispersion(const AxisKeys& keys, std::size_t pixels)
{
    requireFinite(keys.crval1, "CRVAL1");
    requireFinite(keys.crpix1, "CRPIX1");
    requireFinite(keys.coeff0, "COEFF0");
    // Either COEFF0 or COEFF1 alone selects the SDSS form, which ignores CRVAL1, CDELT1 and
    // CRPIX1. A missing COEFF1 gives step 1, and a missing COEFF0 gives start 0.
    if (keys.coeff0 || keys.coeff1) {
        const double step = keys.coeff1.value_or(1.0);
        requireUsableStep(step, "COEFF1");
        DispersionAxis axis{linearValues(keys.coeff0.value_or(0.0), step, 1.0, pixels),
                            "COEFF0/COEFF1 (log10)"};
        raiseTenToEach(axis.x, axis.rule);
        return axis;
    }

    // CDELT1 wins when both keys exist; the message names CD1_1 only when that key supplied the
    // step.
    const bool hasCdelt = keys.cdelt1.has_value();
    const double step = hasCdelt ? *keys.cdelt1 : keys.cd1_1.value_or(1.0);
    requireUsableStep(step, hasCdelt || !keys.cd1_1 ? "CDELT1" : "CD1_1");
    const double start = keys.crval1.value_or(0.0);
    // CRPIX1 defaults to 0, so without it pixel 1 lies one step past CRVAL1.
    const double referencePixel = keys.crpix1.value_or(0.0);

    // The comparison is exact and case-sensitive, so ctype1 must already be in upper case to
    // match.
    if (keys.ctype1 == "WAVE-LOG") {
        // CRVAL1 both divides the exponent and scales the result, so a start of zero or below is
        // refused. For example, CRVAL1 5000, CDELT1 1 and CRPIX1 1 put pixel 2 at 5000·e^(1/5000)
        // ≈ 5001.0.
        if (start <= 0)
            throw SpectrumFormatError("CRVAL1 of a WAVE-LOG axis is not above zero");
        std::vector<double> x(pixels);
        for (std::size_t i = 0; i < pixels; ++i)
            x[i] = start * std::exp(step * (static_cast<double>(i + 1) - referencePixel) / start);
        return {std::move(x), "the WAVE-LOG axis"};
    }
    // With DC-FLAG = 1 or LOGLIN, the linear values are log10 wavelengths and are raised to powers
    // of ten afterwards.
    if (keys.dcFlag == 1.0 || keys.ctype1 == "LOGLIN") {
        DispersionAxis axis{linearValues(start, step, referencePixel, pixels), "the log-linear axis (log10)"};
        raiseTenToEach(axis.x, axis.rule);
        return axis;
    }
    return {linearValues(start, step, referencePixel, pixels), "the linear axis"};
}

} // namespace

DispersionAxis imageDispersion(const AxisKeys& keys, std::size_t pixels)
{
    // The keys are finite, so an X that is not has overflowed.
    DispersionAxis axis = keywordDispersion(keys, pixels);
    requireFiniteX(axis.x, axis.rule);
    return axis;
}

MultispecAperture firstMultispecAperture(std::string_view wat2)
{
    // Each occurrence of "spec1" is tried in turn. One not followed, after blanks, by '=' is
    // skipped, so "spec10 = ..." does not match because its next character is '0'.
    std::size_t at = wat2.find("spec1");
    while (at != std::string_view::npos) {
        std::size_t next = wat2.find_first_not_of(' ', at + 5);
        if (next != std::string_view::npos && wat2[next] == '=') {
            const std::size_t open = wat2.find('"', next);
            const std::size_t close = open == std::string_view::npos ? open : wat2.find('"', open + 1);
            // An opening quote without a closing one ends the search, so the missing-entry error
            // below is thrown.
            if (close == std::string_view::npos)
                break;
            const auto words = blankSeparated(wat2.substr(open + 1, close - open - 1));
            // Words 2 to 6 are dtype, w1, dw, nw and z, so seven words are the least that give a
            // dispersion.
            if (words.size() < 7)
                throw SpectrumFormatError("the multispec entry of aperture 1 has " +
                                          std::to_string(words.size()) +
                                          " numbers, fewer than the 7 that give its dispersion");
            MultispecAperture aperture;
            const double type = numberWord(words[2]);
            // A dtype that is not a whole number, or is 100 or more in size, becomes 99, which
            // multispecDispersion refuses. For example, 1.5 gives 99 and 1.0 gives 1.
            aperture.dispersionType =
                type == std::floor(type) && std::abs(type) < 100 ? static_cast<int>(type) : 99;
            aperture.w1 = numberWord(words[3]);
            aperture.dw = numberWord(words[4]);
            const double count = numberWord(words[5]);
            // A negative, NaN or huge count becomes 0, which readImage takes as no limit on the
            // image's own length.
            aperture.pixels = count >= 0 && count < 1e15 ? static_cast<long long>(count) : 0;
            aperture.z = numberWord(words[6]);
            return aperture;
        }
        at = wat2.find("spec1", at + 5);
    }
    throw SpectrumFormatError("its WAT2 cards hold no complete entry for aperture 1 (spec1)");
}

DispersionAxis multispecDispersion(const MultispecAperture& aperture, std::size_t pixels)
{
    // Only types 0 and 1 pass. Types 2 and −1 get a name in the message; other numbers get only
    // their value.
    if (aperture.dispersionType != 0 && aperture.dispersionType != 1) {
        const std::string type = std::to_string(aperture.dispersionType);
        const char* name = aperture.dispersionType == 2    ? " (non-linear)"
                           : aperture.dispersionType == -1 ? " (no dispersion)"
                                                           : "";
        throw SpectrumFormatError("aperture 1 has multispec dispersion type " + type + name +
                                  "; only linear (0) and log-linear (1) are read");
    }
    // A z of −1 or below would make 1 + z zero or negative, dividing by zero or flipping the sign
    // of every X.
    if (!std::isfinite(aperture.w1) || !std::isfinite(aperture.z) || aperture.z <= -1)
        throw SpectrumFormatError("the multispec entry of aperture 1 has an unusable start or redshift");
    requireUsableStep(aperture.dw, "the multispec step of aperture 1");
    DispersionAxis axis{linearValues(aperture.w1, aperture.dw, 1.0, pixels),
                        aperture.dispersionType == 0 ? "aperture 1 of the multispec WAT2 cards (linear)"
                                                     : "aperture 1 of the multispec WAT2 cards (log-linear)"};
    if (aperture.dispersionType == 1)
        raiseTenToEach(axis.x, axis.rule);
    // The redshift division comes after the power of ten; for example, z = 0.5 turns 6000 into
    // 4000.
    for (double& value : axis.x)
        value /= 1.0 + aperture.z;
    // Dividing by a 1 + z close to zero can overflow, so the values are checked again here.
    requireFiniteX(axis.x, axis.rule);
    return axis;
}
