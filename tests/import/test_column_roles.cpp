/*
 * Checks three import helpers in column_roles. One decides from a column name how that column
 * holds uncertainties. One turns such values into σ, with bad values masking their pixel. One
 * reads from header cards whether wavelengths are in air or vacuum. Each test runs a table of
 * cases through one function and names the failing case.
 */
#include "import/column_roles.h"
#include "import/imported_spectrum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Names match in either case, but only as whole names: "errors" gives None although "err" and
// "ERROR" are Sigma. An empty name also gives None.
TEST(ColumnRoles, ColumnNamesSayHowTheyHoldSigma)
{
    struct Case {
        const char* name;
        SigmaKind kind;
    } cases[] = {
        {"ERROR", SigmaKind::Sigma},
        {"err", SigmaKind::Sigma},
        {"Sigma", SigmaKind::Sigma},
        {"STDDEV", SigmaKind::Sigma},
        {"uncert", SigmaKind::Sigma},
        {"ivar", SigmaKind::InverseVariance},
        {"INVVAR", SigmaKind::InverseVariance},
        {"VAR", SigmaKind::Variance},
        {"variance", SigmaKind::Variance},
        {"flux", SigmaKind::None},
        {"errors", SigmaKind::None},
        {"", SigmaKind::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sigmaKind(c.name), c.kind) << c.name;
}

// Every convention should give σ 0.25 here: an error is taken as it is, an inverse variance of 16
// gives 1/sqrt(16), and a variance of 0.0625 gives sqrt(0.0625). A σ that is zero, negative, NaN
// or infinite masks the pixel. An infinite inverse variance would give σ 0, so it masks too.
TEST(ColumnRoles, SigmaConventions)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        SigmaKind kind;
        double value;
        double sigma; // NaN: the pixel is masked
    } cases[] = {
        {"error as it is", SigmaKind::Sigma, 0.25, 0.25},
        {"inverse variance", SigmaKind::InverseVariance, 16, 0.25},
        {"variance", SigmaKind::Variance, 0.0625, 0.25},
        {"inverse variance 0 masks", SigmaKind::InverseVariance, 0, nan},
        {"infinite inverse variance gives sigma 0", SigmaKind::InverseVariance, inf, nan},
        {"error 0", SigmaKind::Sigma, 0, nan},
        {"negative error", SigmaKind::Sigma, -1, nan},
        {"negative variance", SigmaKind::Variance, -4, nan},
        {"NaN", SigmaKind::Sigma, nan, nan},
        {"infinite error", SigmaKind::Sigma, inf, nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A point beside a good one, so that the masked one is left out rather than refused.
        ImportedSpectrum spectrum;
        spectrum.x = {1, 2};
        spectrum.y = {5, 6};
        // The second value, 1, is a valid σ in every convention (1, 1/sqrt(1) and sqrt(1) are all
        // 1), so only the first point can ever be masked.
        spectrum.sigma = sigmaFromValues(c.kind, {c.value, 1});
        keepValidPoints(spectrum);
        const bool masked = std::isnan(c.sigma);
        EXPECT_EQ(spectrum.masked, (std::vector<bool>{masked, false}));
        // sigmaMasked counts the pixels masked for their σ, so one bad value gives 1.
        EXPECT_EQ(spectrum.sigmaMasked, masked ? 1u : 0u);
        if (!masked)
            EXPECT_EQ(spectrum.sigma.front(), c.sigma);
    }
}

// AIRORVAC decides even when a CTYPE1 card comes before it, as the case with CTYPE1 WAVE first
// still gives Air. VACUUM takes a logical T or F. CTYPE1 AWAV means air and WAVE means vacuum. Any
// other axis type, or no cards at all, gives Unknown.
TEST(ColumnRoles, AirOrVacuumAsTheHeaderSays)
{
    struct Case {
        const char* name;
        std::vector<HeaderCard> cards;
        WavelengthMedium medium;
    } cases[] = {
        {"AIRORVAC air", {{"AIRORVAC", "air", "", true}}, WavelengthMedium::Air},
        {"AIRORVAC vac", {{"AIRORVAC", "vac", "", true}}, WavelengthMedium::Vacuum},
        {"VACUUM T (SDSS)", {{"VACUUM", "T", "", false}}, WavelengthMedium::Vacuum},
        {"VACUUM F", {{"VACUUM", "F", "", false}}, WavelengthMedium::Air},
        {"CTYPE1 AWAV", {{"CTYPE1", "AWAV", "", true}}, WavelengthMedium::Air},
        {"CTYPE1 WAVE", {{"CTYPE1", "WAVE", "", true}}, WavelengthMedium::Vacuum},
        {"AIRORVAC before CTYPE1",
         {{"CTYPE1", "WAVE", "", true}, {"AIRORVAC", "air", "", true}},
         WavelengthMedium::Air},
        {"CTYPE1 LINEAR says nothing", {{"CTYPE1", "LINEAR", "", true}}, WavelengthMedium::Unknown},
        {"no cards", {}, WavelengthMedium::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mediumOf(c.cards), c.medium) << c.name;
}

} // namespace
