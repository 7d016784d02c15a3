#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/** @brief The axis keywords of a 1-D image that decide its X values (absent keys stay empty). */
struct AxisKeys {
    std::string ctype1;
    std::optional<double> crval1, cdelt1, cd1_1, crpix1, dcFlag, coeff0, coeff1;
};

/** @brief X values for the pixels of an image and the rule they came from (for the message). */
struct DispersionAxis {
    std::vector<double> x;
    std::string rule;
};

/**
 * @brief X of pixels p = 1..`pixels` from the axis keywords:
 * - SDSS COEFF0/COEFF1 (in place of CRVAL1/CDELT1, CRPIX1 = 1): 10^(COEFF0 + (p - 1) COEFF1);
 * - CTYPE1 'WAVE-LOG' (natural log): CRVAL1 exp(CDELT1 (p - CRPIX1) / CRVAL1);
 * - DC-FLAG = 1 or CTYPE1 'LOGLIN': 10^(CRVAL1 + (p - CRPIX1) CDELT1);
 * - otherwise linear: CRVAL1 + (p - CRPIX1) CDELT1.
 * CD1_1 stands in for a missing CDELT1; missing keys take the FITS defaults CRPIX1 = 0, CRVAL1 = 0,
 * CDELT1 = 1. Throws SpectrumFormatError for a zero or non-finite step or a non-finite key.
 */
DispersionAxis imageDispersion(const AxisKeys& keys, std::size_t pixels);

/** @brief One aperture of an IRAF multispec image as its WAT2 "specN" entry describes it. */
struct MultispecAperture {
    int dispersionType = -1;
    double w1 = 0;
    double dw = 0;
    long long pixels = 0;
    double z = 0;
};

/** @brief The entry "spec1 = "ap beam dtype w1 dw nw z ..."" of the joined WAT2 text. Throws
 * SpectrumFormatError when it is missing or has too few numbers. */
MultispecAperture firstMultispecAperture(std::string_view wat2);

/**
 * @brief X of pixels 1..`pixels` of a multispec aperture: (w1 + (p - 1) dw) / (1 + z), or
 * 10^(w1 + (p - 1) dw) / (1 + z) for the log-linear type. Other dispersion types are refused by name.
 */
DispersionAxis multispecDispersion(const MultispecAperture& aperture, std::size_t pixels);
