/*
 * Checks how names are read for spectral units, flux density units and velocity conventions,
 * including names that must be refused. Spectral units must map to a canonical name and a scale,
 * and flux units to a density kind and a scale while keeping the text as written. The velocity
 * cases also check the limit each convention puts on velocity, through a round trip from velocity
 * to wavelength and back.
 */
#include "units/flux_unit.h"
#include "units/spectral_unit.h"
#include "units/velocity_convention.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The names files and users write for the units, and names that are none.
TEST(UnitNames, SpectralUnitsByTheirManySpellings)
{
    // Each scale relates the unit to a base unit of its kind: wavelengths to Angstrom (nm 10, um
    // 1e4, m 1e10), frequency to Hz, energy to eV (keV 1e3), and velocity to km/s (m/s 1e-3).
    const struct {
        const char* text;
        const char* name;
        double scale;
    } cases[] = {
        {"Angstrom", "Angstrom", 1}, {"Angstroms", "Angstrom", 1}, {"angstrom", "Angstrom", 1},
        {"\xc3\x85", "Angstrom", 1}, {"0.1 nm", "Angstrom", 1},    {" nm ", "nm", 10},
        {"\xc2\xb5m", "um", 1e4},    {"micron", "um", 1e4},        {"m", "m", 1e10},
        {"MHz", "MHz", 1e6},         {"GHz", "GHz", 1e9},          {"cm^-1", "cm-1", 1},
        {"1/cm", "cm-1", 1},         {"km s-1", "km/s", 1},        {"m/s", "m/s", 1e-3},
        {"keV", "keV", 1e3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<SpectralUnit> unit = spectralUnitNamed(c.text);
        ASSERT_TRUE(unit);
        EXPECT_EQ(unit->name, c.name);
        // Scales must match exactly, so they have to be stored as written rather than computed.
        EXPECT_EQ(unit->scale, c.scale);
    }
    // Matching is case-sensitive for some names, since "mhz" is refused while "MHz" is read, and a
    // bare length such as "km" is not a spectral unit.
    for (const char* none : {"", "furlong", "mhz", "pixel", "km"})
        EXPECT_FALSE(spectralUnitNamed(none)) << none;
    // The list offered to users is shorter than the set of names that are read.
    EXPECT_EQ(offeredSpectralUnitNames(), "Angstrom, nm, um, Hz, GHz, cm-1, eV, km/s");
}

TEST(UnitNames, FluxDensitiesWithTheirFactors)
{
    const struct {
        const char* text;
        FluxDensity density;
        double scale;
    } cases[] = {
        {"1E-17 erg/cm^2/s/Ang", FluxDensity::PerWavelength, 1e-17},
        {"erg/cm2/s/A", FluxDensity::PerWavelength, 1},
        {"10^-17 erg/s/cm2/Angstrom", FluxDensity::PerWavelength, 1e-17},
        {"erg s-1 cm-2 A-1", FluxDensity::PerWavelength, 1},
        {"W/m2/nm", FluxDensity::PerWavelength, 1e7 * 1e-4 * 0.1},
        {"erg/s/cm2/Hz", FluxDensity::PerFrequency, 1},
        {"Jy", FluxDensity::PerFrequency, 1e-23},
        {"mJy", FluxDensity::PerFrequency, 1e-26},
        {"1e-3 Jy", FluxDensity::PerFrequency, 1e-26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<FluxUnit> unit = fluxUnitNamed(c.text);
        ASSERT_TRUE(unit);
        EXPECT_EQ(unit->density, c.density);
        // The scale is compared as a ratio because products such as 1e-3 x 1e-23 need not come out
        // bit-exact.
        EXPECT_NEAR(unit->scale / c.scale, 1, 1e-15);
        // The unit keeps the text it was read from as its name, numeric prefix included.
        EXPECT_EQ(unit->name, c.text);
    }
    // A flux density needs energy per time, per area and per wavelength or frequency; dropping any
    // of these, as "erg/s/A" drops the area, is refused.
    for (const char* none : {"", "K", "counts", "erg/s/A", "erg/cm2/A", "normalised"})
        EXPECT_FALSE(fluxUnitNamed(none)) << none;
}

TEST(UnitNames, VelocityConventionsAndTheirLimits)
{
    EXPECT_EQ(conventionNamed("Radio"), VelocityConvention::Radio);
    EXPECT_EQ(conventionNamed("relativistic"), VelocityConvention::Relativistic);
    EXPECT_FALSE(conventionNamed("sideways"));
    const struct {
        VelocityConvention convention;
        double inside;
        double beyond;
    } cases[] = {
        {VelocityConvention::Optical, -299792.4, -299792.458},
        {VelocityConvention::Radio, 299792.4, 299792.458},
        {VelocityConvention::Relativistic, 299792.4, -299792.458},
    };
    // Optical refuses -c, radio refuses +c and relativistic refuses both; just inside each limit,
    // a velocity gives a wavelength that converts back to it within 1e-6 km/s.
    for (const auto& c : cases) {
        SCOPED_TRACE(conventionName(c.convention));
        const std::optional<double> wavelength = wavelengthOf(c.inside, 5000, c.convention);
        ASSERT_TRUE(wavelength);
        EXPECT_NEAR(velocityOf(*wavelength, 5000, c.convention), c.inside, 1e-6);
        EXPECT_FALSE(wavelengthOf(c.beyond, 5000, c.convention));
    }
}

} // namespace
