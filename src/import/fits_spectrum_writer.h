#pragma once

#include "platform/extended.h"

#include <span>
#include <string>
#include <string_view>

/** @brief A spectrum written as FITS bytes and how it was laid out (for the message). */
struct FitsExport {
    std::string bytes;
    std::string layout;
};

/**
 * @brief The spectrum as a FITS file with OBJECT = `object` (characters FITS cannot hold become '?').
 * X evenly spaced (to 1e-9 of the step) gives a 1-D image with a linear axis (CTYPE1 'LINEAR', CRPIX1 1,
 * CRVAL1, CDELT1, DC-FLAG 0); evenly spaced in log10, a log-linear one (DC-FLAG 1, CRVAL1 and CDELT1 in
 * log10). The axis keeps the shortest decimal start and step with which reading the file back gives
 * every X its table text (FloatToStr) again; when none does, and for any other X, the file is an empty
 * primary HDU and a binary table SPECTRUM with double columns WAVE and FLUX. Throws
 * SpectrumFormatError if cfitsio fails.
 */
FitsExport writeFitsSpectrum(std::span<const Extended> x, std::span<const Extended> y,
                             std::string_view object);
