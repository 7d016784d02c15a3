#pragma once

#include "measure/line_measurement.h"
#include "spectrum/physical_constants.h"

#include <optional>
#include <span>
#include <string>

/** @brief A Gaussian fitted over the straight continuum of two marks, with its errors. */
struct GaussianFit {
    double centre = 0;
    double sigma = 0;
    double amplitude = 0;       // positive for emission, negative for absorption
    double fwhm = 0;            // 2 sqrt(2 ln 2) sigma
    double flux = 0;            // amplitude sigma sqrt(2 pi)
    MaybeValue equivalentWidth; // -flux / continuum at the centre
    double continuumAtCentre = 0;
    double rms = 0; // root mean square of the residuals
    double centreError = 0;
    double sigmaError = 0;
    double amplitudeError = 0;
    double fwhmError = 0;
    double fluxError = 0;
    std::optional<double> ewError; // fluxError / |continuum at the centre|, with W
    /** @brief The errors are absolute, from σ of the pixels; otherwise they come from the residuals. */
    bool errorsFromSigma = false;
    /** @brief Why σ was given but not used (a σ that is not a positive number). */
    std::string sigmaIgnoredReason;
    int pixels = 0;
};

/**
 * @brief Fits I = C(x) + A exp(-(x - centre)^2 / (2 sigma^2)) by Levenberg-Marquardt to the pixels whose
 * centre lies between the marks, the continuum C held at the line through the marks, starting from the
 * direct measurement `start`, to the optimum within rounding (repeated fits agree to ~1e-12).
 *
 * With `sigma` (σ of each point, empty for none) it minimises Σ ((I - model) / σ)² and the errors are
 * absolute, from (J^T W J)^-1 with W = diag(1/σ²). Without, it minimises the plain sum of squares and
 * the errors come from the residuals: s² (J^T J)^-1 with s² the residual sum of squares over (pixels - 3).
 * A σ between the marks that is not a positive finite number makes it fit as without σ, with the reason.
 * Throws MeasureRefusal for fewer than 4 pixels, a fit that does not converge, a centre that leaves the
 * marks, or parameters the data cannot determine.
 */
GaussianFit fitGaussian(std::span<const double> x, std::span<const double> y, const ContinuumMarks& marks,
                        const LineMeasurement& start, std::span<const double> sigma = {});
