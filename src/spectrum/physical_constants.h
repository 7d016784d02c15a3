#pragma once

/** @brief The speed of light in m/s, and in km/s for velocities measured from spectra. */
inline constexpr double SpeedOfLight = 299792458.0;
inline constexpr double SpeedOfLightKmPerS = SpeedOfLight / 1000;

/** @brief FWHM of a Gaussian over its standard deviation, 2√(2 ln 2), to long double precision for the
 * smoothing's Extended arithmetic and as a double. */
inline constexpr long double FwhmPerSigmaLong = 2.354820045030949382023138652919399275L;
inline constexpr double FwhmPerSigma = static_cast<double>(FwhmPerSigmaLong);
