/*
 * Converts between a wavelength and a velocity about a rest wavelength under the optical, radio
 * and relativistic conventions, names each convention and reads a name back. wavelengthOf inverts
 * velocityOf for each convention and returns none where the inversion gives no finite positive
 * wavelength; velocityLimitText words the matching limit for a message.
 */
#include "units/velocity_convention.h"

#include "platform/text_compare.h"
#include "spectrum/physical_constants.h"

#include <cmath>

std::string_view conventionName(VelocityConvention convention)
{
    switch (convention) {
    case VelocityConvention::Radio:
        return "radio";
    case VelocityConvention::Relativistic:
        return "relativistic";
    // Any value that is not Radio or Relativistic is named optical, in line with the default
    // branches of velocityOf and wavelengthOf.
    default:
        return "optical";
    }
}

std::optional<VelocityConvention> conventionNamed(std::string_view text)
{
    for (const VelocityConvention convention :
         {VelocityConvention::Optical, VelocityConvention::Radio, VelocityConvention::Relativistic})
        if (equalIgnoringCase(conventionName(convention), text))
            return convention;
    return std::nullopt;
}

double velocityOf(double wavelength, double restWavelength, VelocityConvention convention)
{
    const double c = SpeedOfLightKmPerS;
    switch (convention) {
    case VelocityConvention::Radio:
        return c * (wavelength - restWavelength) / wavelength;
    case VelocityConvention::Relativistic: {
        // λ/λ0 is squared as one ratio: e.g. λ = 1.1 λ0 gives ratio 1.21 and v = c·0.21/2.21 ≈
        // 0.095 c.
        const double ratio = (wavelength / restWavelength) * (wavelength / restWavelength);
        return c * (ratio - 1) / (ratio + 1);
    }
    default:
        return c * (wavelength - restWavelength) / restWavelength;
    }
}

std::optional<double> wavelengthOf(double velocity, double restWavelength, VelocityConvention convention)
{
    const double beta = velocity / SpeedOfLightKmPerS;
    switch (convention) {
    case VelocityConvention::Radio:
        // Each limit is written as a negated comparison, so a NaN velocity is refused as well.
        if (!(beta < 1))
            return std::nullopt;
        return restWavelength / (1 - beta);
    case VelocityConvention::Relativistic:
        if (!(std::abs(beta) < 1))
            return std::nullopt;
        return restWavelength * std::sqrt((1 + beta) / (1 - beta));
    default:
        if (!(beta > -1))
            return std::nullopt;
        return restWavelength * (1 + beta);
    }
}

std::string velocityLimitText(VelocityConvention convention)
{
    switch (convention) {
    case VelocityConvention::Radio:
        return "is not below c (299792.458 km/s), the radio convention's limit";
    case VelocityConvention::Relativistic:
        return "is not between -c and c (299792.458 km/s), the relativistic convention's limits";
    default:
        return "is not above -c (-299792.458 km/s), the optical convention's limit";
    }
}
