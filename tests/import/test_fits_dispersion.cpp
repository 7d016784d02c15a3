/*
 * Checks how the X of each pixel comes from FITS axis keywords and from IRAF multispec WAT2 text.
 * It also checks that unusable values are refused with a SpectrumFormatError whose message names
 * the keyword or aperture. imageDispersion takes parsed AxisKeys. firstMultispecAperture parses
 * the WAT2 text, and multispecDispersion turns that aperture into an axis. Refusals are caught by
 * refusalOf and matched by substring, so each expected message need only be part of the real one.
 */
#include "import/fits_dispersion.h"
#include "import/imported_spectrum.h"

#include "import/refusal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ImageDispersion, KeywordRulesGiveTheXOfEachPixel)
{
    struct Case {
        const char* name;
        AxisKeys keys;
        std::vector<double> expected; // pixels 1, 2, 3
    } cases[] = {
        {"linear", {"LINEAR", 6100, 1.5, {}, 1, {}, {}, {}}, {6100, 6101.5, 6103}},
        {"reference pixel in the middle", {"WAVE", 100, 2, {}, 2, {}, {}, {}}, {98, 100, 102}},
        {"CD1_1 when CDELT1 is missing", {"", 10, {}, 0.5, 1, {}, {}, {}}, {10, 10.5, 11}},
        {"CDELT1 wins over CD1_1", {"", 10, 2, 0.5, 1, {}, {}, {}}, {10, 12, 14}},
        {"missing keys take the defaults", {"", {}, {}, {}, {}, {}, {}, {}}, {1, 2, 3}},
        {"backwards axis", {"VRAD", 7.5, -0.25, {}, 2, {}, {}, {}}, {7.75, 7.5, 7.25}},
        {"IRAF DC-FLAG 1", {"LINEAR", 3, 0.5, {}, 1, 1, {}, {}}, {1000, std::pow(10, 3.5), 10000}},
        {"DC-FLAG 0 stays linear", {"LINEAR", 3, 0.5, {}, 1, 0, {}, {}}, {3, 3.5, 4}},
        {"LOGLIN", {"LOGLIN", 2, 1, {}, 1, {}, {}, {}}, {100, 1000, 10000}},
        {"SDSS COEFF0/COEFF1 ignore CRPIX1",
         {"", {}, {}, {}, 5, {}, 3, 0.5},
         {1000, std::pow(10, 3.5), 10000}},
        {"WAVE-LOG",
         {"WAVE-LOG", 5000, 50, {}, 1, {}, {}, {}},
         {5000, 5000 * std::exp(0.01), 5000 * std::exp(0.02)}},
    };
    for (const Case& c : cases) {
        const DispersionAxis axis = imageDispersion(c.keys, 3);
        ASSERT_EQ(axis.x.size(), 3u) << c.name;
        // The tolerance is relative, 1e-12 of the expected X, so large and small axes are held to
        // the same number of digits.
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(axis.x[i], c.expected[i], 1e-12 * std::abs(c.expected[i]))
                << c.name << " pixel " << i + 1;
    }
}

// Zero steps and non-finite values are refused by keyword name. X past the largest double is
// refused as an overflow. For example, CRVAL1 300, step 5 and DC-FLAG 1 give point 3 the value
// 10^310. A linear start of 1.7e308 plus 1e307 overflows at point 2, and WAVE-LOG with step 1000
// gives exp(1000) at point 2.
TEST(ImageDispersion, UnusableKeysAreRefusedByName)
{
    struct Case {
        AxisKeys keys;
        const char* message;
    } cases[] = {
        {{"LINEAR", 6100, 0.0, {}, 1, {}, {}, {}}, "CDELT1 is zero"},
        {{"LINEAR", 6100, {}, 0.0, 1, {}, {}, {}}, "CD1_1 is zero"},
        {{"LINEAR", 6100, INFINITY, {}, 1, {}, {}, {}}, "CDELT1 is not a finite number"},
        {{"LINEAR", NAN, 1.0, {}, 1, {}, {}, {}}, "CRVAL1 is not a finite number"},
        {{"", {}, {}, {}, {}, {}, 3, 0.0}, "COEFF1 is zero"},
        {{"WAVE-LOG", -5, 1.0, {}, 1, {}, {}, {}}, "WAVE-LOG axis is not above zero"},
        // X beyond the largest double is an axis error, not a blank pixel.
        {{"LINEAR", 300, 5.0, {}, 1, 1, {}, {}},
         "the log-linear axis (log10) gives point 3 an X beyond the largest number (it overflows)"},
        {{"LINEAR", 1.7e308, 1e307, {}, 1, {}, {}, {}}, "the linear axis gives point 2 an X beyond"},
        {{"WAVE-LOG", 1, 1000.0, {}, 1, {}, {}, {}}, "the WAVE-LOG axis gives point 2 an X beyond"},
        {{"", {}, {}, {}, {}, {}, 300, 5.0}, "COEFF0/COEFF1 (log10) gives point 3 an X beyond"},
    };
    for (const Case& c : cases) {
        // The axis is thrown away; only the exception message matters.
        const std::string reason = refusalOf([&] { imageDispersion(c.keys, 3); });
        EXPECT_NE(reason.find(c.message), std::string::npos) << reason;
    }
}

