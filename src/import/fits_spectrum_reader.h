#pragma once

#include "import/imported_spectrum.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

/** @brief Whether bytes begin as a FITS file does: the card "SIMPLE  =" with the value T. */
bool startsLikeFits(std::string_view firstBytes);

/**
 * @brief The one spectrum of a FITS file, found among its HDUs:
 * 1. image HDUs named FLUX and WAVELENGTH (or WAVE): Y and X pixel by pixel;
 * 2. else the first image with data, when it is 1-D (further axes of length 1), X from its axis
 *    keywords (see imageDispersion), or an IRAF multispec image (CTYPE1 'MULTISPE'): its first aperture;
 * 3. every table with one wavelength column and one flux column (see columnRole), as scalar rows or
 *    vectors; an SDSS and_mask column masks its rows.
 * NaN and blank values and masked pixels are left out. Throws SpectrumFormatError when the file is
 * not readable FITS, holds no spectrum or more than one, or its X values are unusable. The bytes are
 * taken, as the reader keeps them while it reads.
 */
ImportedSpectrum readFitsSpectrum(std::string bytes);

/** @brief How many first bytes of a file fitsReadableFromDisk wants to see. */
inline constexpr std::size_t FitsFirstBytesLooked = 64 * 2880;

/**
 * @brief Whether the FITS file `file` of `size` bytes, which begins with `firstBytes`, can be read as it
 * lies on the disk: whole blocks of 2880 bytes, a name cfitsio takes, and a primary header that ends
 * within `firstBytes` and needs no card moved (see readFitsSpectrum). Other files are read whole.
 */
bool fitsReadableFromDisk(const std::filesystem::path& file, std::string_view firstBytes, std::uint64_t size);

/**
 * @brief readFitsSpectrum of a file that cfitsio reads from the disk a block at a time, so that the file
 * is not held beside its points; `size` is the file's size, beyond which no header's claim is believed.
 */
ImportedSpectrum readFitsSpectrumFile(const std::filesystem::path& file, std::uint64_t size);
