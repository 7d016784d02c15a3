/*
 * Tests the helpers that keep the plot's tick drawing short even at the largest step counts.
 * stepsWithin must give exactly the tick indices whose position lies inside a pixel window.
 * labelLengthBound must never fall below a block's longest label. uncoveredLabelSteps must match a
 * brute-force scan over every label. DrawPlot must leave the same picture, pen position and axis
 * ends as a plain loop that draws every tick and label.
 */
#include "picture_checks.h"

#include "platform/bitmap_file.h"
#include "platform/number_conversions.h"
#include "plot/draw_plot.h"
#include "plot/tick_steps.h"
#include "support/temp_drive.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// The largest int32 step count, used where looping over every tick one by one would take far too
// long.
constexpr std::int32_t MaxSteps = std::numeric_limits<std::int32_t>::max();

// One stepsWithin call: ticks at origin + i*perStep for i in 0..steps, a pixel window [low, high]
// and the expected index range.
struct RangeCase {
    std::int64_t origin, perStep;
    std::int32_t steps;
    std::int64_t low, high;
    std::int64_t first, last; // first > last: none
};

TEST(StepsWithin, GivesTheTicksWhosePositionLiesInTheWindow)
{
    // Both window ends count as inside. {50, 1, MaxSteps, 0, 99} stops at 49 because 50+49 = 99 is
    // still inside, and {50, 10, ..., -127, 809} stops at 75 because 800 fits but 810 does not.
    // With perStep 0 every tick sits at 50, so all or none qualify. Negative steps give nothing.
    // Step 2147483647 leaves only tick 0, since tick 1 lands at 50+2147483647.
    const RangeCase cases[] = {
        {50, 70, 10, -127, 809, 0, 10},
        {50, 10, MaxSteps, -127, 809, 0, 75},
        {50, 10, 20, -127, 809, 0, 20},
        {50, 1, MaxSteps, 0, 99, 0, 49},
        {480, -10, MaxSteps, -12, 599, 0, 49},
        {480, 10, MaxSteps, -12, 599, 0, 11},
        {50, 0, MaxSteps, -127, 809, 0, MaxSteps},
        {50, 0, 5, 60, 809, 0, -1},
        {50, 10, -3, -127, 809, 0, -1},
        {50, -7, 100, -127, 809, 0, 25},
        {50, 2147483647, 100, -127, 809, 0, 0},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.origin) + " + i*" + std::to_string(c.perStep) + ", steps " +
                     std::to_string(c.steps));
        // The arguments are int64, so origin + steps*perStep can be formed for these extremes
        // without overflowing.
        const StepRange r = stepsWithin(c.origin, c.perStep, c.steps, c.low, c.high);
        // For an expected empty range only empty() is checked, not the fields.
        if (c.first > c.last) {
            EXPECT_TRUE(r.empty());
        } else {
            EXPECT_EQ(r.first, c.first);
            EXPECT_EQ(r.last, c.last);
        }
    }
}

// Label i of an axis is the value i*step + start.
struct Axis {
    const char* name;
    Extended start, step;
};

// Each entry is named after the formatting case it probes: zero or negative steps, a start beyond
// double precision, values close to a short decimal, and the switch to scientific notation.
const Axis axes[] = {
    {"integers", 0, 1},
    {"wavelengths", 4000, 100},
    {"tenths across zero", -100, 0.1L},
    {"fluxes", 0, 1E-15L},
    {"negative step", 3, -0.25L},
    {"odd step", 1.5L, 0.123456789012345L},
    {"into scientific notation", 999999999000000.0L, 1000.0L},
    {"step zero", -2.5L, 0},
    {"cancellation", -1000, 0.3L},
    {"tiny start", 1E-10L, 0.1L},
    {"smaller start", 1E-8L, 0.1L},
    {"start below the double range", 1E-320L, 0.1L},
    {"step just off a short decimal", 0, 0.1000000000000000001L},
    {"start just off a short decimal", 2.0000000000000000001L, 0.5L},
    {"tiny step on a large start", 1E5L, 1E-10L},
    {"start of almost half a unit at 1E5", 4.9999E-10L, 0.1L},
    {"start of a third of a unit at 1E5", 3E-10L, 0.1L},
};

// The text actually drawn, with ',' as decimal separator; the other checks treat its length as the
// truth.
std::size_t labelLength(std::int64_t i, const Axis& a)
{
    return FloatToStr(tickValue(i, a.step, a.start), ',').size();
}

