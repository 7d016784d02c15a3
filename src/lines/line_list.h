#pragma once

#include "spectrum/spectrum_model.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/** @brief A line of the line list: its name, its rest wavelength (Angstrom) in the medium the list gives,
 * and its kind (emission, absorption, sky, telluric). */
struct SpectralLine {
    std::string name;
    double wavelength = 0;
    WavelengthMedium medium = WavelengthMedium::Vacuum;
    std::string kind;
    bool operator==(const SpectralLine&) const = default;
};

/** @brief Why a line list cannot be read; the text names the line. */
class LineListError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/**
 * @brief The lines of a CSV text: `name,wavelength,medium,kind` a line (medium `vacuum` or `air`), blanks
 * around fields ignored, blank lines and lines starting with '#' skipped. LineListError naming the line
 * for a line without four fields, a wavelength that is not a number above zero, or another medium.
 */
std::vector<SpectralLine> parseLineList(std::string_view text);

/** @brief The bundled list's text, built into the program from linelist.csv. */
std::string_view bundledLineList();

/** @brief `base` with `extra` merged in: a line of `extra` named as one of `base` replaces it, the others
 * are added at the end. */
std::vector<SpectralLine> mergedLineList(std::vector<SpectralLine> base,
                                         const std::vector<SpectralLine>& extra);

/** @brief The rest wavelength of a line in `medium` (unknown counts as vacuum), converted by the IAU formula
 * when the list gives it in the other one. */
double restWavelengthIn(const SpectralLine& line, WavelengthMedium medium);
