#pragma once

#include "import/column_roles.h"
#include "spectrum/spectrum_header.h"
#include "spectrum/spectrum_model.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/** @brief Why a file gives no spectrum (the reason only; the command adds the file's name). */
class SpectrumFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/**
 * @brief A spectrum as an importer read it: the file's points in file order, held once, and which of
 * them are left out (the points kept are the others), with where they came from.
 */
struct ImportedSpectrum {
    /** @brief X and Y of every point of the file, those left out included. */
    std::vector<double> x;
    std::vector<double> y;
    /** @brief Where the points came from, e.g. "from HDU 1 (COADD), X from loglam (Angstrom)". */
    std::string source;
    /** @brief Points of the file left out: NaN or blank values, masked pixels. */
    std::size_t leftOut = 0;
    /** @brief σ point for point with x and y; empty when the file gives none. */
    std::vector<double> sigma;
    /** @brief Which column or HDU gave σ, e.g. "ERROR column of HDU 1"; empty without σ. */
    std::string sigmaSource;
    /** @brief Pixels left out because their σ is unusable (≤ 0, NaN, infinite; an inverse variance 0). */
    std::size_t sigmaMasked = 0;
    /** @brief Why an uncertainty column of the file was not used (its length), for the message. */
    std::string sigmaIgnored;
    /** @brief True for each point left out (set by keepValidPoints). */
    std::vector<bool> masked;
    std::vector<HeaderCard> header;
    std::string spectralUnit;
    std::string fluxUnit;
    WavelengthMedium medium = WavelengthMedium::Unknown;

    /** @brief How many points are kept. */
    std::size_t keptCount() const { return x.size() - leftOut; }
};

/** @brief Kept points of an import picked out for the table: X, Y and σ (empty without σ). */
struct KeptPoints {
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> sigma;
};

/**
 * @brief Marks the points whose X or Y is not finite, whose `fileMask` entry (when `fileMask` is not
 * empty) is true or whose σ (when there is σ) is unusable as left out in `masked`, counting them in
 * `leftOut` (and those of σ in `sigmaMasked`). Then checks that the X of the kept points runs strictly up
 * or strictly down. Throws SpectrumFormatError when no point is kept, or for a repeated or out-of-order
 * X (numbering the kept points).
 */
void keepValidPoints(ImportedSpectrum& spectrum, const std::vector<bool>& fileMask = {});

/**
 * @brief Throws SpectrumFormatError when the X that `rule` computed for a point of the file is not a
 * finite number although every input was finite: X beyond the largest number would otherwise pass for a
 * blank pixel.
 */
void requireFiniteX(const std::vector<double>& x, const std::string& rule);

/**
 * @brief 10 to the power of each log10 wavelength, in place; refused as requireFiniteX says when one
 * overflows (a log that is not finite gives a blank point).
 */
void raiseTenToEach(std::vector<double>& values, const std::string& rule);

/**
 * @brief The kept points whose X lies between `from` and `to` (either order, both included), in file
 * order; all kept points by default.
 */
KeptPoints keptPoints(const ImportedSpectrum& spectrum, double from = -HUGE_VAL, double to = HUGE_VAL);

/** @brief How many kept points keptPoints would pick, without picking them. */
std::size_t keptCountBetween(const ImportedSpectrum& spectrum, double from, double to);

/** @brief "1 point", "2 points": a count and its noun, made plural when the count is not one. */
std::string countOf(std::size_t count, const std::string& noun);

/**
 * @brief "Imported N points SOURCE" with ", K left out (NaN, blank or masked)" when K is not zero; N is
 * `points` (those of a window) when given, else the kept points.
 */
std::string importSummary(const ImportedSpectrum& spectrum, std::optional<std::size_t> points = {});

/**
 * @brief What the import message adds about σ: "σ from the ERROR column of HDU 1" (with the pixels
 * masked for their σ), or "the file has no σ", and an uncertainty column ignored with the file's name.
 */
std::string sigmaSummary(const ImportedSpectrum& spectrum, const std::string& fileName);

/** @brief Records in `sigmaIgnored` that `source` holds `values` values, not one for each point. */
void ignoreSigma(ImportedSpectrum& spectrum, const std::string& source, std::size_t values);

/**
 * @brief Takes σ from `values` read as `kind` says (see sigmaFromValues) when it has one value for each
 * point, naming it `source`; otherwise records in `sigmaIgnored` that `source` holds another count.
 */
void attachSigma(ImportedSpectrum& spectrum, SigmaKind kind, std::vector<double> values,
                 const std::string& source);

/** @brief " (sigma = 1/sqrt of it)" for an inverse variance, " (sigma = sqrt of it)" for a variance. */
std::string sigmaConversionNote(SigmaKind kind);
