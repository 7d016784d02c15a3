/*
 * Tests the axis proposals for zooming and panning: a cover of a range whose step is 1, 2 or 5
 * times a power of ten with short decimal texts, a wheel zoom about a cursor given as a fraction
 * of the axis, a pan that keeps the step and rounds the start, and a zoom that keeps the value
 * under a cursor pixel. Each proposal either succeeds or carries a problem text naming the limit
 * it reached.
 */
#include "plot/axis_zoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

/** The step is 1, 2 or 5 times a power of ten. */
::testing::AssertionResult isNiceStep(const AxisProposal& p)
{
    // The small offset keeps an exact power of ten whose logarithm comes out just below an integer
    // from falling into the decade below, which would make the mantissa 10 instead of 1.
    const Extended decade = std::pow(10.0L, std::floor(std::log10(p.step) + 1e-9L));
    const Extended mantissa = p.step / decade;
    for (const Extended nice : {1.0L, 2.0L, 5.0L})
        if (std::fabs(mantissa - nice) < 1e-9L)
            return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "step " << static_cast<double>(p.step) << " is not 1, 2 or 5 x 10^k";
}

TEST(AxisZoom, DecimalTextIsExactAndShort)
{
    const struct {
        std::int64_t digits;
        int exponent;
        const char* text;
    } cases[] = {
        {65635, -1, "6563.5"}, {2, 3, "2000"},   {-5, -3, "-0.005"},         {0, -2, "0"}, {120, -1, "12"},
        {7, 0, "7"},           {-65, 1, "-650"}, {1, -12, "0.000000000001"}, {0, 4, "0"},
    };
    // Digits times ten to the exponent are written plainly, with no exponent and no trailing
    // zeros: 65635 and -1 give 6563.5, 120 and -1 give 12, and zero gives "0" whatever the
    // exponent.
    for (const auto& c : cases)
        EXPECT_EQ(decimalText(c.digits, c.exponent), c.text) << c.digits << "e" << c.exponent;
}

TEST(AxisZoom, NiceAxisCoversTheRangeWithShortSteps)
{
    const struct {
        Extended low, high;
        const char* start;
        const char* step;
        std::int32_t steps;
    } cases[] = {
        {0, 1, "0", "0.1", 10},
        {6550.3L, 6560.7L, "6550", "2", 6},
        {-3.7L, -1.2L, "-4", "0.5", 6},
        {6460, 6760, "6450", "50", 7},
        {1e-17L, 3e-17L, "0.00000000000000001", "0.000000000000000002", 10},
        {0.999L, 1.001L, "0.999", "0.0002", 10},
    };
    // For 6550.3 to 6560.7, a step of 2 from 6550 needs 6 steps to reach 6562, the first multiple
    // at or past the high end, since 5 steps stop at 6560.
    for (const auto& c : cases) {
        const AxisProposal p = niceAxisCovering(c.low, c.high);
        ASSERT_TRUE(p.ok()) << p.problem;
        EXPECT_EQ(p.startText, c.start) << static_cast<double>(c.low);
        EXPECT_EQ(p.stepText, c.step) << static_cast<double>(c.low);
        EXPECT_EQ(p.steps, c.steps) << static_cast<double>(c.low);
        // The start may lie a billionth of a step above the low end and the end a little under the
        // high end, so extended-precision rounding does not fail the check.
        EXPECT_LE(p.start, c.low + p.step * 1e-9L);
        EXPECT_GE(p.end(), c.high * (1 - 1e-15L));
        EXPECT_TRUE(isNiceStep(p));
    }
}

