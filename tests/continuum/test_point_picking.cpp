/*
 * Drives the point-picking handler MouseD through a TestApp and checks what each mouse release
 * stores in PickX, PickY and LastPickY, the labels it writes and the cross it draws. A pixel is
 * mapped back to data units with the axis start, axis end and end pixel that AppState holds at the
 * moment of the release. Every stored value is rounded to single precision. A zero pixel span ends
 * the handler after the cross is drawn and before anything is stored or labelled, and a value
 * beyond single range stores nothing either. Button18Click resets the count that picking appends
 * to.
 */
#include "continuum/continuum_fit.h"
#include "continuum/point_picking.h"

#include "platform/colour.h"
#include "platform/number_conversions.h"
#include "plot/axis_settings.h"
#include "plot/draw_plot.h"
#include "plot/pixel_mapping.h"
#include "support/axis_setup.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/** The axes of the worked example: X 4000..7000 over columns 50..750, Y 0..2 over rows 480..30. */
void setExampleAxes(AppState& s)
{
    // With these values one column is 3000 / 700 data units and one row is 2 / 450. The origin
    // case below shows that column 50 and row 480 give the two starts.
    s.XStart = 4000;
    s.XAxisEnd = 7000;
    s.XAxisEndPixel = 750;
    s.YStart = 0;
    s.YAxisEnd = 2;
    s.YAxisEndPixel = 30;
}

TEST(PointPicking, WorkedExampleStoresSinglePrecisionValuesAndLabelsThem)
{
    TestApp t(TempDrive::Layout::Installed, ',');
    setExampleAxes(t.state);
    // Column 401 is 351 columns past 50, so X = 4000 + 351 * 3000 / 700 = 5504.2857... Row 256 is
    // 224 rows above 480, so Y = 224 * 2 / 450 = 448 / 450. Both are kept only as their nearest
    // single values.
    MouseD(*t.app, 401, 256);

    ASSERT_EQ(t.state.PickCount, 1);
    EXPECT_EQ(t.state.PickX[0], 5504.28564453125L);
    EXPECT_EQ(t.state.PickY[0], static_cast<Extended>(static_cast<float>(448.0L / 450)));
    EXPECT_NE(t.state.PickY[0], 448.0L / 450); // the extended result is never kept
    EXPECT_EQ(t.state.LastPickY, t.state.PickY[0]);
    // The labels print the stored single value in full with the app's comma separator, and the fit
    // label shows PickCount.
    EXPECT_EQ(t.controls.Label9.text, "X=5504,28564453125");
    EXPECT_EQ(t.controls.Label10.text, "Y=0,995555579662323");
    EXPECT_EQ(t.controls.Label13.text, "k fit=1");
    EXPECT_TRUE(t.takeSeen().empty());
}

TEST(PointPicking, DrawsABlueCrossWithTwoArms)
{
    TestApp t;
    setExampleAxes(t.state);
    const Raster before = t.controls.Image1.picture.raster();
    MouseD(*t.app, 401, 256);

    const Picture& picture = t.controls.Image1.picture;
    EXPECT_EQ(picture.penColour(), colours::Blue);
    const Raster& r = picture.raster();
    // Each arm runs from 10 pixels before the click to 9 past it, 20 pixels in all.
    for (int d = -10; d < 10; ++d) {
        EXPECT_EQ(r.pixel(401, 256 + d), colours::Blue) << "vertical arm at " << d;
        EXPECT_EQ(r.pixel(401 + d, 256), colours::Blue) << "horizontal arm at " << d;
    }
    // The end pixels of the arms are not painted, nor anything off the arms.
    EXPECT_EQ(r.pixel(401, 266), before.pixel(401, 266));
    EXPECT_EQ(r.pixel(411, 256), before.pixel(411, 256));
    EXPECT_EQ(r.pixel(400, 255), before.pixel(400, 255));
    // The pen is left at the unpainted far end of the horizontal arm, so that arm is drawn last.
    EXPECT_EQ(picture.penX(), 411);
    EXPECT_EQ(picture.penY(), 256);
}

