#pragma once

#include "spectrum/spectrum_model.h"
#include "units/spectral_unit.h"
#include "units/velocity_convention.h"

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

/** @brief Why an axis or its flux cannot be converted; the text says it to the user. */
class UnitError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/**
 * @brief What the values of a spectral axis mean: their unit; for wavelengths and velocities the medium
 * (air or vacuum; unknown counts as vacuum); for velocities the convention and the rest wavelength in
 * Angstrom, in that medium.
 */
struct AxisFrame {
    SpectralUnit unit;
    WavelengthMedium medium = WavelengthMedium::Unknown;
    VelocityConvention convention = VelocityConvention::Optical;
    double restAngstrom = 0;
    bool operator==(const AxisFrame&) const = default;
};

/** @brief The wavelength in Angstrom, in the frame's medium, of one axis value; UnitError for a velocity
 * the convention has no wavelength for, or a value that gives no positive wavelength. */
double wavelengthInMedium(double value, const AxisFrame& frame);

/** @brief The wavelength in Angstrom in vacuum of one axis value (UnitError as above). */
double vacuumWavelengthOf(double value, const AxisFrame& frame);

/** @brief The axis value of a vacuum wavelength in Angstrom. */
double axisValueOfVacuum(double vacuumAngstrom, const AxisFrame& frame);

/** @brief The axis value of a wavelength in Angstrom given in `medium`. */
double axisValueOf(double angstrom, WavelengthMedium medium, const AxisFrame& frame);

/**
 * @brief Every value of an axis in `from` as a value in `to`. The same frame gives the values back as
 * they are, and wavelengths to wavelengths in one medium are only scaled, so that a conversion back to
 * the unit of the values is exact. UnitError (naming the point) when a value cannot be converted.
 */
std::vector<double> convertAxis(std::span<const double> values, const AxisFrame& from, const AxisFrame& to);

/** @brief "Wavelength (air) [Angstrom]", "Frequency [GHz]", "Velocity (radio, rest 6564.61 Angstrom)
 * [km/s]": the title of an axis in the frame. */
std::string axisTitleOf(const AxisFrame& frame);
