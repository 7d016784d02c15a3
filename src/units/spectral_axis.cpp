/*
 * Converts spectral axis values between frames by passing each value through a wavelength in
 * Angstrom. wavelengthInMedium and vacuumWavelengthOf turn an axis value into a wavelength,
 * axisValueOf and axisValueOfVacuum turn a wavelength back into an axis value, and convertAxis
 * runs every point through this pair. Frequency, wavenumber and energy are vacuum quantities,
 * while wavelengths and velocities are in the frame's medium, with Unknown handled as vacuum.
 * Failures are UnitError, with text meant for the user.
 */
#include "units/spectral_axis.h"

#include "platform/number_conversions.h"
#include "spectrum/physical_constants.h"
#include "units/air_vacuum.h"

#include <cmath>

namespace {

// h c / e in eV Angstrom, from the exact SI values of h, c and e.
constexpr double ElectronVoltAngstrom = 6.62607015e-34 * SpeedOfLight / 1.602176634e-19 * 1e10;
// c in Angstrom per second.
constexpr double SpeedOfLightAngstrom = SpeedOfLight * 1e10;

// Only Air returns true, so an Unknown medium is handled as vacuum everywhere in this file.
bool inAir(WavelengthMedium medium)
{
    return medium == WavelengthMedium::Air;
}

std::string number(double value)
{
    return FloatToStr(value, '.');
}

} // namespace

double wavelengthInMedium(double value, const AxisFrame& frame)
{
    const double base = value * frame.unit.scale;
    switch (frame.unit.quantity) {
    case SpectralQuantity::Wavelength:
        // The test is written !(base > 0) so that NaN is refused along with zero and negatives;
        // 500 nm gives 5000 Angstrom.
        if (!(base > 0) || !std::isfinite(base))
            throw UnitError("the wavelength " + number(value) + " is not above zero");
        return base;
    case SpectralQuantity::Velocity: {
        // wavelengthOf gives none for a speed the convention has no wavelength for, and the
        // message names that limit.
        const std::optional<double> wavelength = wavelengthOf(base, frame.restAngstrom, frame.convention);
        if (!wavelength || !std::isfinite(*wavelength))
            throw UnitError("the velocity " + number(base) + " km/s " + velocityLimitText(frame.convention));
        return *wavelength;
    }
    default: {
        // Frequency, wavenumber and energy reach this case. vacuumWavelengthOf handles these
        // quantities itself, so the two functions never call each other in a loop.
        const double vacuum = vacuumWavelengthOf(value, frame);
        return inAir(frame.medium) ? vacuumToAir(vacuum) : vacuum;
    }
    }
}

double vacuumWavelengthOf(double value, const AxisFrame& frame)
{
    const double base = value * frame.unit.scale;
    double vacuum = 0;
    switch (frame.unit.quantity) {
    case SpectralQuantity::Frequency:
        // 1 GHz is 1e9 Hz, about 2.998e9 Angstrom; 20000 cm-1 gives 1e8 / 20000 = 5000 Angstrom; 2
        // eV gives about 6199 Angstrom. A zero value divides to infinity and is refused below.
        vacuum = SpeedOfLightAngstrom / base;
        break;
    case SpectralQuantity::Wavenumber:
        vacuum = 1e8 / base;
        break;
    case SpectralQuantity::Energy:
        vacuum = ElectronVoltAngstrom / base;
        break;
    default: {
        // Wavelength and velocity values are first put in the frame's medium, then moved to vacuum
        // for an air frame.
        const double wavelength = wavelengthInMedium(value, frame);
        return inAir(frame.medium) ? airToVacuum(wavelength) : wavelength;
    }
    }
    if (!(vacuum > 0) || !std::isfinite(vacuum))
        throw UnitError("the " + std::string(quantityName(frame.unit.quantity)) + " " + number(value) + " " +
                        std::string(frame.unit.name) + " gives no wavelength (it is not above zero)");
    return vacuum;
}

