#pragma once

#include "lines/line_list.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

/** @brief z and its 1σ error. */
struct RedshiftValue {
    double z = 0;
    std::optional<double> error;
};

/**
 * @brief z = λc / λrest - 1 of a line whose centre λc (with its error σc, when known) lies at rest at λrest;
 * the error is σc / λrest. Both wavelengths in one unit and one medium.
 */
RedshiftValue redshiftFromLine(double centre, std::optional<double> centreError, double rest);

/** @brief The value of a redshift box: a number above -1, or none. */
std::optional<double> redshiftOfText(std::string_view text);

/**
 * @brief The lines ordered by how near their wavelength at redshift z, λrest (1 + z) in `medium`, lies to
 * `centre` (Angstrom, in `medium`): the nearest first, ties in list order.
 */
std::vector<SpectralLine> nearestLines(std::span<const SpectralLine> lines, double centre, double z,
                                       WavelengthMedium medium);
