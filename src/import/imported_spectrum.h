#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

/** @brief Why a file gives no spectrum (the reason only; the command adds the file's name). */
class SpectrumFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/** @brief A spectrum as an importer read it: points in file order and where they came from. */
struct ImportedSpectrum {
    std::vector<double> x;
    std::vector<double> y;
    /** @brief Where the points came from, e.g. "from HDU 1 (COADD), X from loglam (Angstrom)". */
    std::string source;
    /** @brief Points of the file left out: NaN or blank values, masked pixels. */
    std::size_t leftOut = 0;
};

/**
 * @brief Keeps the points whose X and Y are finite and whose mask entry (when `masked` is not empty)
 * is false, counting the others in `leftOut`; then checks that X runs strictly up or strictly down.
 * Throws SpectrumFormatError when no point is left, or for a repeated or out-of-order X.
 */
void keepValidPoints(ImportedSpectrum& spectrum, const std::vector<bool>& masked = {});

/** @brief The points whose X lies between `from` and `to` (either order, both included). */
ImportedSpectrum pointsInWindow(const ImportedSpectrum& spectrum, double from, double to);

/** @brief "Imported N points SOURCE" with ", K left out (NaN, blank or masked)" when K is not zero. */
std::string importSummary(const ImportedSpectrum& spectrum);