double axisValueOfVacuum(double vacuumAngstrom, const AxisFrame& frame)
{
    switch (frame.unit.quantity) {
    case SpectralQuantity::Frequency:
        // These invert vacuumWavelengthOf and then divide by the unit's scale: 5000 Angstrom in
        // GHz is 2.998e18 / 5000 / 1e9, about 599585 GHz.
        return SpeedOfLightAngstrom / vacuumAngstrom / frame.unit.scale;
    case SpectralQuantity::Wavenumber:
        return 1e8 / vacuumAngstrom / frame.unit.scale;
    case SpectralQuantity::Energy:
        return ElectronVoltAngstrom / vacuumAngstrom / frame.unit.scale;
    default:
        return axisValueOf(vacuumAngstrom, WavelengthMedium::Vacuum, frame);
    }
}

double axisValueOf(double angstrom, WavelengthMedium medium, const AxisFrame& frame)
{
    const bool wanted = inAir(frame.medium);
    const bool given = inAir(medium);
    switch (frame.unit.quantity) {
    case SpectralQuantity::Wavelength:
    case SpectralQuantity::Velocity: {
        // The wavelength is moved into the frame's medium first, so that a velocity is measured
        // against a rest wavelength in that same medium.
        const double inFrame = wanted == given ? angstrom
                               : wanted        ? vacuumToAir(angstrom)
                                               : airToVacuum(angstrom);
        if (frame.unit.quantity == SpectralQuantity::Wavelength)
            return inFrame / frame.unit.scale;
        return velocityOf(inFrame, frame.restAngstrom, frame.convention) / frame.unit.scale;
    }
    default:
        // Other quantities are vacuum ones, so an air wavelength is moved to vacuum first.
        return axisValueOfVacuum(given ? airToVacuum(angstrom) : angstrom, frame);
    }
}

std::vector<double> convertAxis(std::span<const double> values, const AxisFrame& from, const AxisFrame& to)
{
    // Identical frames give back an untouched copy, which adds no rounding.
    if (from == to)
        return {values.begin(), values.end()};
    std::vector<double> converted;
    converted.reserve(values.size());
    // This covers wavelength to wavelength with the same air/vacuum treatment: 500 nm to Angstrom
    // is 500 * 10 / 1 = 5000.
    const bool scaleOnly = from.unit.quantity == SpectralQuantity::Wavelength &&
                           to.unit.quantity == SpectralQuantity::Wavelength &&
                           inAir(from.medium) == inAir(to.medium);
    for (std::size_t i = 0; i < values.size(); ++i) {
        try {
            if (scaleOnly) {
                converted.push_back(wavelengthInMedium(values[i], from) / to.unit.scale);
                continue;
            }
            const double wavelength = wavelengthInMedium(values[i], from);
            converted.push_back(axisValueOf(wavelength, from.medium, to));
        } catch (const UnitError& error) {
            // Points are numbered from one in messages.
            throw UnitError("point " + std::to_string(i + 1) + ": " + error.what());
        }
        // This catches results that raised no error in the conversion itself, such as an infinite
        // value.
        if (!std::isfinite(converted.back()))
            throw UnitError("point " + std::to_string(i + 1) + " (" + number(values[i]) + " " +
                            std::string(from.unit.name) + ") has no finite value in " +
                            std::string(to.unit.name));
    }
    return converted;
}

std::string axisTitleOf(const AxisFrame& frame)
{
    std::string title;
    switch (frame.unit.quantity) {
    case SpectralQuantity::Wavelength:
        title = "Wavelength";
        // An Unknown medium adds no suffix. Velocity titles mention the medium only for air.
        if (frame.medium != WavelengthMedium::Unknown)
            title += frame.medium == WavelengthMedium::Air ? " (air)" : " (vacuum)";
        break;
    case SpectralQuantity::Frequency:
        title = "Frequency";
        break;
    case SpectralQuantity::Wavenumber:
        title = "Wavenumber";
        break;
    case SpectralQuantity::Energy:
        title = "Energy";
        break;
    case SpectralQuantity::Velocity:
        title = "Velocity (" + std::string(conventionName(frame.convention)) + ", rest " +
                number(frame.restAngstrom) + " Angstrom" +
                (frame.medium == WavelengthMedium::Air ? " air" : "") + ")";
        break;
    }
    return title + " [" + std::string(frame.unit.name) + "]";
}
