#pragma once

#include "import/imported_spectrum.h"
#include "script/batch_catalogue.h"

#include <filesystem>
#include <string>
#include <vector>

/**
 * @brief The rows as a FITS file: an empty primary HDU and one binary table CATALOGUE with the CSV's
 * columns in the CSV's order. quality, row and measurement are 32-bit integers; a column whose every
 * value is a number (or undefined: NaN) holds doubles; any other holds fixed-width text (undefined:
 * blank). The table's header also names the program version (PROGVER) and the script's SHA-256
 * (SCRIPTSH) of the first row. SpectrumFormatError when cfitsio cannot make it.
 */
std::string catalogueFits(const std::vector<CatalogueRow>& rows);

/**
 * @brief The rows of a FITS catalogue that is simple (one binary table after the primary HDU, each
 * column one text, integer or floating-point value a row): text as it is (blank: no cell), integers
 * as written, other numbers in their shortest form (NaN: undefined, no cell). SpectrumFormatError
 * naming what is not simple, or what cfitsio cannot read.
 */
std::vector<CatalogueRow> readCatalogueFits(const std::filesystem::path& file);
