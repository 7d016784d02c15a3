#pragma once

#include <optional>
#include <string>
#include <string_view>

/**
 * @brief How a velocity is read from a wavelength λ about a rest wavelength λ0 (c in km/s):
 * optical v = c (λ - λ0) / λ0, radio v = c (ν0 - ν) / ν0 = c (λ - λ0) / λ, relativistic
 * v = c (λ² - λ0²) / (λ² + λ0²).
 */
enum class VelocityConvention { Optical, Radio, Relativistic };

/** @brief "optical", "radio" or "relativistic". */
std::string_view conventionName(VelocityConvention convention);

/** @brief The convention a text names (those three words, any case); none otherwise. */
std::optional<VelocityConvention> conventionNamed(std::string_view text);

/** @brief The velocity (km/s) of wavelength λ about λ0 (same unit, both > 0). */
double velocityOf(double wavelength, double restWavelength, VelocityConvention convention);

/**
 * @brief The wavelength of velocity v (km/s) about λ0; none when the convention has no wavelength for it
 * (optical v ≤ -c, radio v ≥ c, relativistic |v| ≥ c).
 */
std::optional<double> wavelengthOf(double velocity, double restWavelength, VelocityConvention convention);

/** @brief Why a velocity has no wavelength under the convention, e.g. "is not below c for the radio
 * convention". */
std::string velocityLimitText(VelocityConvention convention);