TEST(AxisZoom, RangesWithoutAShortAxisAreRefused)
{
    // A NaN low end is refused with the same words as a span that does not rise.
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const struct {
        Extended low, high;
        const char* problem;
    } cases[] = {
        {1, 1, "Nothing to zoom: the axis has no span"},
        {2, 1, "Nothing to zoom: the axis has no span"},
        {nan, 1, "Nothing to zoom: the axis has no span"},
        {0, 2e15L, "Cannot zoom out further: the axis would pass 1E15"},
        {1000, 1000 + 1e-10L, "Cannot zoom in further: the span would be below 1E-12 of the values"},
        {0, 1e-70L, "Cannot zoom in further: the step would be below 1E-60"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(niceAxisCovering(c.low, c.high).problem, c.problem) << static_cast<double>(c.high);
}

// The wheel zoom for a table of cursor positions (as a fraction of the axis) and wheel steps, on
// the axis 6460 to 6760.
TEST(AxisZoom, WheelZoomAboutTheCursor)
{
    const struct {
        Extended fraction;
        int steps;
        const char* start;
        const char* step;
        std::int32_t count;
    } cases[] = {
        {0.5L, 1, "6500", "20", 11}, // one notch rounds back to the same span: the factor compounds
        {0.5L, 3, "6520", "20", 9},
        {0.0L, 3, "6460", "20", 8}, // at the origin the start stays
        {1.0L, 3, "6600", "20", 8}, // at the end the end stays
        {0.5L, 10, "6590", "5", 8},
        {0.5L, -1, "6400", "50", 8}, // out
        {0.5L, -5, "6100", "100", 10},
        {-3.0L, 3, "6460", "20", 8}, // a cursor left of the axis counts as at its start
    };
    // Three notches in at the middle keep the centre: 6520 + 9 × 20 = 6700 has the same midpoint,
    // 6610, as 6460 to 6760; five notches out give 6100 + 10 × 100 = 7100.
    for (const auto& c : cases) {
        const AxisProposal p = zoomedAxis(6460, 6760, c.fraction, c.steps);
        ASSERT_TRUE(p.ok()) << p.problem;
        EXPECT_EQ(p.startText, c.start) << static_cast<double>(c.fraction) << " " << c.steps;
        EXPECT_EQ(p.stepText, c.step) << static_cast<double>(c.fraction) << " " << c.steps;
        EXPECT_EQ(p.steps, c.count) << static_cast<double>(c.fraction) << " " << c.steps << " "
                                    << p.startText;
        const Extended span = p.end() - p.start;
        EXPECT_TRUE(c.steps > 0 ? span < 300 : span > 300) << "the span moves the way the wheel turns";
        EXPECT_TRUE(isNiceStep(p));
    }
}

TEST(AxisZoom, WheelZoomStopsAtTheLimitsWithAReason)
{
    EXPECT_EQ(zoomedAxis(6460, 6760, 0.5L, 200).problem,
              "Cannot zoom in further: the span would be below 1E-12 of the values");
    EXPECT_EQ(zoomedAxis(6460, 6760, 0.5L, -200).problem,
              "Cannot zoom out further: the axis would pass 1E15");
    EXPECT_EQ(zoomedAxis(6760, 6460, 0.5L, 1).problem,
              "Nothing to zoom: the axis does not rise from its start");
    EXPECT_EQ(zoomedAxis(1, 1, 0.5L, 1).problem, "Nothing to zoom: the axis does not rise from its start");
    // Zero notches give no proposal that succeeds.
    EXPECT_FALSE(zoomedAxis(6460, 6760, 0.5L, 0).ok());
}

TEST(AxisZoom, RepeatedNotchesNeverStall)
{
    Extended start = 6460;
    Extended end = 6760;
    // Each proposal is fed back in, so every notch must shrink the span strictly until the zoom-in
    // limit is met; a rounding that gave back the same axis would stall here.
    for (int notch = 0; notch < 40; ++notch) {
        const AxisProposal p = zoomedAxis(start, end, 0.37L, 1);
        if (!p.ok()) {
            EXPECT_EQ(p.problem, "Cannot zoom in further: the span would be below 1E-12 of the values");
            return;
        }
        ASSERT_LT(p.end() - p.start, end - start) << "notch " << notch;
        start = p.start;
        end = p.end();
    }
}

TEST(AxisZoom, PanKeepsTheStepAndRoundsTheStart)
{
    const struct {
        Extended start, step;
        Extended shift;
        const char* text;
    } cases[] = {
        {6460, 30, 30, "6490"},         {6460, 30, -30, "6430"},
        {0.5L, 0.5L, -0.123L, "0.38"},  {6563.123456L, 10, 2.5L, "6566"}, // a typed start becomes short
        {-0.002L, 0.001L, 0.002L, "0"},
    };
    for (const auto& c : cases) {
        const AxisProposal p = pannedAxis(c.start, c.step, 10, c.shift);
        ASSERT_TRUE(p.ok()) << p.problem;
        EXPECT_EQ(p.startText, c.text);
        EXPECT_EQ(p.stepText, "") << "the step is left as it is";
    }
    // A zero or negative step is refused, and so is a start already at 1E15.
    EXPECT_EQ(pannedAxis(0, 0, 10, 1).problem, "Cannot pan: the axis does not rise from its start");
    EXPECT_EQ(pannedAxis(0, -1, 10, 1).problem, "Cannot pan: the axis does not rise from its start");
    EXPECT_EQ(pannedAxis(1e15L, 1, 10, 1).problem, "Cannot pan further: the axis would pass 1E15");
}

// The start kept under the cursor may move the zoomed axis past the largest value, as a pan may: it
// is refused as a pan is. (Zooming in at the top of an axis drawn over fewer pixels than the new one
// used to give an axis ending above 1E15.)
TEST(AxisZoom, ZoomAtTheCursorStopsAtTheLargestValue)
{
    const struct {
        Extended start, end;
        const char* problem;
    } cases[] = {
        {1e15L - 1e5L, 1e15L, "Cannot zoom further: the axis would pass 1E15"},
        {1e14L - 1e5L, 1e14L, ""},
    };
    for (const auto& c : cases) {
        // Both ranges get the same other arguments, so only the size of the values decides whether
        // the zoomed end would pass LargestAxisValue.
        const AxisProposal p = zoomedAxisAtCursor(c.start, c.end, 400, 400, 500, 1);
        EXPECT_EQ(p.problem, c.problem) << static_cast<double>(c.end);
        if (p.ok()) {
            EXPECT_LE(p.end(), LargestAxisValue);
        }
    }
}

} // namespace
