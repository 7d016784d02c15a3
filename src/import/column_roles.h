#pragma once

#include "spectrum/spectrum_model.h"

#include <string_view>
#include <vector>

/** @brief What a table column holds, judged by its name alone (any case). */
enum class ColumnRole { Other, Wavelength, LogWavelength, Flux };

/** @brief wave, wavelength, lambda: Wavelength; loglam (SDSS, log10 of the wavelength):
 * LogWavelength; flux, intensity, counts: Flux; anything else: Other. */
ColumnRole columnRole(std::string_view name);

/** @brief How a column or HDU holds the uncertainty, judged by its name (any case). */
enum class SigmaKind { None, Sigma, InverseVariance, Variance };

/** @brief err, error, sigma, stddev, uncert: σ itself; ivar, invvar: 1/σ²; var, variance: σ². */
SigmaKind sigmaKind(std::string_view name);

/**
 * @brief σ = value, 1/√value or √value as `kind` says; NaN where the value is NaN, infinite or gives
 * σ ≤ 0 (an inverse variance of 0 is the pipelines' own mark of a bad pixel), which keepValidPoints
 * then masks. The values are turned into σ in place, so a column of millions is not held twice.
 */
std::vector<double> sigmaFromValues(SigmaKind kind, std::vector<double> values);

/**
 * @brief Air or vacuum as the header says: AIRORVAC ('air' or 'vac...'), else VACUUM (T or F), else
 * CTYPE1 AWAV (air) or WAVE (vacuum, as the FITS world coordinates define it); unknown otherwise.
 */
WavelengthMedium mediumOf(const std::vector<HeaderCard>& cards);