TEST(PointPicking, MapsPixelsBackToDataUnits)
{
    struct Case {
        const char* name;
        int x;
        int y;
        Extended wantX;
        Extended wantY;
    };
    // Points off the axes are not clamped. Column 0 lies 50 columns left of the origin and gives
    // an X below the start, and row 705 lies 225 rows below it and gives Y = -1. The off-grid
    // expectations are single roundings because only single values are stored.
    const Case cases[] = {
        {"origin", 50, 480, 4000, 0},
        {"axis ends", 750, 30, 7000, 2},
        {"middle", 400, 255, 5500, 1},
        {"left of and below the axes", 0, 705, static_cast<float>(4000 - 50 * 3000.0L / 700), -1},
        {"right of and above the axes", 785, 0, static_cast<float>(4000 + 735 * 3000.0L / 700),
         static_cast<float>(480 * 2.0L / 450)},
    };
    for (const auto& c : cases) {
        TestApp t;
        setExampleAxes(t.state);
        MouseD(*t.app, c.x, c.y);
        ASSERT_EQ(t.state.PickCount, 1) << c.name;
        EXPECT_EQ(t.state.PickX[0], c.wantX) << c.name;
        EXPECT_EQ(t.state.PickY[0], c.wantY) << c.name;
    }
}

TEST(PointPicking, FormsTheProductBeforeDividingByThePixelSpan)
{
    // 7 * span / 9 is exactly halfway between 1 and the next single, which rounds to 1; dividing
    // first, 7 * (span / 9) lands just above the halfway point and would round up.
    const Extended halfway = 1.0L + 1.0L / 16777216;
    const Extended span = halfway * 9 / 7;
    ASSERT_EQ(7 * span / 9, halfway);
    ASSERT_NE(static_cast<float>(7 * (span / 9)), 1.0F);
    TestApp t;
    t.state.XAxisEnd = span;
    t.state.XAxisEndPixel = 59;
    t.state.YAxisEnd = span;
    t.state.YAxisEndPixel = 471;
    // Column 57 and row 473 are each 7 pixels into a 9-pixel span, so the exact pick is halfway. A
    // single rounds halfway down to 1, and the labels then print 1 with no fraction.
    MouseD(*t.app, 57, 473);
    EXPECT_EQ(t.state.PickX[0], 1);
    EXPECT_EQ(t.state.PickY[0], 1);
    EXPECT_EQ(t.controls.Label9.text, "X=1");
    EXPECT_EQ(t.controls.Label10.text, "Y=1");
}

TEST(PointPicking, BeforeAnyPlotEveryReleaseStoresTheOrigin)
{
    // No axes are set here. Wherever each release falls, it stores 0, 0, shows no message and
    // still raises the count.
    TestApp t(TempDrive::Layout::Installed, ',');
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{401, 256}, {0, 0}, {799, 599}}) {
        MouseD(*t.app, x, y);
        EXPECT_EQ(t.controls.Label9.text, "X=0");
        EXPECT_EQ(t.controls.Label10.text, "Y=0");
    }
    EXPECT_EQ(t.state.PickCount, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t.state.PickX[i], 0);
        EXPECT_EQ(t.state.PickY[i], 0);
    }
    EXPECT_TRUE(t.takeSeen().empty());
}

