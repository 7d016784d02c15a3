/*
 * Tests DrawPlot, which renders axes, ticks, labels, titles and the result, spectrum and second
 * curves into Image1 and writes the axis ends and the last mapped point back into the state. It
 * also tests renderPlot, the rendering whose frame, last point and picture the command keeps.
 * DrawPlotTest holds one TestApp with ',' as decimal separator, and its draw() fails if any
 * message is reported; tests that need a fresh app for each case build one inside their loop.
 * Points map through the axis settings truncated toward zero, and ends beyond 32 bits are held at
 * the int32 limit.
 */
#include "picture_checks.h"

#include "platform/bitmap_file.h"
#include "platform/number_conversions.h"
#include "plot/axis_settings.h"
#include "plot/draw_plot.h"
#include "plot/pixel_mapping.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using Points = std::initializer_list<std::pair<Extended, Extended>>;

/** Fills a curve's arrays from the front. */
void setCurve(SpectrumArray& xs, SpectrumArray& ys, Points points)
{
    // There is no bounds check, so the arrays must hold at least as many entries as there are
    // points; the counts such as PointCount are left to the caller.
    std::size_t i = 0;
    for (const auto& [x, y] : points) {
        xs[i] = x;
        ys[i] = y;
        ++i;
    }
}

class DrawPlotTest : public ::testing::Test {
  protected:
    // Expected labels such as "0,1" rely on this separator; LabelsUseTheSeparatorInForce switches
    // it to '.' afterwards.
    DrawPlotTest() { t.app->DecimalSeparator = ','; }

    const Raster& picture() const { return t.controls.Image1.picture.raster(); }

    /** Renders through the general error report; nothing may be reported. */
    void draw()
    {
        t.run(DrawPlot);
        EXPECT_EQ(t.takeSeen(), std::vector<std::string>{});
    }

    void setSpectrum(Points points)
    {
        setCurve(t.state.SpectrumX, t.state.SpectrumY, points);
        // PointCount tells DrawPlot how many leading entries of the spectrum arrays to draw;
        // setCurve alone leaves it unchanged.
        t.state.PointCount = static_cast<std::int32_t>(points.size());
    }

    TestApp t;
};

