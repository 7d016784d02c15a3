/*
 * Checks the spectral axis conversions, flux factors and air and vacuum wavelengths against golden
 * text files in the test data folder. It also checks round trips, the exact values returned in the
 * file's own frame, refusals that name the offending point, and axis titles. frameOf builds every
 * frame in vacuum from a unit name, optionally with a rest wavelength and a velocity convention,
 * and tests change the medium afterwards where they need one.
 */
#include "units/air_vacuum.h"
#include "units/flux_unit.h"
#include "units/spectral_axis.h"

#include "golden_cases.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The test data folder, given by the SPECDESK_TEST_DATA macro.
const std::string Data = SPECDESK_TEST_DATA;

// Throws on a unit name it does not know, so a misspelt name in a golden file fails loudly. The
// rest wavelength matters only for velocity frames.
AxisFrame frameOf(const std::string& unit, double rest = 0,
                  VelocityConvention convention = VelocityConvention::Optical)
{
    const std::optional<SpectralUnit> known = spectralUnitNamed(unit);
    if (!known)
        throw std::runtime_error("no unit " + unit);
    return {*known, WavelengthMedium::Vacuum, convention, rest};
}

void expectRelative(double actual, double expected, double tolerance, const std::string& what)
{
    // The floor keeps a zero expected value from dividing by zero; with expected 0, any nonzero
    // result divides by 1e-300 and fails.
    const double scale = std::max(std::abs(expected), 1e-300);
    EXPECT_LE(std::abs(actual - expected) / scale, tolerance)
        << what << ": got " << actual << ", astropy " << expected;
}

// Every case astropy gave (units_golden.txt, make_units_golden.py): the spectral equivalencies, the three
// velocity conventions both ways and across to frequency, fλ/fν, and air/vacuum by the formula.
TEST(SpectralAxis, AgreesWithAstropyOnEveryGoldenCase)
{
    const std::vector<GoldenCase> cases = readGoldenCases(Data + "/units_golden.txt");
    // Guards against an empty or truncated golden file, which would otherwise let the loop pass
    // with nothing checked.
    ASSERT_GT(cases.size(), 150U);
    for (const GoldenCase& c : cases) {
        double actual = 0;
        if (c.kind == "spectral") {
            actual = convertAxis(std::vector<double>{c.value}, frameOf(c.from), frameOf(c.to)).front();
        } else if (c.kind == "flux") {
            actual = c.value * fluxFactor(*fluxUnitNamed(c.from), *fluxUnitNamed(c.to), c.wavelength);
        } else if (c.kind == "vac2air") {
            actual = vacuumToAir(c.value);
        } else if (c.kind == "air2vac") {
            actual = airToVacuum(c.value);
        } else {
            // Any kind other than the four named ones is a velocity convention name, and the
            // wavelength column then serves as the rest wavelength of both frames.
            const VelocityConvention convention = *conventionNamed(c.kind);
            actual = convertAxis(std::vector<double>{c.value}, frameOf(c.from, c.wavelength, convention),
                                 frameOf(c.to, c.wavelength, convention))
                         .front();
        }
        // A velocity near zero is a difference of two wavelengths: compared in km/s, not relatively.
        if (c.to == "km/s" && std::abs(c.expected) < 1)
            EXPECT_NEAR(actual, c.expected, 1e-9) << c.text;
        else
            expectRelative(actual, c.expected, c.kind == "air2vac" ? 2e-12 : 1e-13, c.text);
    }
}

// IRAF's disptrans uses Edlén (1953) at 15 °C, 760 mmHg and 4 mmHg of water vapour; the IAU formula gives
// air wavelengths 0.0009 to 0.0023 Angstrom shorter from 3800 to 9000 Angstrom (0.07 km/s), both ways.
TEST(SpectralAxis, AirAndVacuumAgreeWithIrafDisptransToItsFormula)
{
    std::ifstream in(Data + "/disptrans_golden.txt");
    ASSERT_TRUE(in);
    int compared = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        double wavelength = 0, iraf_air = 0, iraf_vacuum = 0;
        fields >> wavelength >> iraf_air >> iraf_vacuum;
        // The result is compared with the IRAF column by difference in Angstrom, not relatively,
        // so each difference must fall in the stated band: positive toward air and negative toward
        // vacuum.
        const double toAir = iraf_air - vacuumToAir(wavelength);
        const double toVacuum = iraf_vacuum - airToVacuum(wavelength);
        EXPECT_GT(toAir, 0.0008) << line;
        EXPECT_LT(toAir, 0.0024) << line;
        EXPECT_LT(toVacuum, -0.0008) << line;
        EXPECT_GT(toVacuum, -0.0024) << line;
        ++compared;
    }
    // The count guards against a short read that would leave the bounds unchecked.
    EXPECT_EQ(compared, 27);
}

