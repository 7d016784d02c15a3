#pragma once

#include <span>
#include <stdexcept>
#include <vector>

/** @brief A correlation that cannot be made or read (no overlap, flat, peak at the window's edge); its text
 * is the message the user sees. */
class VelocityRefusal : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct CorrelationSettings {
    /** @brief The lag window, ± this velocity in km/s. */
    double maxVelocity = 2000;
    /** @brief The template's own velocity (km/s), composed with the relative one into VOBS and z. */
    double templateVelocity = 0;
    /** @brief The fraction of the points at each end the cosine bell tapers. */
    double apodize = 0.2;
    /** @brief The most points of the common log10-λ grid; a finer step would need more is widened. */
    int maxGridPoints = 65536;
};

/** @brief The correlation and its fitted peak. Velocities in km/s, the shift in grid steps. */
struct CorrelationResult {
    /** @brief The grid step in log10 λ. */
    double step = 0;
    int gridPoints = 0;
    /** @brief The lags of the window (in steps) and the normalised correlation at each. */
    std::vector<int> lags;
    std::vector<double> correlation;
    /** @brief Each lag as a velocity, c(10^(lag·step) − 1) in km/s, and the fitted Gaussian there. */
    std::vector<double> velocities;
    std::vector<double> fit;
    /** @brief The fitted Gaussian: centre (the shift), height above its base, σ in steps, base. */
    double shift = 0;
    double height = 0;
    double sigma = 0;
    double base = 0;
    double vrel = 0;
    double vobs = 0;
    double z = 0;
    /** @brief Tonry & Davis r: the height over √2 times the rms of the antisymmetric part. */
    double r = 0;
    /** @brief FWHM of the peak in km/s, and the error 3w/(8(1 + r)) (Kurtz & Mink 1998, rvsao). */
    double fwhm = 0;
    double verr = 0;
};

/**
 * @brief Cross-correlates a spectrum with a template, both flattened (continuum removed, about 0) and with
 * increasing wavelengths: both rebinned (natural cubic spline, rebinSpline) onto the common log10-λ grid of
 * their overlap with the finer of their mean steps, the mean removed, cosine-bell apodised, correlated
 * directly over the lag window; with `weight` (one for each point of the spectrum, none: all 1), taken onto
 * the grid by linear interpolation, c(k) = Σ w f(i) t(i − k) / √(Σ w f² Σ w t²). The highest peak fitted with
 * a Gaussian over a constant, iterated on a window of ±1 FWHM about the centre. VREL = c(10^(shift·step) −
 * 1); 1 + z = (1 + VREL/c)(1 + Vtemplate/c), VOBS = c·z. VelocityRefusal for too few points, no overlap, no
 * weight on the shared wavelengths, a flat correlation, a peak at the window's edge or a fit that fails.
 */
CorrelationResult crossCorrelate(std::span<const double> x, std::span<const double> y,
                                 std::span<const double> tx, std::span<const double> ty,
                                 const CorrelationSettings& settings, std::span<const double> weight = {});
