#include "measure/line_measurement.h"
#include "measure/measure_refusal.h"
#include "synthetic_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

namespace {

using ::testing::HasSubstr;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Unit pixels at 0..10: continuum 1 + 0.1 x with a box 0.4 deep at x = 4, 5 and 6.
SampledSpectrum boxOnSlope()
{
    return sampled(0, 1, 11, [](double x) { return 1 + 0.1 * x - (x > 3.5 && x < 6.5 ? 0.4 : 0); });
}

SampledSpectrum reversed(SampledSpectrum s)
{
    std::reverse(s.x.begin(), s.x.end());
    std::reverse(s.y.begin(), s.y.end());
    return s;
}

SampledSpectrum withValue(SampledSpectrum s, std::size_t index, double y)
{
    s.y[index] = y;
    return s;
}

struct MeasureCase {
    const char* name;
    SampledSpectrum spectrum;
    ContinuumMarks marks;
    double flux;
    std::optional<double> ew; // nothing: W must be missing
    double centre;
    double peak;
    std::optional<double> fwhm; // nothing: FWHM must be missing
    double continuum;
    double tolerance;
    const char* ewReason = "";
};

// Every expected value is worked out by hand in the comment of its case.
const MeasureCase measureCases[] = {
    // 1 - exp(-x^2/2) at 0.1 on [-6, 6): W = sum (1 - y) 0.1 = sqrt(2 pi) to 4 decimals (the end
    // pixels, half inside the marks, add about 1e-9); the linear crossings at half depth lie within
    // 1e-3 of 2 sqrt(2 ln 2).
    {"AbsorptionGaussian",
     sampled(-6, 0.1, 120, [](double x) { return 1 - gaussianAt(x, 1, 0, 1); }),
     {-6, 1, 5.9, 1},
     -rootTwoPi,
     rootTwoPi,
     0,
     -1,
     2.3548200450309493,
     1,
     1e-3},
    // Emission of amplitude 1 and sigma 1 on a continuum of 1: W = -sqrt(2 pi), flux = sqrt(2 pi).
    {"EmissionGaussian",
     sampled(-6, 0.1, 120, [](double x) { return 1 + gaussianAt(x, 1, 0, 1); }),
     {-6, 1, 5.9, 1},
     rootTwoPi,
     -rootTwoPi,
     0,
     1,
     2.3548200450309493,
     1,
     1e-3},
    // Depth 0.5 at x = 3..7 on a continuum of 1, marks at 3.25 and 6.5: pixel 3 counts by 0.25 of its
    // width (at position 3.25), pixels 4..6 whole, pixel 7 not at all. Flux = -0.5 * 3.25; centre =
    // (3.25 * 0.25 + 4 + 5 + 6) / 3.25. Pixel 3's centre lies outside, so no crossing on the left.
    {"BoxWithPartialEndPixel",
     sampled(0, 1, 11, [](double x) { return x > 2.5 && x < 7.5 ? 0.5 : 1; }),
     {3.25, 1, 6.5, 1},
     -1.625,
     1.625,
     15.8125 / 3.25,
     -0.5,
     std::nullopt,
     1,
     1e-12},
    // The box on a sloped continuum, marks at 2.8 and 7.2 on it: pixels 3 and 7 count by 0.7 with no
    // excess; W = 0.4/1.4 + 0.4/1.5 + 0.4/1.6; flux = -1.2; centre 5 where C = 1.5; the half-depth
    // crossings are half-way between pixels, at 3.5 and 6.5.
    {"BoxOnSlopedContinuum",
     boxOnSlope(),
     {2.8, 1.28, 7.2, 1.72},
     -1.2,
     0.4 / 1.4 + 0.4 / 1.5 + 0.4 / 1.6,
     5,
     -0.4,
     3,
     1.5,
     1e-12},
    // The same with X falling and the marks given right to left.
    {"BoxOnSlopedContinuumFalling",
     reversed(boxOnSlope()),
     {7.2, 1.72, 2.8, 1.28},
     -1.2,
     0.4 / 1.4 + 0.4 / 1.5 + 0.4 / 1.6,
     5,
     -0.4,
     3,
     1.5,
     1e-12},
    // A value that is not finite outside the marks does not matter.
    {"NaNOutsideMarks",
     withValue(boxOnSlope(), 0, NaN),
     {2.8, 1.28, 7.2, 1.72},
     -1.2,
     0.4 / 1.4 + 0.4 / 1.5 + 0.4 / 1.6,
     5,
     -0.4,
     3,
     1.5,
     1e-12},
    // Uneven pixels at 0, 1, 3, 6: edges -0.5, 0.5, 2, 4.5, 7.5. Widths inside 0.5, 1.5, 2.5, 1.5;
    // flux = -(1.5 + 2.5); centre = (1.5 + 3 * 2.5) / 4; crossings at 0.5 and 4.5.
    {"UnevenPixels", {{0, 1, 3, 6}, {1, 0, 0, 1}}, {0, 1, 6, 1}, -4, 4, 2.25, -1, 4, 1, 1e-12},
    // A zero spectrum under a continuum from -1 to 1: excess -C, symmetric about 5, so flux 0 and
    // centre 5; W is undefined; the largest excess is 10/11 at pixel 3, whose left neighbour is outside.
    {"ContinuumCrossesZero",
     sampled(0, 1, 11, [](double) { return 0.0; }),
     {2.8, -1, 7.2, 1},
     0,
     std::nullopt,
     5,
     10.0 / 11,
     std::nullopt,
     0,
     1e-12,
     "crosses 0"},
    // Depth 1 at x = 4..6 on 2, marks (2.8, 2) and (7.2, 0): C = 2 - (x - 2.8) / 2.2, so the excess at
    // 3..7 is 0.4/4.4, -2/4.4, 0, 2/4.4, 8.4/4.4 with widths 0.7, 1, 1, 1, 0.7. Flux = 14.96/4.4 - 2 = 1.4;
    // centre = 62 / 10.16; the peak is at pixel 7, the last one, so no crossing on the right.
    {"ContinuumZeroAtMark",
     sampled(0, 1, 11, [](double x) { return x > 3.5 && x < 6.5 ? 1.0 : 2.0; }),
     {2.8, 2, 7.2, 0},
     1.4,
     std::nullopt,
     62 / 10.16,
     8.4 / 4.4,
     std::nullopt,
     2 - (62 / 10.16 - 2.8) / 2.2,
     1e-12,
     "0 at a mark"},
};

class LineMeasurementCases : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(LineMeasurementCases, GivesTheHandDerivedValues)
{
    const MeasureCase& c = GetParam();
    const LineMeasurement m = measureLine(c.spectrum.x, c.spectrum.y, c.marks);
    EXPECT_NEAR(m.flux, c.flux, c.tolerance) << "flux";
    if (c.ew) {
        ASSERT_TRUE(m.equivalentWidth.value) << m.equivalentWidth.missingReason;
        EXPECT_NEAR(*m.equivalentWidth.value, *c.ew, c.tolerance) << "W";
    } else {
        EXPECT_FALSE(m.equivalentWidth.value) << "W must be missing";
        EXPECT_THAT(m.equivalentWidth.missingReason, HasSubstr(c.ewReason));
    }
    EXPECT_NEAR(m.centre, c.centre, c.tolerance) << "centre";
    EXPECT_NEAR(m.peak, c.peak, c.tolerance) << "peak";
    EXPECT_NEAR(m.continuumAtCentre, c.continuum, c.tolerance) << "continuum at the centre";
    if (c.fwhm) {
        ASSERT_TRUE(m.fwhm.value) << m.fwhm.missingReason;
        EXPECT_NEAR(*m.fwhm.value, *c.fwhm, c.tolerance) << "FWHM";
    } else {
        EXPECT_FALSE(m.fwhm.value) << "FWHM must be missing";
        EXPECT_THAT(m.fwhm.missingReason, HasSubstr("half its peak"));
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, LineMeasurementCases, ::testing::ValuesIn(measureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineMeasurement, AbsorptionWidthIsRootTwoPiToFourDecimals)
{
    const SampledSpectrum s = sampled(-6, 0.1, 120, [](double x) { return 1 - gaussianAt(x, 1, 0, 1); });
    const LineMeasurement m = measureLine(s.x, s.y, {-6, 1, 5.9, 1});
    EXPECT_NEAR(*m.equivalentWidth.value, rootTwoPi, 5e-5);
    EXPECT_EQ(m.pixels, 120);
}

struct RefusalCase {
    const char* name;
    SampledSpectrum spectrum;
    ContinuumMarks marks;
    const char* message;
};

const RefusalCase refusalCases[] = {
    {"MarkLeftOfSpectrum",
     boxOnSlope(),
     {-0.6, 1, 5, 1},
     "must lie on the spectrum, between X=-0.5 and X=10.5"},
    {"MarkRightOfSpectrum", boxOnSlope(), {5, 1, 10.6, 1}, "must lie on the spectrum"},
    {"SameX", boxOnSlope(), {4, 1, 4, 2}, "Both marks have the same X (4)"},
    {"NoPointBetween", boxOnSlope(), {3.2, 1, 3.4, 1}, "no point of the spectrum between the marks"},
    {"NaNBetween", withValue(boxOnSlope(), 5, NaN), {2.8, 1.28, 7.2, 1.72}, "not a finite number at X=5"},
    {"InfinityBetween",
     withValue(boxOnSlope(), 4, -Inf),
     {2.8, 1.28, 7.2, 1.72},
     "not a finite number at X=4"},
    {"NaNInPartOfEndPixel", withValue(boxOnSlope(), 2, NaN), {2.4, 1.24, 7.2, 1.72}, "at X=2"},
    {"MarkNotFinite", boxOnSlope(), {NaN, 1, 5, 1}, "not a finite number"},
    {"XOutOfOrder", {{0, 2, 1, 3}, {1, 1, 0, 1}}, {0, 1, 3, 1}, "do not rise or fall strictly"},
    {"RepeatedX", {{0, 1, 1, 3}, {1, 1, 0, 1}}, {0, 1, 3, 1}, "do not rise or fall strictly"},
    {"OnePoint", {{1}, {1}}, {0, 1, 3, 1}, "at least two points"},
    {"NoLine", sampled(0, 1, 11, [](double) { return 1.0; }), {2, 1, 8, 1}, "equals the continuum"},
};

class LineMeasurementRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(LineMeasurementRefusals, SayWhy)
{
    const RefusalCase& c = GetParam();
    try {
        measureLine(c.spectrum.x, c.spectrum.y, c.marks);
        FAIL() << "measured although it should refuse";
    } catch (const MeasureRefusal& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr(c.message));
    }
}

INSTANTIATE_TEST_SUITE_P(BadInput, LineMeasurementRefusals, ::testing::ValuesIn(refusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