TEST(PointPicking, ReleaseOverTheCaptionLabelPicksFromSmallCoordinates)
{
    TestApp t;
    setExampleAxes(t.state);
    const Raster before = t.controls.Image1.picture.raster();
    // Column 3 is 47 columns left of the origin and row 4 is 476 rows above it. The cross is
    // clipped at the image edges: the vertical arm covers rows 0 to 13 and the horizontal arm
    // columns 0 to 12.
    MouseD(*t.app, 3, 4);

    ASSERT_EQ(t.state.PickCount, 1);
    EXPECT_EQ(t.state.PickX[0], static_cast<Extended>(static_cast<float>(4000 - 47 * 3000.0L / 700)));
    EXPECT_EQ(t.state.PickY[0], static_cast<Extended>(static_cast<float>(476 * 2.0L / 450)));
    const Raster& r = t.controls.Image1.picture.raster();
    EXPECT_EQ(r.pixel(3, 0), colours::Blue);
    EXPECT_EQ(r.pixel(3, 13), colours::Blue);
    EXPECT_EQ(r.pixel(3, 14), before.pixel(3, 14));
    EXPECT_EQ(r.pixel(0, 4), colours::Blue);
    EXPECT_EQ(r.pixel(12, 4), colours::Blue);
}

TEST(PointPicking, HoldsNinetyNinePointsAndRefusesTheHundredth)
{
    TestApp t;
    setExampleAxes(t.state);
    // Each release is one column further right, so the 99 picks are distinct.
    for (int i = 0; i < 99; ++i)
        MouseD(*t.app, 60 + i, 400);
    EXPECT_EQ(t.state.PickCount, 99);
    EXPECT_EQ(t.controls.Label13.text, "k fit=99");
    EXPECT_TRUE(t.takeSeen().empty());
    const Extended lastY = t.state.LastPickY;
    const std::string labelX = t.controls.Label9.text;
    const std::string labelY = t.controls.Label10.text;

    // Slot 99 is never written; the refused release draws nothing either.
    t.state.PickX[99] = -7;
    t.state.YStart = 100; // a stored point would now differ from the last one
    const Raster before = t.controls.Image1.picture.raster();
    // The refused release only shows the message. The count, slot 99, LastPickY, the labels and
    // the picture all stay as they were.
    MouseD(*t.app, 300, 100);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"message: NO MORE POINTS."});
    EXPECT_EQ(t.state.PickCount, 99);
    EXPECT_EQ(t.state.PickX[99], -7);
    EXPECT_EQ(t.state.LastPickY, lastY);
    EXPECT_EQ(t.controls.Label9.text, labelX);
    EXPECT_EQ(t.controls.Label10.text, labelY);
    EXPECT_EQ(t.controls.Label13.text, "k fit=99");
    EXPECT_TRUE(t.controls.Image1.picture.raster() == before);
}

TEST(PointPicking, ZeroPixelSpanDrawsTheCrossThenEndsWithADivisionByZero)
{
    struct Case {
        const char* name;
        int xEndPixel;
        int yEndPixel;
    };
    const Case cases[] = {{"X axis of no pixels", 50, 30}, {"Y axis of no pixels", 750, 480}};
    for (const auto& c : cases) {
        TestApp t;
        setExampleAxes(t.state);
        t.state.PointCount = 2; // a spectrum is plotted: the fault is the axes' alone
        t.state.XAxisEndPixel = c.xEndPixel;
        t.state.YAxisEndPixel = c.yEndPixel;
        // t.run catches the fault and records it as an error line. The cross is already on the
        // picture (row 295 lies on its vertical arm), while nothing was stored and the labels keep
        // their bare prefixes.
        t.run([](App& app) { MouseD(app, 200, 300); });
        EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"error: Floating point division by zero"}) << c.name;
        EXPECT_EQ(t.controls.Image1.picture.raster().pixel(200, 295), colours::Blue) << c.name;
        EXPECT_EQ(t.state.PickCount, 0) << c.name;
        EXPECT_EQ(t.state.PickX[0], 0) << c.name;
        EXPECT_EQ(t.state.LastPickY, 0) << c.name;
        EXPECT_EQ(t.controls.Label9.text, "X=") << c.name;
        EXPECT_EQ(t.controls.Label10.text, "Y=") << c.name;
        EXPECT_EQ(t.controls.Label13.text, "k fit=") << c.name;
    }
}

