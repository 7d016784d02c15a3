#pragma once

#include "import/imported_spectrum.h"

#include <string_view>

/**
 * @brief The spectrum of a text table as pipelines and astropy write them: lines starting with '#',
 * '%', '!' or ';' and empty lines are skipped, as are the lines before the first row of numbers;
 * fields are separated by commas, tabs or blanks. A header row of names just above the numbers (CSV,
 * ECSV) picks the wavelength and flux columns by name (see columnRole), else the first two numeric
 * columns are X and Y. Numbers are read with '.' whatever the locale; "nan" values are left out. Fields
 * separated by ';' may write their decimals with ','. A UTF-8 byte-order mark at the start is skipped.
 * Throws SpectrumFormatError (naming the line) for a row that breaks off or holds text where a number
 * belongs.
 */
ImportedSpectrum readTextSpectrum(std::string_view text);