// The spec1 fields read here are aperture, beam, dispersion type, start, step, pixel count and z.
// Type 0 is linear, so x[2] is the start plus two steps.
TEST(MultispecDispersion, TheFirstApertureGivesTheAxis)
{
    // The opening of a real WAT2 text: cards joined with their trailing blanks.
    const std::string wat2 =
        "wtype=multispec spec1 = \"1 1 0 14740.266391838 3.5958949648134 1024 0. 290.49 303.74\" "
        "spec2 = \"2 2 1 4.2 0.001 1024 0. 569.28 581.29\"";
    // Only aperture 1 is taken; the spec2 entry that follows leaves the axis unchanged.
    const MultispecAperture aperture = firstMultispecAperture(wat2);
    EXPECT_EQ(aperture.dispersionType, 0);
    EXPECT_EQ(aperture.pixels, 1024);
    const DispersionAxis axis = multispecDispersion(aperture, 3);
    EXPECT_DOUBLE_EQ(axis.x[2], 14740.266391838 + 2 * 3.5958949648134);

    // Type 1 is log-linear: with start 3, step 0.5 and z 1, x[2] = 10^(3 + 2·0.5)/(1 + 1) = 5000.
    const MultispecAperture logarithmic = firstMultispecAperture("spec1=\"1 1 1 3 0.5 3 1\"");
    const DispersionAxis logAxis = multispecDispersion(logarithmic, 3);
    EXPECT_DOUBLE_EQ(logAxis.x[0], 500.0); // 10^3 / (1 + z)
    EXPECT_DOUBLE_EQ(logAxis.x[2], 5000.0);
}

// Only dispersion types 0 and 1 give an axis; 2 and -1 are refused by name. An entry needs at
// least seven fields, each of them a number, and a non-zero step. A missing spec1, or a spec1
// without its closing quote, counts as no complete entry. Log-linear start 300 with step 5
// overflows at point 3 (10^310).
TEST(MultispecDispersion, OtherTypesAndBrokenEntriesAreRefused)
{
    struct Case {
        const char* wat2;
        const char* message;
    } cases[] = {
        {"spec1 = \"1 1 2 4000 2 1024 0 1 2 1. 2 4 1 1024 1 2 3 4\"", "dispersion type 2 (non-linear)"},
        {"spec1 = \"1 1 -1 4000 2 1024 0\"", "dispersion type -1 (no dispersion)"},
        {"spec1 = \"1 1 0 4000 0 1024 0\"", "step of aperture 1 is zero"},
        {"spec1 = \"1 1 0 4000\"", "fewer than the 7"},
        {"spec1 = \"1 1 0 4000 2 abc 0\"", "\"abc\", which is not a number"},
        {"spec2 = \"1 1 0 4000 2 1024 0\"", "no complete entry for aperture 1"},
        {"spec1 = \"1 1 0 4000 2 1024 0", "no complete entry for aperture 1"},
        {"spec1 = \"1 1 1 300 5 1024 0\"", "gives point 3 an X beyond the largest number"},
        {"spec1 = \"1 1 0 1.7e308 1e307 1024 0\"", "gives point 2 an X beyond the largest number"},
    };
    for (const Case& c : cases) {
        const std::string reason = refusalOf([&] { multispecDispersion(firstMultispecAperture(c.wat2), 3); });
        EXPECT_NE(reason.find(c.message), std::string::npos) << c.wat2 << ": " << reason;
    }
}

} // namespace