TEST(LabelLengthBound, IsNeverBelowALabelOfTheBlock)
{
    for (const Axis& a : axes) {
        SCOPED_TRACE(a.name);
        // first runs 0, 397, 794 … 3970.
        for (std::int64_t first = 0; first < 4000; first += 397) {
            // last grows as last*3+1 from first. For first 0 that is 0, 1, 4, 13, 40, 121, 364,
            // 1093, 3280, so the blocks range from one tick to thousands.
            for (std::int64_t last = first; last < 4000; last = last * 3 + 1) {
                std::size_t longest = 0;
                for (std::int64_t i = first; i <= last; ++i)
                    longest = std::max(longest, labelLength(i, a));
                // Only an upper bound is required; a bound above the real longest label still
                // passes.
                EXPECT_GE(labelLengthBound(first, last, a.step, a.start), static_cast<int>(longest))
                    << first << ".." << last;
            }
        }
    }
}

/** Ticks whose label is longer than every later one, found by reading every label. */
std::vector<std::int64_t> uncoveredByBruteForce(std::int32_t steps, const Axis& a)
{
    // Scans from the last tick down to tick 0 and keeps a tick only if its label is strictly
    // longer than every later one. Inserting at the front leaves the list ascending. With lengths
    // 1, 3, 2, 3 for ticks 0..3, only tick 3 is kept: tick 1 ties with tick 3, so it is covered.
    std::vector<std::int64_t> visible;
    std::size_t covered = 0;
    for (std::int64_t i = steps; i >= 0; --i) {
        if (labelLength(i, a) > covered) {
            visible.insert(visible.begin(), i);
            covered = labelLength(i, a);
        }
    }
    return visible;
}

// Steps 0 and 1 cover the smallest cases. 5000 and 20011 are large enough that the brute force
// still finishes.
TEST(UncoveredLabelSteps, AreTheLabelsLongerThanEveryLaterOne)
{
    for (const Axis& a : axes) {
        for (const std::int32_t steps : {0, 1, 9, 5000, 20011}) {
            SCOPED_TRACE(std::string(a.name) + ", steps " + std::to_string(steps));
            EXPECT_EQ(uncoveredLabelSteps(steps, a.step, a.start, ','), uncoveredByBruteForce(steps, a));
        }
    }
}

// Brute force cannot read 2^31 labels, so only the shape of the result is checked.
TEST(UncoveredLabelSteps, FinishesForTheLargestStepCount)
{
    for (const Axis& a : axes) {
        SCOPED_TRACE(a.name);
        const std::vector<std::int64_t> visible = uncoveredLabelSteps(MaxSteps, a.step, a.start, ',');
        ASSERT_FALSE(visible.empty());
        // The final tick has no later label, so it is always uncovered.
        EXPECT_EQ(visible.back(), MaxSteps);
        // Lengths strictly fall along the list, so there can be no more entries than label
        // lengths.
        EXPECT_LE(visible.size(), static_cast<std::size_t>(MaxLabelLength));
        for (std::size_t k = 1; k < visible.size(); ++k)
            EXPECT_GT(labelLength(visible[k - 1], a), labelLength(visible[k], a))
                << "tick " << visible[k - 1];
    }
}

// The same step count and pixel spacing are used on both axes; width and height size the blank
// background.
struct PlotCase {
    const char* name;
    std::int32_t steps, pixelsPerStep;
    int width, height;
};

/** The plot without curves and titles as the full tick loops draw it, every tick and label. */
Picture referencePlot(const Raster& background, const AppState& s)
{
    // The axes meet at (50, 480), with X running right to 750 and Y up to 10. Each X tick goes 10
    // pixels down with its label at (x-10, 500); each Y tick goes 10 pixels right with its label
    // at x = 2.
    Picture p;
    p.assign(background);
    p.moveTo(50, 480);
    p.lineTo(750, 480);
    p.moveTo(50, 480);
    p.lineTo(50, 10);
    for (std::int64_t i = 0; i <= s.XSteps; ++i) {
        // The product is formed in int64 before the cast, so i*pixels cannot wrap in int for these
        // cases.
        const int x = static_cast<int>(50 + i * s.XPixelsPerStep);
        p.moveTo(x, 480);
        p.lineTo(x, 490);
        // Label values are formed exactly as the axis-end checks below form them.
        p.textOut(x - 10, 500, FloatToStr(static_cast<Extended>(i) * s.XStep + s.XStart, ','));
    }
    for (std::int64_t i = 0; i <= s.YSteps; ++i) {
        const int y = static_cast<int>(480 - i * s.YPixelsPerStep);
        p.moveTo(50, y);
        p.lineTo(60, y);
        p.textOut(2, y, FloatToStr(static_cast<Extended>(i) * s.YStep + s.YStart, ','));
    }
    return p;
}

