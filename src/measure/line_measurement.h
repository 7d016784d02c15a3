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
    // Errors from the σ of the pixels, the marked continuum taken as exact; none without σ.
    std::optional<double> fluxError;
    std::optional<double> ewError;
    std::optional<double> centreError;
    /** @brief Why the errors are missing although σ was given (a σ that is not a positive number). */
    std::string errorsMissingReason;
};

/**
 * @brief Measures the line of the spectrum (`x`, `y`) between the marks. Each pixel reaches half-way
 * to its neighbours (the end pixels as far out as in); a pixel counts by the width of its part
 * between the marks, with the continuum taken at its centre held inside the marks. X must rise or
 * fall strictly. W is missing (with the reason) when the continuum is 0 at a mark or crosses 0; the
 * FWHM is missing when the line does not fall to half its peak on both sides between the marks.
 * Throws MeasureRefusal for marks off the spectrum or at the same X, no pixel centre between the
 * marks, values that are not finite, or a spectrum that equals the continuum.
 *
 * With `sigma` (σ of each point, empty for none) the errors follow by first-order propagation of
 * independent pixel errors: σ_F² = Σ (σ_i Δλ_i)², σ_W² = Σ (σ_i Δλ_i / C_i)², σ_c² = Σ (σ_i Δλ_i (x_i −
 * c))² / (Σ |I_i − C_i| Δλ_i)². A σ between the marks that is not a positive finite number leaves the
 * errors out, with the reason.
 */
LineMeasurement measureLine(std::span<const double> x, std::span<const double> y, const ContinuumMarks& marks,
                            std::span<const double> sigma = {});

/** @brief Why `sigma` cannot weigh the point at `x` (not a positive finite number), or an empty text. */
std::string unusableSigmaReason(double sigma, double x);