TEST(SpectralAxis, AirAndVacuumAreInversesAndLeaveTheFarUltravioletAlone)
{
    for (const double wavelength : {2000.0, 3000.0, 6564.61, 12000.0, 50000.0}) {
        SCOPED_TRACE(wavelength);
        // Converting to air and back must return the wavelength to within 1e-12 relatively, and
        // air is always shorter in this range.
        EXPECT_NEAR(airToVacuum(vacuumToAir(wavelength)) / wavelength - 1, 0, 1e-12);
        EXPECT_LT(vacuumToAir(wavelength), wavelength);
    }
    // Below 2000 Angstrom, and for zero or negative input, the value comes back unchanged;
    // airToVacuum behaves the same at 1549.48, and NaN passes through.
    for (const double wavelength : {1215.67, 1999.99, -5.0, 0.0})
        EXPECT_EQ(vacuumToAir(wavelength), wavelength) << wavelength;
    EXPECT_EQ(airToVacuum(1549.48), 1549.48);
    EXPECT_TRUE(std::isnan(airToVacuum(std::nan(""))));
}

// The file's own frame gives its values back bit for bit, and wavelengths only change scale, so that
// Angstrom, km/s, nm, Angstrom ends where it began (each conversion starts from the file's values).
TEST(SpectralAxis, TheSameFrameGivesTheValuesBackAndWavelengthsOnlyScale)
{
    const std::vector<double> x{3800.14257143328, 6564.61, 9202.37843949278};
    // Converting within the same frame is exact, not just close.
    EXPECT_EQ(convertAxis(x, frameOf("Angstrom"), frameOf("Angstrom")), x);
    const std::vector<double> nm = convertAxis(x, frameOf("Angstrom"), frameOf("nm"));
    // Angstrom to nm is a division by 10, giving 656.461 exactly.
    EXPECT_EQ(nm[1], 656.461);
    const std::vector<double> velocity = convertAxis(x, frameOf("Angstrom"), frameOf("km/s", 6564.61));
    // The rest wavelength itself maps to a velocity of exactly zero.
    EXPECT_EQ(velocity[1], 0);
    const std::vector<double> back = convertAxis(velocity, frameOf("km/s", 6564.61), frameOf("Angstrom"));
    for (std::size_t i = 0; i < x.size(); ++i)
        EXPECT_NEAR(back[i] / x[i] - 1, 0, 1e-15);
}

TEST(SpectralAxis, ValuesWithoutAWavelengthAreRefusedNamingThePoint)
{
    const struct {
        const char* name;
        std::vector<double> values;
        AxisFrame from;
        const char* message;
    } cases[] = {
        {"radio at c",
         {100, 299792.458},
         frameOf("km/s", 6564.61, VelocityConvention::Radio),
         "point 2: the velocity 299792.458 km/s is not below c"},
        {"optical below -c",
         {-300000},
         frameOf("km/s", 6564.61),
         "point 1: the velocity -300000 km/s is not above -c"},
        {"relativistic beyond c",
         {0, 1, 400000},
         frameOf("km/s", 6564.61, VelocityConvention::Relativistic),
         "point 3: the velocity 400000 km/s is not between -c and c"},
        {"zero wavelength", {0}, frameOf("nm"), "point 1: the wavelength 0 is not above zero"},
        {"negative frequency", {-2}, frameOf("GHz"), "point 1: the frequency -2 GHz gives no wavelength"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            convertAxis(c.values, c.from, frameOf("Angstrom"));
            ADD_FAILURE() << "converted";
        } catch (const UnitError& error) {
            // rfind at position 0 checks that the message starts with the expected text; points
            // are numbered from 1, so the second value is point 2.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0U) << error.what();
        }
    }
}

// Frequencies are those of the vacuum wavelength: an air axis shown in GHz goes through vacuum first.
TEST(SpectralAxis, AnAirAxisReachesFrequencyThroughVacuum)
{
    AxisFrame air = frameOf("Angstrom");
    air.medium = WavelengthMedium::Air;
    const double ghz = convertAxis(std::vector<double>{6562.8}, air, frameOf("GHz")).front();
    // The expected frequency converts the air wavelength to vacuum, then uses c in m/s over the
    // wavelength in metres, divided by 1e9 to give GHz.
    EXPECT_NEAR(ghz, 299792458.0 / (airToVacuum(6562.8) * 1e-10) / 1e9, 1e-9);
    AxisFrame vacuumNm = frameOf("nm");
    // Air Angstrom to vacuum nm is the vacuum wavelength divided by 10.
    EXPECT_NEAR(convertAxis(std::vector<double>{6562.8}, air, vacuumNm).front(), airToVacuum(6562.8) / 10,
                1e-12);
}

TEST(SpectralAxis, TitlesSayTheQuantityTheMediumAndTheVelocityFrame)
{
    AxisFrame air = frameOf("Angstrom");
    air.medium = WavelengthMedium::Air;
    AxisFrame unknown = frameOf("nm");
    unknown.medium = WavelengthMedium::Unknown;
    const struct {
        AxisFrame frame;
        const char* title;
    } cases[] = {
        {air, "Wavelength (air) [Angstrom]"},
        {frameOf("um"), "Wavelength (vacuum) [um]"},
        {unknown, "Wavelength [nm]"},
        {frameOf("GHz"), "Frequency [GHz]"},
        {frameOf("cm-1"), "Wavenumber [cm-1]"},
        {frameOf("eV"), "Energy [eV]"},
        {frameOf("km/s", 6564.61, VelocityConvention::Radio),
         "Velocity (radio, rest 6564.61 Angstrom) [km/s]"},
    };
    // The medium appears only for wavelength frames with a known medium; velocity titles name the
    // convention and the rest wavelength in Angstrom.
    for (const auto& c : cases)
        EXPECT_EQ(axisTitleOf(c.frame), c.title);
}

} // namespace