// The comparison covers the raster and also the pen position, so a shortened loop has to leave the
// pen where the last Y tick left it.
TEST(DrawPlotTicks, PictureAndAxisEndsAreThoseOfTheFullLoop)
{
    // Spacing 0 stacks every tick on one pixel. 2000 steps of 10 pixels reach pixel 20050, far
    // past an 800-wide picture. The 300×490 picture is cut off on both axes.
    const PlotCase cases[] = {
        {"all at one place", 5000, 0, 800, 600},
        {"ten pixels apart", 2000, 10, 800, 600},
        {"one pixel apart, wide picture", 3000, 1, 1500, 700},
        {"small picture", 2000, 10, 300, 490},
        {"all at one place, narrow picture", 5000, 0, 100, 600},
    };
    for (const PlotCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        t.app->DecimalSeparator = ',';
        const Raster background = Raster::blank16Colour(c.width, c.height);
        // The background is stored as initialBMP.bmp on the test drive, the same raster the
        // reference is drawn on.
        writeFileBytes(t.drive.native("C://VELK//initialBMP.bmp"), encodeBitmap(background));
        AppState& s = t.state;
        s.XSteps = c.steps;
        s.XPixelsPerStep = c.pixelsPerStep;
        // The fractional X step gives long decimal labels. The tiny, falling Y values give labels
        // of a different form.
        s.XStart = -12.5L;
        s.XStep = 0.0123L;
        s.YSteps = c.steps;
        s.YPixelsPerStep = c.pixelsPerStep;
        s.YStart = 1E-12L;
        s.YStep = -3.7E-15L;
        const Picture expected = referencePlot(background, s);

        t.run(DrawPlot);
        // No message or dialog line may have been produced during the draw.
        EXPECT_EQ(t.takeSeen(), std::vector<std::string>{});
        const Picture& got = t.controls.Image1.picture;
        EXPECT_TRUE(samePicture(got.raster(), expected.raster()));
        EXPECT_EQ(got.penX(), expected.penX());
        EXPECT_EQ(got.penY(), expected.penY());
        // Axis ends follow the full count even off the picture: 50 + 2000*10 = 20050, and 480 -
        // 2000*10 = -19520 on Y.
        EXPECT_EQ(s.XAxisEndPixel, 50 + c.steps * c.pixelsPerStep);
        EXPECT_EQ(s.YAxisEndPixel, 480 - c.steps * c.pixelsPerStep);
        EXPECT_EQ(s.XAxisEnd, static_cast<Extended>(c.steps) * s.XStep + s.XStart);
        EXPECT_EQ(s.YAxisEnd, static_cast<Extended>(c.steps) * s.YStep + s.YStart);
    }
}

// At 2^31-1 steps a per-tick loop would be far too slow, and 2147483647*10 pixels does not fit in
// int32.
TEST(DrawPlotTicks, TheLargestStepCountFinishesWithTheLastTickRecorded)
{
    for (const std::int32_t pixels : {0, 10}) {
        SCOPED_TRACE("pixels per step " + std::to_string(pixels));
        TestApp t;
        t.app->DecimalSeparator = ',';
        AppState& s = t.state;
        s.XSteps = MaxSteps;
        s.XPixelsPerStep = pixels;
        s.XStart = 4000;
        s.XStep = 0.1L;
        s.YSteps = MaxSteps;
        s.YPixelsPerStep = pixels;
        s.YStart = 0;
        s.YStep = 1;
        t.run(DrawPlot);
        EXPECT_EQ(t.takeSeen(), std::vector<std::string>{});
        // With spacing 10 the pixel end cannot be represented, so X is expected at the int32
        // maximum and Y at the minimum. With spacing 0 both stay at the origin.
        EXPECT_EQ(s.XAxisEndPixel, pixels == 0 ? 50 : std::numeric_limits<std::int32_t>::max());
        EXPECT_EQ(s.YAxisEndPixel, pixels == 0 ? 480 : std::numeric_limits<std::int32_t>::min());
        // The end values are computed in Extended from the full count, with no overflow.
        EXPECT_EQ(s.XAxisEnd, static_cast<Extended>(MaxSteps) * 0.1L + 4000);
        EXPECT_EQ(s.YAxisEnd, static_cast<Extended>(MaxSteps));
        const Raster& p = t.controls.Image1.picture.raster();
        if (pixels == 0) {
            // The last labels lie on top of all the others.
            EXPECT_TRUE(textAt(p, 40, 500, FloatToStr(s.XAxisEnd, ',')));
            // Y value for MaxSteps with start 0 and step 1, drawn at the shared Y label place (2,
            // 480).
            EXPECT_TRUE(textAt(p, 2, 480, "2147483647"));
        }
    }
}

} // namespace
