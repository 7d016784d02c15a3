#pragma once

#include "platform/extended.h"
#include "spectrum/spectrum_model.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/** @brief A spectrum written as FITS bytes and how it was laid out (for the message). */
struct FitsExport {
    std::string bytes;
    std::string layout;
    /** @brief Imported header cards cfitsio refused to write (keywords FITS does not allow). */
    std::size_t cardsLeftOut = 0;
};

/** @brief What the spectrum model adds to an export; empty, the file is what it always was. */
struct FitsExportExtras {
    /** @brief σ point for point with X and Y, or empty. */
    std::span<const Extended> sigma;
    /** @brief The imported header cards; the structural ones the writer makes itself are left out. */
    std::vector<HeaderCard> header;
    std::string spectralUnit;
    std::string fluxUnit;
    WavelengthMedium medium = WavelengthMedium::Unknown;
};

/** @brief Whether the writer makes the card itself (or it describes the source's layout), so that
 * the imported card is not written back: SIMPLE, BITPIX, NAXIS*, EXTEND, PCOUNT, GCOUNT, XTENSION,
 * EXTNAME, TFIELDS and the column keywords, the axis keywords, the data scaling, CHECKSUM, DATASUM,
 * END, OBJECT, BUNIT, AIRORVAC (written from the model), the two COMMENT cards cfitsio puts in
 * every primary header, and the tile compression's (ZIMAGE, ZCMPTYPE, ZNAXISn, ZTILEn, ZNAMEn, ...). */
bool isWrittenByTheWriter(const HeaderCard& card);

/**
 * @brief The spectrum as a FITS file with OBJECT = `object` (characters FITS cannot hold become '?').
 * X evenly spaced (to 1e-9 of the step) gives a 1-D image with a linear axis (CTYPE1 'LINEAR', CRPIX1 1,
 * CRVAL1, CDELT1, DC-FLAG 0); evenly spaced in log10, a log-linear one (DC-FLAG 1, CRVAL1 and CDELT1 in
 * log10). The axis keeps the shortest decimal start and step with which reading the file back gives
 * every X its table text (FloatToStr) again; when none does, and for any other X, the file is an empty
 * primary HDU and a binary table SPECTRUM with double columns WAVE and FLUX. Throws
 * SpectrumFormatError if cfitsio fails.
 * With `extras`: the header cards follow in the primary HDU (the first card of a keyword only, comments
 * and history all); CUNIT1/BUNIT (TUNITn in the table); AIRORVAC 'air' or 'vac' and, on a linear
 * axis, CTYPE1 'AWAV' or 'WAVE' when the medium is known; σ as an image extension ERROR after the
 * image, or a third column ERROR of the table.
 */
FitsExport writeFitsSpectrum(std::span<const Extended> x, std::span<const Extended> y,
                             std::string_view object, const FitsExportExtras& extras = {});
