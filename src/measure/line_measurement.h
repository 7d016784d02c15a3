#pragma once

#include "measure/measure_session.h"

#include <optional>
#include <span>
#include <string>

/** @brief Why W = sum of (1 - I/C) dx has no value under the continuum of `marks` (0 at a mark, or
 * crossing 0 between the marks), or an empty text when it has one. */
std::string continuumZeroReason(const ContinuumMarks& marks);

/** @brief A value that may be missing, with the reason why it is. */
struct MaybeValue {
    std::optional<double> value;
    std::string missingReason;
};

/** @brief The direct measurement of a line between two continuum marks. */
struct LineMeasurement {
    double flux = 0;            // sum of (I - C) dx
    MaybeValue equivalentWidth; // sum of (1 - I/C) dx: positive for absorption, negative for emission
    double centre = 0;          // mean X weighted by |I - C| dx
    double peak = 0;            // I - C at the pixel farthest from the continuum (negative for absorption)
    MaybeValue fwhm;            // width at half the peak, crossings interpolated between pixels
    double continuumAtCentre = 0;
    int pixels = 0; // pixels whose centre lies between the marks
};

/**
 * @brief Measures the line of the spectrum (`x`, `y`) between the marks. Each pixel reaches half-way
 * to its neighbours (the end pixels as far out as in); a pixel counts by the width of its part
 * between the marks, with the continuum taken at its centre held inside the marks. X must rise or
 * fall strictly. W is missing (with the reason) when the continuum is 0 at a mark or crosses 0; the
 * FWHM is missing when the line does not fall to half its peak on both sides between the marks.
 * Throws MeasureRefusal for marks off the spectrum or at the same X, no pixel centre between the
 * marks, values that are not finite, or a spectrum that equals the continuum.
 */
LineMeasurement measureLine(std::span<const double> x, std::span<const double> y,
                            const ContinuumMarks& marks);
