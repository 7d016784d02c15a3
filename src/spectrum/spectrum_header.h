#pragma once

#include "spectrum/spectrum_model.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/** @brief How a column or HDU holds the uncertainty, judged by its name (any case). */
enum class SigmaKind { None, Sigma, InverseVariance, Variance };

/** @brief err, error, sigma, stddev, uncert: σ itself; ivar, invvar: 1/σ²; var, variance: σ². */
SigmaKind sigmaKind(std::string_view name);

/** @brief σ made from a file's values, with the pixels whose value gives no usable σ. */
struct SigmaFromFile {
    std::vector<double> sigma;
    /** @brief True where the value is NaN, infinite or gives σ ≤ 0 (an inverse variance of 0 is the
     * pipelines' own mark of a bad pixel); such a pixel is masked. */
    std::vector<bool> bad;
    std::size_t badCount = 0;
};

/** @brief σ = value, 1/√value or √value as `kind` says; unusable values are marked bad (σ NaN). */
SigmaFromFile sigmaFromValues(SigmaKind kind, const std::vector<double>& values);

/** @brief The first card with this keyword (exact, upper case), or none. */
const HeaderCard* findCard(const std::vector<HeaderCard>& cards, std::string_view keyword);

/**
 * @brief What identifies the observation: OBJECT; PLUG_RA and PLUG_DEC (else OBJRA/OBJDEC, else RA/DEC, the
 * first pair of which both parse) in degrees, read as numbers of degrees or as sexagesimal text (RA in
 * hours); DATE-OBS; EXPTIME;
 * OBSERVAT, else TELESCOP. The first card of a keyword counts.
 */
Observation observationOf(const std::vector<HeaderCard>& cards);

/**
 * @brief Air or vacuum as the header says: AIRORVAC ('air' or 'vac...'), else VACUUM (T or F), else
 * CTYPE1 AWAV (air) or WAVE (vacuum, as the FITS world coordinates define it); unknown otherwise.
 */
WavelengthMedium mediumOf(const std::vector<HeaderCard>& cards);

/** @brief "air", "vacuum" or "unknown". */
std::string mediumName(WavelengthMedium medium);