TEST(PointPicking, PickingWithNoPointsKeepsTheDivisionByZeroAndSaysWhy)
{
    TestApp t;
    // As the axes are after plotting a table with no points: no value span, no pixel span.
    t.state.XAxisEndPixel = OriginColumn;
    t.state.YAxisEndPixel = OriginRow;
    // With both end pixels at the origin, both pixel spans are zero. The hint follows the same
    // division error to say why it happened.
    t.run([](App& app) { MouseD(app, 300, 300); });
    EXPECT_EQ(t.takeSeen(), (std::vector<std::string>{
                                "error: Floating point division by zero",
                                "hint: There are no points on the plot, so its axes span nothing and a pixel "
                                "has no X or Y. Read a table of points with \"Preplot\" and draw it with "
                                "\"plot\" before picking."}));
    EXPECT_EQ(t.state.PickCount, 0);
}

TEST(PointPicking, ValueBeyondSingleRangeIsAnOverflow)
{
    TestApp t;
    setExampleAxes(t.state);
    // At column 750 the X value is the axis end, 1e40, which is larger than any single, so the
    // rounding overflows and nothing is stored.
    t.state.XAxisEnd = 1e40L;
    t.run([](App& app) { MouseD(app, 750, 30); });
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"error: Floating point overflow"});
    EXPECT_EQ(t.state.PickCount, 0);
    EXPECT_EQ(t.controls.Label9.text, "X=");
}

TEST(PointPicking, NewStartsAgainAtSlotZeroAndKeepsTheLastLevel)
{
    TestApp t;
    setExampleAxes(t.state);
    MouseD(*t.app, 100, 300);
    MouseD(*t.app, 700, 100);
    const Extended secondX = t.state.PickX[1];
    const Extended level = t.state.LastPickY;

    // New sets the count back to zero without clearing the slots or LastPickY. The next pick
    // overwrites slot 0 only and leaves slot 1 as it was.
    Button18Click(*t.app);
    EXPECT_EQ(t.state.PickCount, 0);
    EXPECT_EQ(t.controls.Label13.text, "k fit=0");
    EXPECT_EQ(t.state.LastPickY, level);
    EXPECT_EQ(t.state.PickX[1], secondX);
    EXPECT_TRUE(t.takeSeen().empty());

    MouseD(*t.app, 400, 255);
    EXPECT_EQ(t.state.PickCount, 1);
    EXPECT_EQ(t.controls.Label13.text, "k fit=1");
    EXPECT_EQ(t.state.PickX[0], 5500);
    EXPECT_EQ(t.state.LastPickY, 1);
    EXPECT_EQ(t.state.PickX[1], secondX);
}

} // namespace

namespace {

// Picking reads a pixel with the axis settings as they are now, also when they have changed since the
// picture was drawn: a start typed and confirmed moves the picked values with it.
TEST(PointPicking, ReadsWithTheSettingsAsTheyAreNow)
{
    TestApp t(TempDrive::Layout::Installed, ',');
    AppState& s = t.state;
    // X 4000 to 7000 over columns 50 to 750, Y 0 to 2 over rows 480 to 30.
    setAxisSettings(s, {.start = 4000, .step = 300, .steps = 10, .pixelsPerStep = 70},
                    {.start = 0, .step = 1, .steps = 2, .pixelsPerStep = 225});
    // DrawPlot sets XAxisEnd from the settings. Then 4350 is typed into Edit2 and confirmed with
    // Button3Click, which changes the X start without a redraw.
    t.run(DrawPlot);
    ASSERT_EQ(s.XAxisEnd, 7000);
    t.controls.Edit2.text = "4350";
    t.run(Button3Click);
    ASSERT_TRUE(t.takeSeen().empty());

    MouseD(*t.app, 401, 256);
    ASSERT_EQ(s.PickCount, 1);
    // The expected value takes 4350 as the start, so the pick follows the confirmed setting rather
    // than the 4000 the picture was drawn with.
    EXPECT_EQ(s.PickX[0], roundToSingle(columnToValue(401, 4350, 7000, 750)));
    EXPECT_NE(s.PickX[0], 5504.28564453125L) << "not the value the picture shows there";
}

} // namespace