TEST_F(DrawPlotTest, DrawsAxesTicksAndLabelsOfTheExample)
{
    setExampleAxes(t.state);
    draw();
    const Raster& p = picture();

    EXPECT_TRUE(boxIs(p, 50, 480, 750, 480, colours::Black)) << "X axis";
    // The Y axis runs from row 480 toward row 10 with its end pixel unset, so row 10 stays white.
    EXPECT_TRUE(boxIs(p, 50, 11, 50, 480, colours::Black)) << "Y axis up to row 10, end pixel excluded";
    EXPECT_TRUE(pixelIs(p, 50, 10, colours::White)) << "no frame";
    EXPECT_TRUE(pixelIs(p, 751, 480, colours::White));
    for (int i = 0; i <= 10; ++i) {
        // X tick i lies at column 50 + 70 i, so i = 10 lands on 750; its label 4000 + 100 i starts
        // ten columns to the left.
        const int x = 50 + 70 * i;
        SCOPED_TRACE("X tick " + std::to_string(i));
        EXPECT_TRUE(boxIs(p, x, 480, x, 489, colours::Black));
        // Each tick runs from row 480 to 490 with the end pixel unset, so it covers rows 480 to
        // 489.
        EXPECT_TRUE(pixelIs(p, x, 490, colours::White));
        EXPECT_TRUE(boxIs(p, x + 1, 481, x + 1, 490, colours::White));
        EXPECT_TRUE(textAt(p, x - 10, 500, std::to_string(4000 + 100 * i)));
    }
    const char* yLabels[] = {"0", "0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "1"};
    for (int i = 0; i <= 10; ++i) {
        // Y tick i lies at row 480 - 45 i, so i = 10 is row 30, the value later read back as
        // YAxisEndPixel.
        const int y = 480 - 45 * i;
        SCOPED_TRACE("Y tick " + std::to_string(i));
        EXPECT_TRUE(boxIs(p, 50, y, 59, y, colours::Black));
        // At i = 0 the tick lies on the X axis, where column 60 is black anyway.
        if (i > 0) {
            EXPECT_TRUE(pixelIs(p, 60, y, colours::White));
        }
        EXPECT_TRUE(textAt(p, 2, y, yLabels[i]));
    }
    EXPECT_EQ(t.state.XAxisEndPixel, 750);
    EXPECT_EQ(t.state.XAxisEnd, 5000);
    EXPECT_EQ(t.state.YAxisEndPixel, 30);
    // YAxisEnd is ten steps of 0.1L added to 0, which need not be exactly 1 in Extended, so it is
    // compared as text.
    EXPECT_EQ(FloatToStr(t.state.YAxisEnd, ','), "1");
}

TEST_F(DrawPlotTest, LabelsUseTheSeparatorInForce)
{
    setExampleAxes(t.state);
    t.app->DecimalSeparator = '.';
    draw();
    EXPECT_TRUE(textAt(picture(), 2, 435, "0.1"));
}

TEST_F(DrawPlotTest, ScuareFigClosesTheFrame)
{
    setExampleAxes(t.state);
    t.controls.CheckBox9.checked = true;
    draw();
    // CheckBox9 adds a top line at row 10 and a right line at column 750; like the axes, each
    // leaves its end pixel unset.
    EXPECT_TRUE(boxIs(picture(), 50, 10, 749, 10, colours::Black)) << "top line";
    EXPECT_TRUE(boxIs(picture(), 750, 11, 750, 480, colours::Black)) << "right line";
    EXPECT_TRUE(pixelIs(picture(), 750, 10, colours::White)) << "both lines end short of the corner";
}

TEST_F(DrawPlotTest, TextsOnCentresTheTitlesOnHalfTheLastTick)
{
    setExampleAxes(t.state);
    t.controls.CheckBox7.checked = true;
    draw();
    // A title starts at half the X axis end pixel, 375, less two columns per character: TITLE (5
    // characters) at 365, TOP (3) at 369 and AB (2) at 371.
    EXPECT_TRUE(textAt(picture(), 365, 10, "TITLE"));
    EXPECT_TRUE(textAt(picture(), 369, 520, "TOP"));

    // Edit8 holds the top title and Edit4 the bottom one.
    t.controls.Edit8.text = "AB";
    t.controls.Edit4.text = "";
    draw();
    EXPECT_TRUE(textAt(picture(), 371, 10, "AB"));
    EXPECT_TRUE(boxIs(picture(), 300, 520, 450, 532, colours::White)) << "an empty title draws nothing";

    t.controls.CheckBox7.checked = false;
    draw();
    EXPECT_TRUE(boxIs(picture(), 300, 10, 450, 22, colours::White));
}

struct LandingCase {
    const char* what;
    Extended x;
    Extended y;
    int column;
    int row;
    int roundedColumn; // where rounding instead of truncation would put it
};

TEST_F(DrawPlotTest, PointsLandWhereTheyMapTruncatedTowardZero)
{
    // The exact axes map column 50 + x * 700 / 1024 and row 480 - 450 y. For example, x 103.75
    // gives 120.92, kept as 120, and x -74 gives -0.59, which truncation takes to 0 rather than
    // -1.
    const LandingCase cases[] = {
        {"start values on the origin", 0, 0, 50, 480, 50},
        {"axis ends on the last ticks", 1024, 1, 750, 30, 750},
        {"exact middle", 512, 0.5L, 400, 255, 400},
        {"column 120.92, row 367.5", 103.75L, 0.25L, 120, 367, 121},
        {"column -0.59, row -0.22", -74, 1.0671875L, 0, 0, -1},
    };
    setExactAxes(t.state);
    // CheckBox1 alone draws each point as a single pixel, so the pixel tested is exactly the
    // mapped one.
    t.controls.CheckBox1.checked = true;
    for (const LandingCase& c : cases) {
        SCOPED_TRACE(c.what);
        setSpectrum({{c.x, c.y}});
        draw();
        EXPECT_EQ(t.state.PointPixelX, c.column);
        EXPECT_EQ(t.state.PointPixelY, c.row);
        EXPECT_TRUE(pixelIs(picture(), c.column, c.row, colours::Black));
        // The rounded column is checked only when it differs from the truncated one and lies on
        // the picture; -1 in the last case does not.
        if (c.roundedColumn != c.column && picture().contains(c.roundedColumn, c.row)) {
            EXPECT_TRUE(pixelIs(picture(), c.roundedColumn, c.row, colours::White)) << "not rounded";
        }
    }
}

TEST_F(DrawPlotTest, LineDotsAndPlusMarks)
{
    setExactAxes(t.state);
    setSpectrum({{256, 0.75L}, {768, 0.75L}}); // (225, 142) and (575, 142)

    draw();
    // The line covers columns 225 to 574, stopping one short of the second point, yet PointPixelX
    // still records 575.
    EXPECT_TRUE(boxIs(picture(), 225, 142, 574, 142, colours::Black)) << "line";
    EXPECT_TRUE(pixelIs(picture(), 575, 142, colours::White)) << "the line's end pixel is not set";
    EXPECT_EQ(t.state.PointPixelX, 575);
    EXPECT_EQ(t.state.PointPixelY, 142);
    const Raster line = picture();

    // While dots are off, CheckBox8 on its own changes nothing.
    t.controls.CheckBox8.checked = true;
    draw();
    EXPECT_TRUE(samePicture(picture(), line)) << "Points has no effect on lines";

    // With both CheckBox1 and CheckBox8, each point becomes a plus mark reaching one pixel in
    // every direction, and no line joins the points.
    t.controls.CheckBox1.checked = true;
    draw();
    for (const int x : {225, 575}) {
        EXPECT_TRUE(boxIs(picture(), x - 1, 142, x + 1, 142, colours::Black));
        EXPECT_TRUE(boxIs(picture(), x, 141, x, 143, colours::Black));
        EXPECT_TRUE(pixelIs(picture(), x + 1, 143, colours::White));
        EXPECT_TRUE(pixelIs(picture(), x - 2, 142, colours::White));
    }
    EXPECT_TRUE(pixelIs(picture(), 400, 142, colours::White)) << "dots are not joined";

    // CheckBox1 without CheckBox8 leaves a single-pixel dot.
    t.controls.CheckBox8.checked = false;
    draw();
    EXPECT_TRUE(pixelIs(picture(), 225, 142, colours::Black));
    EXPECT_TRUE(pixelIs(picture(), 226, 142, colours::White));
    EXPECT_TRUE(pixelIs(picture(), 225, 141, colours::White));
}

// Each expected colour is read on one curve's row: result y 0.75 on row 142, spectrum 0.5 on row
// 255 and second 0.25 on row 367.
struct ColourCase {
    const char* what;
    bool plotResult;  // CheckBox10
    bool plotSecond;  // CheckBox3
    bool red;         // CheckBox6
    bool secondDots;  // CheckBox2
    Colour result;    // at (400, 142)
    Colour spectrum;  // at (400, 255)
    Colour second;    // at (400, 367)
    Colour secondEnd; // at (225, 367), the second plot's first point
};

TEST(DrawPlotColours, EachCurveInItsColour)
{
    using namespace colours;
    // The last case shows that red applies only to a joined second plot: drawn as dots, it is
    // black at its first point and absent between its points.
    const ColourCase cases[] = {
        {"spectrum only", false, false, false, false, White, Black, White, White},
        {"result curve in green", true, false, false, false, Green, Black, White, White},
        {"second plot in black", false, true, false, false, White, Black, Black, Black},
        {"second plot in red", false, true, true, false, White, Black, Red, Red},
        {"red second plot as dots stays black", false, true, true, true, White, Black, White, Black},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh TestApp for each case keeps the boxes of one case out of the next.
        TestApp t;
        setExactAxes(t.state);
        setCurve(t.state.ResultX, t.state.ResultY, {{256, 0.75L}, {768, 0.75L}});
        setCurve(t.state.SpectrumX, t.state.SpectrumY, {{256, 0.5L}, {768, 0.5L}});
        setCurve(t.state.SecondX, t.state.SecondY, {{256, 0.25L}, {768, 0.25L}});
        t.state.PointCount = 2;
        t.state.SecondCount = 2;
        t.controls.CheckBox10.checked = c.plotResult;
        t.controls.CheckBox3.checked = c.plotSecond;
        t.controls.CheckBox6.checked = c.red;
        t.controls.CheckBox2.checked = c.secondDots;
        t.run(DrawPlot);
        const Raster& p = t.controls.Image1.picture.raster();
        EXPECT_TRUE(pixelIs(p, 400, 142, c.result));
        EXPECT_TRUE(pixelIs(p, 400, 255, c.spectrum));
        EXPECT_TRUE(pixelIs(p, 400, 367, c.second));
        EXPECT_TRUE(pixelIs(p, 225, 367, c.secondEnd));
        // Whatever colours the curves used, DrawPlot leaves the pen black afterwards.
        EXPECT_EQ(t.controls.Image1.picture.penColour(), Black) << "the pen is left black";
    }
}

TEST_F(DrawPlotTest, LaterCurvesLieOverEarlierOnes)
{
    // The result and the spectrum share row 255 and the second plot crosses it at column 400, so
    // the colours found there show the drawing order: result, then spectrum, then second.
    setExactAxes(t.state);
    setCurve(t.state.ResultX, t.state.ResultY, {{256, 0.5L}, {768, 0.5L}});
    setCurve(t.state.SecondX, t.state.SecondY, {{512, 0}, {512, 1}}); // column 400, rows 480 to 30
    setSpectrum({{256, 0.5L}, {768, 0.5L}});
    t.state.SecondCount = 2;
    t.controls.CheckBox10.checked = true;
    t.controls.CheckBox3.checked = true;
    t.controls.CheckBox6.checked = true;
    draw();
    EXPECT_TRUE(pixelIs(picture(), 300, 255, colours::Black)) << "spectrum over the result curve";
    EXPECT_TRUE(pixelIs(picture(), 400, 255, colours::Red)) << "second plot over the spectrum";
}

TEST_F(DrawPlotTest, NoPointsDrawsNoCurve)
{
    setExactAxes(t.state);
    setCurve(t.state.SpectrumX, t.state.SpectrumY, {{256, 0.5L}, {768, 0.5L}});
    t.state.PointCount = 0;
    t.state.SecondCount = 0;
    // -7 can survive only if no point was mapped.
    t.state.PointPixelX = -7;
    t.controls.CheckBox10.checked = true;
    t.controls.CheckBox3.checked = true;
    draw();
    EXPECT_TRUE(boxIs(picture(), 100, 100, 700, 470, colours::White));
    EXPECT_EQ(t.state.PointPixelX, -7);
    // The axes are still drawn and their ends written even when there is nothing to plot.
    EXPECT_EQ(t.state.XAxisEndPixel, 750);
}

TEST_F(DrawPlotTest, NoPixelsPerStepPutsEverythingOnColumn50)
{
    setExactAxes(t.state);
    // 701 steps of 1 with no pixels per step put every tick and every point on column 50, and the
    // axis end becomes 0 + 701 = 701.
    t.state.XSteps = 701;
    t.state.XPixelsPerStep = 0;
    t.state.XStep = 1;
    setSpectrum({{0, 0.5L}, {350, 0.5L}, {701, 0.5L}});
    draw();
    EXPECT_EQ(t.state.XAxisEndPixel, 50);
    EXPECT_EQ(t.state.XAxisEnd, 701);
    EXPECT_EQ(t.state.PointPixelX, 50);
    EXPECT_TRUE(boxIs(picture(), 50, 481, 50, 489, colours::Black));
    EXPECT_TRUE(boxIs(picture(), 51, 481, 749, 489, colours::White)) << "no tick right of column 50";
    EXPECT_TRUE(textAt(picture(), 40, 500, "701")) << "the last label lies on top";
    // Columns 50 to 60 are left out because the Y axis, its ticks and the curve occupy them.
    EXPECT_TRUE(boxIs(picture(), 61, 100, 749, 470, colours::White)) << "every point on column 50";
}

TEST_F(DrawPlotTest, NegativeStepCountKeepsTheAxisEndsFromBefore)
{
    setExampleAxes(t.state);
    // With negative step counts, DrawPlot draws no ticks or labels and keeps the axis ends already
    // in the state, so the ends set below are the ones used.
    t.state.XSteps = -3;
    t.state.XPixelsPerStep = -233;
    t.state.YSteps = -2;
    t.state.YPixelsPerStep = -225;
    t.state.XAxisEndPixel = 610; // left by an earlier rendering
    t.state.XAxisEnd = 4800;
    t.state.YAxisEndPixel = 30;
    t.state.YAxisEnd = 1;
    t.controls.CheckBox1.checked = true;
    t.controls.CheckBox7.checked = true;
    setSpectrum({{4800, 1}});
    draw();
    EXPECT_EQ(t.state.XAxisEndPixel, 610);
    EXPECT_EQ(t.state.XAxisEnd, 4800);
    EXPECT_EQ(t.state.YAxisEndPixel, 30);
    EXPECT_EQ(t.state.YAxisEnd, 1);
    EXPECT_TRUE(boxIs(picture(), 0, 481, 799, 512, colours::White)) << "no X tick, no X label";
    EXPECT_TRUE(boxIs(picture(), 0, 0, 49, 470, colours::White)) << "no Y label";
    // X 4800 lies at the stored end column 610 and Y 1 at the stored end row 30, so the point maps
    // to (610, 30).
    EXPECT_TRUE(pixelIs(picture(), 610, 30, colours::Black)) << "mapped with the ends from before";
    EXPECT_TRUE(textAt(picture(), 305 - 10, 10, "TITLE")) << "centre: half the column from before";
}

struct SpanCase {
    const char* what;
    std::int32_t xSteps;
    Extended xStep;
    Extended yStep;
};

TEST(DrawPlotSpan, AnAxisWithoutSpanDrawsNoCurve)
{
    // Each case gives one axis zero span, from 0 to 0: either the X step is 0, there are no X
    // steps, or the Y step is 0.
    const SpanCase cases[] = {
        {"X step 0", 4, 0, 0.5L},
        {"no X steps", 0, 256, 0.5L},
        {"Y step 0", 4, 256, 0},
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp t;
        setExactAxes(t.state);
        t.state.XSteps = c.xSteps;
        t.state.XStep = c.xStep;
        t.state.YStep = c.yStep;
        setCurve(t.state.SpectrumX, t.state.SpectrumY, {{256, 0.5L}, {768, 0.75L}});
        t.state.PointCount = 2;
        t.state.PointPixelX = -7;
        t.controls.CheckBox8.checked = true;
        t.run(DrawPlot);
        EXPECT_EQ(t.takeSeen(), std::vector<std::string>{});
        EXPECT_EQ(t.state.PointPixelX, -7) << "no point was mapped";
        const Raster& p = t.controls.Image1.picture.raster();
        EXPECT_TRUE(boxIs(p, 50, 480, 749, 480, colours::Black)) << "the axes are drawn";
        EXPECT_TRUE(boxIs(p, 100, 100, 700, 470, colours::White)) << "no curve";
        EXPECT_TRUE(textAt(p, 40, 500, "0"));
    }
}

TEST_F(DrawPlotTest, ASecondRenderingErasesMarksAndTitles)
{
    setExactAxes(t.state);
    setSpectrum({{256, 0.5L}, {768, 0.75L}});
    draw();
    const Raster first = picture();
    // A blue pixel and Button13Click both change the shown picture, and the next DrawPlot must
    // keep neither.
    t.controls.Image1.picture.setPixel(400, 300, colours::Blue);
    t.run(Button13Click);
    ASSERT_NE(picture(), first);
    draw();
    // The result equals the first rendering, because each rendering starts again from the
    // background, not from the picture on screen.
    EXPECT_TRUE(samePicture(picture(), first));
}

TEST_F(DrawPlotTest, DrawsOnTheBackgroundFile)
{
    // A background with a grey square: what the curves do not cover stays as the file has it.
    Raster background = Raster::blank16Colour();
    for (int y = 200; y < 210; ++y)
        for (int x = 600; x < 610; ++x)
            background.setPixel(x, y, 0x808080);
    // DrawPlot reads its background from this file on the test drive; t.drive.native turns the
    // program's path into the host path.
    writeFileBytes(t.drive.native("C://VELK//initialBMP.bmp"), encodeBitmap(background));
    setExampleAxes(t.state);
    draw();
    EXPECT_TRUE(boxIs(picture(), 600, 200, 609, 209, 0x808080));
}

TEST(DrawPlotBackground, AnUnreadableBackgroundChangesNothing)
{
    struct Case {
        const char* what;
        const char* bytes; // nullptr: no file
    };
    for (const Case c : {Case{"missing", nullptr}, Case{"not a bitmap", "BM not really"}}) {
        SCOPED_TRACE(c.what);
        TestApp t;
        setExampleAxes(t.state);
        // The first run gives the reference picture and axis ends.
        t.state.CalibratorMode = 1;
        t.run(DrawPlot);
        const Raster before = t.controls.Image1.picture.raster();
        const auto background = t.drive.native("C://VELK//initialBMP.bmp");
        if (c.bytes)
            writeFileBytes(background, c.bytes);
        else
            std::filesystem::remove(background);
        // C2.txt is deleted so that its absence afterwards shows the failing run wrote none.
        std::filesystem::remove(t.drive.native("C://VELK//C2.txt"));
        t.takeSeen();

        // Five steps of 140 pixels still end on column 750 but would move XAxisEnd from 5000 to
        // 4500, so an unchanged 5000 shows the failed run wrote no ends.
        t.state.XSteps = 5;
        t.state.XPixelsPerStep = 140;
        // A red pen shows whether the failed run resets the pen to black, as a finished rendering
        // does.
        t.controls.Image1.picture.setPenColour(colours::Red);
        t.run(DrawPlot);
        const std::vector<std::string> seen = t.takeSeen();
        ASSERT_EQ(seen.size(), 1u);
        // Exactly one report is expected: an error naming the background file.
        EXPECT_EQ(seen[0].rfind("error: ", 0), 0u) << seen[0];
        EXPECT_NE(seen[0].find("initialBMP.bmp"), std::string::npos) << seen[0];
        EXPECT_TRUE(samePicture(t.controls.Image1.picture.raster(), before));
        EXPECT_EQ(t.controls.Image1.picture.penColour(), colours::Red);
        EXPECT_EQ(t.state.XAxisEndPixel, 750);
        EXPECT_EQ(t.state.XAxisEnd, 5000);
        EXPECT_EQ(readFileBytes(t.drive.native("C://VELK//C2.txt")), "<missing>");
    }
}

/** What the rendering without curves plus one black canvas line from `from` to `to` gives. */
Raster axesWithLine(Pixel from, Pixel to)
{
    // A separate app keeps the reference rendering from sharing any state with the fixture's app.
    TestApp t;
    t.app->DecimalSeparator = ',';
    setExactAxes(t.state);
    t.run(DrawPlot);
    Picture& picture = t.controls.Image1.picture;
    picture.moveTo(from.x, from.y);
    picture.lineTo(to.x, to.y);
    return picture.raster();
}

TEST_F(DrawPlotTest, FarOutPointsDrawTheLineTheyDefine)
{
    setExactAxes(t.state);
    // Point k of a line of slope 3/7 through (225, 255): column 225 + 525 k, row 255 + 225 k, exact in
    // the data values and the mapping. Its pixels repeat every 7 columns and never fall on a tie, so
    // near ends k = +-10 give the same pixels inside the picture as ends far beyond 32 bits.
    const auto pixelOfK = [](std::int64_t k) {
        return Pixel{static_cast<std::int32_t>(225 + 525 * k), static_cast<std::int32_t>(255 + 225 * k)};
    };
    struct Case {
        const char* what;
        Extended fromK;
        Extended toK;
        Pixel sameFrom; // the same line, drawn by the canvas between near ends
        Pixel sameTo;
    };
    const Extended within = 2097152;          // 2^21: columns about 1.1e9
    const Extended beyond = 1099511627776.0L; // 2^40: columns about 5.8e14
    const Case cases[] = {
        {"far end within 32 bits", 0, within, pixelOfK(0), pixelOfK(2097152)},
        {"both ends far, within 32 bits", -within, within, pixelOfK(-2097152), pixelOfK(2097152)},
        {"far end beyond 32 bits", 0, beyond, pixelOfK(0), pixelOfK(10)},
        {"far end beyond 32 bits, up and left", 0, -beyond, pixelOfK(0), pixelOfK(-10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Data X 256 + 768 k and Y 0.5 - 0.5 k map to column 225 + 525 k and row 255 + 225 k on
        // the exact axes.
        setSpectrum({{256 + 768 * c.fromK, 0.5L - 0.5L * c.fromK}, {256 + 768 * c.toK, 0.5L - 0.5L * c.toK}});
        draw();
        EXPECT_TRUE(samePicture(picture(), axesWithLine(c.sameFrom, c.sameTo)));
    }
}

TEST_F(DrawPlotTest, PointsBeyondThirtyTwoBitsAreHeldAtTheLimit)
{
    setExactAxes(t.state);
    t.controls.CheckBox1.checked = true;
    t.controls.CheckBox8.checked = true;
    // Both values map far beyond 32 bits; -1e300 lies far down because rows grow as Y falls, so
    // the column and the row are both held at 2147483647.
    setSpectrum({{1e300L, -1e300L}});
    draw();
    EXPECT_EQ(t.state.PointPixelX, 2147483647);
    EXPECT_EQ(t.state.PointPixelY, 2147483647);
    // Held at the limit, the plus mark lies wholly outside the picture.
    EXPECT_TRUE(boxIs(picture(), 100, 100, 700, 470, colours::White));
}

} // namespace

namespace {

// The axes of setExactAxes as a frame: X 0 to 1024 in four steps of 175 pixels, Y 0 to 1 in two of
// 225; the ends are those a rendering before left (`endPixel` -1 marks them).
PlotFrame exactFrame()
{
    // The fields are, in order: start, step, steps, pixels per step, end pixel and end.
    return {{0, 256, 4, 175, -1, -1}, {0, 0.5L, 2, 225, -1, -1}};
}

struct FrameCase {
    const char* what;
    FrameAxis x; // settings drawn with, ends from before
    FrameAxis y;
    std::int32_t xEndPixel;
    Extended xEnd;
    std::int32_t yEndPixel;
    Extended yEnd;
};

TEST(RenderPlot, TheFrameIsTheSettingsWithTheLastTicksDrawn)
{
    // An axis ends at start + steps × step, on column 50 + steps × pixelsPerStep for X and rows
    // upward from 480 for Y; for example, 4 × 175 gives 750 and 2 × 225 gives 30. Only negative
    // counts keep the ends from before, and zero steps put the end on the origin.
    const FrameCase cases[] = {
        {"the exact axes", {0, 256, 4, 175, -1, -1}, {0, 0.5L, 2, 225, -1, -1}, 750, 1024, 30, 1},
        {"negative step counts keep the ends from before",
         {4000, 100, -3, -233, 610, 4800},
         {0, 0.1L, -2, -225, 30, 1},
         610,
         4800,
         30,
         1},
        {"no pixels per step: every tick on the origin",
         {0, 1, 701, 0, -1, -1},
         {0, 0.5L, 2, 225, -1, -1},
         50,
         701,
         30,
         1},
        {"no steps: the one tick at the origin",
         {6500, 10, 0, 0, 700, 6600},
         {0, 1, 1, 450, -1, -1},
         50,
         6500,
         30,
         1},
        {"ticks beyond the picture: the last is still drawn",
         {0, 1, 100, 70, -1, -1},
         {0, 1, 1, 450, -1, -1},
         7050,
         100,
         30,
         1},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlotInputs inputs;
        inputs.axes = {c.x, c.y};
        const RenderedPlot plot = renderPlot(inputs, Raster::blank16Colour());
        const PlotFrame expected{{c.x.start, c.x.step, c.x.steps, c.x.pixelsPerStep, c.xEndPixel, c.xEnd},
                                 {c.y.start, c.y.step, c.y.steps, c.y.pixelsPerStep, c.yEndPixel, c.yEnd}};
        EXPECT_TRUE(plot.frame == expected)
            << "X ends " << plot.frame.x.endPixel << " " << static_cast<double>(plot.frame.x.end)
            << ", Y ends " << plot.frame.y.endPixel << " " << static_cast<double>(plot.frame.y.end);
        EXPECT_FALSE(plot.picture.frame()) << "the command keeps the frame with the picture";
    }
}

TEST(RenderPlot, TheLastPointIsThatOfTheLastCurveDrawn)
{
    // lastPoint is the pixel of the last point of the last curve drawn, or empty when no point was
    // mapped; the second curve's (512, 0.25) maps to (400, 367).
    const Extended spectrumX[] = {256, 768};
    const Extended spectrumY[] = {0.5L, 0.75L};
    const Extended secondX[] = {512};
    const Extended secondY[] = {0.25L};
    const struct {
        const char* what;
        std::size_t points;
        bool second;
        Extended xStep;
        std::optional<Pixel> last;
    } cases[] = {
        {"the spectrum's last point", 2, false, 256, Pixel{575, 142}},
        {"the second plot comes last", 2, true, 256, Pixel{400, 367}},
        {"no point", 0, false, 256, std::nullopt},
        {"an X axis without span maps none", 2, true, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlotInputs inputs;
        inputs.axes = exactFrame();
        // Only the X step varies; a step of 0 leaves the X axis without span.
        inputs.axes.x.step = c.xStep;
        inputs.spectrumX = std::span(spectrumX, c.points);
        inputs.spectrumY = std::span(spectrumY, c.points);
        inputs.secondCurve = c.second;
        // The second curve's arrays are always supplied, and secondCurve alone decides whether it
        // is drawn.
        inputs.secondX = secondX;
        inputs.secondY = secondY;
        const RenderedPlot plot = renderPlot(inputs, Raster::blank16Colour());
        EXPECT_EQ(plot.lastPoint, c.last);
    }
}

TEST(RenderPlot, ACanvasLendsOnlyItsStorage)
{
    // A Picture handed to renderPlot is reused only for its storage: its raster, drawing, pen,
    // brush, pen position and frame must all come out as from a fresh one.
    const Extended xs[] = {256, 768};
    const Extended ys[] = {0.5L, 0.75L};
    PlotInputs inputs;
    inputs.axes = exactFrame();
    inputs.spectrumX = xs;
    inputs.spectrumY = ys;
    inputs.titles = true;
    inputs.topTitle = "TITLE";
    const RenderedPlot fresh = renderPlot(inputs, Raster::blank16Colour());

    Picture used = renderPlot(inputs, Raster::blank16Colour()).picture;
    used.setFrame(fresh.frame);
    used.setPenColour(colours::Red);
    used.setBrushColour(colours::Blue);
    used.setBrushSolid(false);
    used.moveTo(3, 4);
    used.lineTo(700, 500);
    // The reused picture carries a frame, a red pen, a hollow blue brush and an extra line, none
    // of which may reach the result.
    const RenderedPlot again = renderPlot(inputs, Raster::blank16Colour(), std::move(used));

    EXPECT_TRUE(samePicture(again.picture.raster(), fresh.picture.raster()));
    EXPECT_EQ(again.picture.drawing().size(), fresh.picture.drawing().size());
    EXPECT_EQ(again.picture.penColour(), fresh.picture.penColour());
    EXPECT_EQ(again.picture.brushColour(), fresh.picture.brushColour());
    EXPECT_EQ(again.picture.brushSolid(), fresh.picture.brushSolid());
    EXPECT_EQ(again.picture.penX(), fresh.picture.penX());
    EXPECT_EQ(again.picture.penY(), fresh.picture.penY());
    EXPECT_FALSE(again.picture.frame());
    EXPECT_TRUE(again.frame == fresh.frame);
}

// The command draws what the rendering gives, writes its axis ends and last point into the state and
// keeps its frame with the picture.
TEST_F(DrawPlotTest, TheCommandKeepsWhatTheRenderingGives)
{
    setExactAxes(t.state);
    setSpectrum({{256, 0.5L}, {768, 0.75L}});
    t.controls.CheckBox7.checked = true;
    // These inputs match the controls set for the command: exact axes, CheckBox7 for titles, the
    // default top and bottom titles and ',' as separator.
    PlotInputs inputs;
    inputs.axes = exactFrame();
    const Extended xs[] = {256, 768};
    const Extended ys[] = {0.5L, 0.75L};
    inputs.spectrumX = xs;
    inputs.spectrumY = ys;
    inputs.titles = true;
    inputs.topTitle = "TITLE";
    inputs.bottomTitle = "TOP";
    inputs.separator = ',';
    const RenderedPlot plot = renderPlot(inputs, Raster::blank16Colour());

    draw();
    const Picture& shown = t.controls.Image1.picture;
    EXPECT_TRUE(samePicture(shown.raster(), plot.picture.raster()));
    EXPECT_EQ(shown.drawing().size(), plot.picture.drawing().size());
    // Unlike the picture renderPlot returns, the shown picture carries the frame.
    ASSERT_TRUE(shown.frame());
    EXPECT_TRUE(*shown.frame() == plot.frame);
    EXPECT_EQ(t.state.XAxisEndPixel, plot.frame.x.endPixel);
    EXPECT_EQ(t.state.XAxisEnd, plot.frame.x.end);
    EXPECT_EQ(t.state.YAxisEndPixel, plot.frame.y.endPixel);
    EXPECT_EQ(t.state.YAxisEnd, plot.frame.y.end);
    ASSERT_TRUE(plot.lastPoint);
    EXPECT_EQ(t.state.PointPixelX, plot.lastPoint->x);
    EXPECT_EQ(t.state.PointPixelY, plot.lastPoint->y);
}

} // namespace
