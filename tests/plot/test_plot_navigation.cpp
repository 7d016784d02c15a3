/*
 * Checks how the plot reads under the mouse and how wheel zoom, zoom box, drag, step pan and reset
 * turn into axis settings. All of this runs through a test app furnished with the plot room. Most
 * tests start from plotHalphaExample, call the navigation entry points or cursorReadout directly,
 * and then compare the six axis edit texts, the status bar, the frame on display and the raster.
 * The second group types an axis start without redrawing. It shows that the read-out, zoom and pan
 * act on the frame the picture was drawn with, not on settings typed since.
 */
#include "navigation_fixture.h"
#include "picture_checks.h"
#include "plot/plot_controls.h"
#include "plot/plot_room.h"

#include "plot/axis_settings.h"
#include "plot/cursor_readout.h"
#include "plot/frame_mapping.h"
#include "plot/pixel_mapping.h"
#include "plot/plot_navigation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using PlotTestApp = FurnishedTestApp<RecordingUi, plotRoom>;

namespace {

// Holds the six axis edit texts, so that a whole axis setup compares in one EXPECT_EQ. The
// defaulted == and the stream operator below let gtest compare and print it.
struct AxisEditTexts {
    std::string xStart, xStep, xSteps, yStart, yStep, ySteps;
    bool operator==(const AxisEditTexts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const AxisEditTexts& t)
{
    return out << "X " << t.xStart << " " << t.xStep << " " << t.xSteps << ", Y " << t.yStart << " "
               << t.yStep << " " << t.ySteps;
}

AxisEditTexts editTexts(const Controls& c)
{
    // The order matches the fields: X start, step and steps from Edit2, Edit5 and Edit3, then Y
    // start, step and steps from Edit6, Edit9 and Edit7.
    return {c.Edit2.text, c.Edit5.text, c.Edit3.text, c.Edit6.text, c.Edit9.text, c.Edit7.text};
}

bool startsWith(const std::string& text, const std::string& head)
{
    // Searching backwards from position 0 can only match at the very start of the text.
    return text.rfind(head, 0) == 0;
}

// A point under the cursor reads back as its own value within one pixel, and as the nearest point.
TEST(CursorReadout, MappingRoundTripWithinOnePixel)
{
    PlotTestApp t;
    plotHalphaExample(t);
    const AppState& s = t.state;
    // One pixel's worth of value on each axis is the value span divided by the pixel span; it
    // serves as the round-trip tolerance.
    const Extended xPerPixel = (s.XAxisEnd - s.XStart) / (s.XAxisEndPixel - OriginColumn);
    const Extended yPerPixel = (s.YAxisEnd - s.YStart) / (OriginRow - s.YAxisEndPixel);
    for (const int i : {0, 1, 57, 200, 398, 399}) {
        // pixelOf turns the mapped real coordinates into the integer pixel a mouse would sit on,
        // so the round trip includes the truncation.
        const Pixel p = pixelOf({mapToColumn(s.SpectrumX[i], s.XStart, s.XAxisEnd, s.XAxisEndPixel),
                                 mapToRow(s.SpectrumY[i], s.YStart, s.YAxisEnd, s.YAxisEndPixel)});
        const Extended x = columnToValue(p.x, s.XStart, s.XAxisEnd, s.XAxisEndPixel);
        const Extended y = rowToValue(p.y, s.YStart, s.YAxisEnd, s.YAxisEndPixel);
        EXPECT_LE(std::fabs(x - s.SpectrumX[i]), xPerPixel) << "point " << i;
        EXPECT_LE(std::fabs(y - s.SpectrumY[i]), yPerPixel) << "point " << i;
        // Truncating to a pixel can land the value nearer a neighbour, so an index off by one is
        // accepted.
        EXPECT_LE(std::abs(nearestPointIndex(s, x) - i), 1) << "point " << i << " at " << p.x << "," << p.y;
        const std::string text = cursorReadout(*t.app, p.x, p.y);
        EXPECT_NE(text.find("nearest point "), std::string::npos) << text << " at " << p.x << "," << p.y;
    }
}

// A constant spectrum is drawn, but its Y axis spans nothing: the read-out says so instead of "No plot".
TEST(CursorReadout, APlottedConstantSpectrumIsNoMissingPlot)
{
    PlotTestApp t;
    t.setTable(t.controls.Memo1, "6500 2\r\n6501 2\r\n6502 2\r\n");
    t.run(Button1Click);
    t.run(Button11Click);
    ASSERT_TRUE(t.controls.Image1.picture.frame().has_value()) << "the plot is drawn";
    // All Y values are 2, so the Y axis has zero span, yet a frame exists. The read-out must
    // report the empty span, not a missing plot.
    const std::string text = cursorReadout(*t.app, 400, 300);
    EXPECT_EQ(text.find("No plot"), std::string::npos) << text;
    EXPECT_NE(text.find("axis spans nothing"), std::string::npos) << text;
}

TEST(CursorReadout, TextsForThePlotOutsideAndNoPlot)
{
    PlotTestApp fresh;
    EXPECT_EQ(cursorReadout(*fresh.app, 400, 300), "No plot: load a spectrum and plot it");

    PlotTestApp t;
    plotHalphaExample(t);
    t.app->DecimalSeparator = '.';
    // Column 50 and row 480 are the origin, so the read-out gives the X start 6460 and the Y start
    // 0.
    EXPECT_EQ(cursorReadout(*t.app, 50, 480), "X=6460  Y=0   nearest point 1: X=6463  Y=1.00505");
    // Each of these points lies one pixel past the axes box (columns 50 to 750, rows 30 to 480) or
    // well outside it.
    for (const auto& [x, y] : {std::pair{49, 300}, {400, 481}, {751, 300}, {400, 29}, {-5, -5}})
        EXPECT_EQ(cursorReadout(*t.app, x, y), "Outside the axes") << x << "," << y;

    const auto before = t.controls.Image1.picture.drawing().size();
    PlotMouseMove(*t.app, 400, 300);
    EXPECT_TRUE(startsWith(t.controls[StatusBar1].text, "X=")) << t.controls[StatusBar1].text;
    // A mouse move only updates the status bar, so the list of drawing operations keeps its
    // length.
    EXPECT_EQ(t.controls.Image1.picture.drawing().size(), before) << "a read-out draws nothing";
}

// A zoom is nothing but axis settings: typing its texts and pressing the OK buttons and "plot"
// gives the same state and the same picture, byte for byte.
TEST(PlotNavigation, AZoomedPlotIsATypedPlot)
{
    PlotTestApp zoomed;
    plotHalphaExample(zoomed);
    PlotWheel(*zoomed.app, 400, 300, 3, false);
    PlotWheel(*zoomed.app, 400, 200, 2, true);
    const AxisEditTexts texts = editTexts(zoomed.controls);
    // The edits show ',' while the typed texts below use '.'. After the OK buttons, the edits must
    // hold the same comma texts as the zoom wrote.
    EXPECT_EQ(texts, (AxisEditTexts{"6519,1", "20", "9", "0,373", "0,5", "6"}));

    PlotTestApp typed;
    plotHalphaExample(typed);
    Controls& c = typed.controls;
    // Each edit is paired with the OK handler that confirms it, in the same X-then-Y order as
    // editTexts.
    const struct {
        Control& edit;
        void (*ok)(App&);
        const char* text;
    } typing[] = {{c.Edit2, Button3Click, "6519.1"}, {c.Edit5, Button2Click, "20"},
                  {c.Edit3, Button4Click, "9"},      {c.Edit6, Button6Click, "0.373"},
                  {c.Edit9, Button9Click, "0.5"},    {c.Edit7, Button7Click, "6"}};
    for (const auto& step : typing) {
        step.edit.text = step.text;
        typed.run(step.ok);
    }
    typed.run(Button11Click);
    EXPECT_EQ(editTexts(c), texts);
    EXPECT_EQ(typed.controls.Image1.picture.raster(), zoomed.controls.Image1.picture.raster());
    EXPECT_EQ(typed.state.XAxisEnd, zoomed.state.XAxisEnd);
    EXPECT_EQ(typed.state.YAxisEndPixel, zoomed.state.YAxisEndPixel);
    // Ending at 6699.1 is 6519.1 + 9 × 20, and ending at 3.373 is 0.373 + 6 × 0.5.
    EXPECT_EQ(zoomed.controls[StatusBar1].text, "X 6519.1 to 6699.1 step 20, Y 0.373 to 3.373 step 0.5")
        << "the status bar writes '.' whatever the designed separator";
}

TEST(PlotNavigation, TheZoomBoxZoomsBothAxesToTheBox)
{
    PlotTestApp t;
    plotHalphaExample(t);
    t.run(ZoomBox1Click);
    EXPECT_TRUE(t.controls[ZoomBox1].checked);
    EXPECT_EQ(t.controls[StatusBar1].text, "Zoom box on: drag a rectangle to zoom");
    // A box only 2 columns wide is refused, and the settings stay as they were.
    PlotZoomBox(*t.app, 300, 300, 302, 400);
    EXPECT_EQ(t.controls[StatusBar1].text, "Zoom box too small: drag a rectangle over the plot");
    // Corners are given right-bottom first, and the zoom still applies. X becomes 6560 to 6660 in
    // ten steps of 10, and Y becomes 0.5 to 3.5 in six steps of 0.5.
    PlotZoomBox(*t.app, 500, 400, 300, 100);
    EXPECT_EQ(editTexts(t.controls), (AxisEditTexts{"6560", "10", "10", "0,5", "0,5", "6"}));
    t.run(ZoomBox1Click);
    EXPECT_FALSE(t.controls[ZoomBox1].checked);
}

TEST(PlotNavigation, DragAndStepsPan)
{
    PlotTestApp t;
    plotHalphaExample(t);
    // 63 pixels right at 70 pixels for 30: the values move 27 left with the mouse.
    PlotDragPan(*t.app, 63, 0);
    EXPECT_EQ(editTexts(t.controls), (AxisEditTexts{"6433", "30", "10", "0", "0,36", "10"}));
    // One step right moves the X start a whole step of 30, from 6433 to 6463.
    PlotStepPan(*t.app, 1, 0);
    EXPECT_EQ(t.controls.Edit2.text, "6463");
    // One step on Y moves the start from 0 by one step of 0.36.
    PlotStepPan(*t.app, 0, 1);
    EXPECT_EQ(t.controls.Edit6.text, "0,36");
    // 45 pixels down at 45 pixels for 0.36: the values move 0.36 up with the mouse.
    PlotDragPan(*t.app, 0, 45);
    EXPECT_EQ(t.controls.Edit6.text, "0,72");
    // Panning never picks points.
    EXPECT_EQ(t.state.PickCount, 0);
}

TEST(PlotNavigation, ResetGoesBackToThePreplotAxes)
{
    PlotTestApp t;
    plotHalphaExample(t);
    const AxisEditTexts proposed = editTexts(t.controls);
    const Raster first = t.controls.Image1.picture.raster();
    // Zooming in on X and out on Y changes the edits, so the reset below has something to undo.
    PlotWheel(*t.app, 400, 300, 4, false);
    PlotWheel(*t.app, 400, 300, -2, true);
    ASSERT_NE(editTexts(t.controls), proposed);
    t.run(ZoomReset1Click);
    EXPECT_EQ(editTexts(t.controls), proposed);
    // Reset also redraws, giving the first picture byte for byte.
    EXPECT_EQ(t.controls.Image1.picture.raster(), first);
}

TEST(PlotNavigation, NothingToZoomLeavesEverythingAlone)
{
    const struct {
        const char* table;
        const char* status;
    } cases[] = {
        {"", "Nothing to zoom: no spectrum on display"},
        {"6563 1\r\n", "Nothing to zoom: one point on display"},
    };
    for (const auto& c : cases) {
        PlotTestApp t;
        t.setTable(t.controls.Memo1, c.table);
        t.run(Button1Click);
        t.run(Button11Click);
        t.takeSeen();
        const AxisEditTexts before = editTexts(t.controls);
        const auto operations = t.controls.Image1.picture.drawing().size();
        // With no spectrum or a single point, each navigation call and reset only sets the status
        // text. No edit, drawing operation or message box may follow.
        PlotWheel(*t.app, 400, 300, 1, false);
        EXPECT_EQ(t.controls[StatusBar1].text, c.status);
        PlotZoomBox(*t.app, 100, 100, 300, 300);
        PlotDragPan(*t.app, 10, 10);
        PlotStepPan(*t.app, 1, 1);
        t.run(ZoomReset1Click);
        EXPECT_EQ(t.controls[StatusBar1].text, c.status);
        EXPECT_EQ(editTexts(t.controls), before) << c.status;
        EXPECT_EQ(t.controls.Image1.picture.drawing().size(), operations) << c.status;
        EXPECT_EQ(t.takeSeen(), std::vector<std::string>{}) << "no message box";
    }
}

TEST(PlotNavigation, ZoomingPastThePrecisionSaysSoAndKeepsTheAxes)
{
    PlotTestApp t;
    plotHalphaExample(t);
    const AxisEditTexts before = editTexts(t.controls);
    // Two hundred notches in hit the precision limit, and two hundred out hit the size limit. Both
    // are refused, and the edits stay as they were.
    PlotWheel(*t.app, 400, 300, 200, false);
    EXPECT_EQ(t.controls[StatusBar1].text,
              "Cannot zoom in further: the span would be below 1E-12 of the values");
    PlotWheel(*t.app, 400, 300, -200, true);
    EXPECT_EQ(t.controls[StatusBar1].text, "Cannot zoom out further: the axis would pass 1E15");
    EXPECT_EQ(editTexts(t.controls), before);
}

} // namespace

namespace {

/** Types `text` into an axis edit and presses its "OK", without drawing again. */
struct TypedSetting {
    // Label used in failure messages and traces.
    const char* what;
    // A pointer to member, so one setting can name any edit of any test app's Controls.
    Control Controls::*edit;
    void (*ok)(App&);
    const char* text;
};
const TypedSetting typedXStart{"X start 6500", &Controls::Edit2, Button3Click, "6500"};
const TypedSetting typedYStart{"Y start 0.5", &Controls::Edit6, Button6Click, "0.5"};

void typeWithoutDrawing(TestApp& t, const TypedSetting& setting)
{
    (t.controls.*setting.edit).text = setting.text;
    t.run(setting.ok);
    // An ASSERT here ends only this helper, not the calling test; the caller goes on with the next
    // step.
    ASSERT_EQ(t.takeSeen(), std::vector<std::string>{}) << setting.what;
}

// A start value typed and confirmed changes the settings, not the picture on display: the read-out
// still says what the picture shows, the value of the tick under the cursor.
TEST(CursorReadout, ReadsThePictureOnDisplayAfterASettingIsTyped)
{
    TestApp t;
    plotHalphaExample(t);
    const Raster& shown = t.controls.Image1.picture.raster();
    // Column 400 is tick 5: 50 + 5 × 70, valued 6460 + 5 × 30 = 6610.
    ASSERT_TRUE(textAt(shown, 390, 500, "6610")) << "the tick at column 400";
    const std::string before = cursorReadout(*t.app, 400, 300);
    ASSERT_TRUE(startsWith(before, "X=6610  Y=")) << before;

    // Neither a new X start nor a new Y start changes what the displayed picture reads at that
    // pixel.
    for (const TypedSetting& setting : {typedXStart, typedYStart}) {
        typeWithoutDrawing(t, setting);
        EXPECT_EQ(cursorReadout(*t.app, 400, 300), before) << setting.what;
    }
}

// Zoom and pan start from the picture on display: with a start typed but not drawn, they give what
// they give without it.
TEST(PlotNavigation, ActsOnThePictureOnDisplayAfterASettingIsTyped)
{
    const struct {
        const char* what;
        const TypedSetting& typed;
        void (*act)(App&);
    } cases[] = {
        {"wheel on X", typedXStart, [](App& app) { PlotWheel(app, 400, 300, 2, false); }},
        {"wheel on Y", typedYStart, [](App& app) { PlotWheel(app, 400, 200, -1, true); }},
        {"zoom box", typedXStart, [](App& app) { PlotZoomBox(app, 500, 400, 300, 100); }},
        {"drag", typedXStart, [](App& app) { PlotDragPan(app, 63, 0); }},
        {"drag up", typedYStart, [](App& app) { PlotDragPan(app, 0, 45); }},
        {"arrow key", typedXStart, [](App& app) { PlotStepPan(app, 1, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " after " + c.typed.what);
        // Both apps draw the same example. The only difference is the typed, undrawn start, so any
        // difference in the result would come from the typed setting.
        PlotTestApp plain;
        plotHalphaExample(plain);
        c.act(*plain.app);

        PlotTestApp typed;
        plotHalphaExample(typed);
        typeWithoutDrawing(typed, c.typed);
        c.act(*typed.app);

        EXPECT_EQ(editTexts(typed.controls), editTexts(plain.controls));
        EXPECT_EQ(typed.controls[StatusBar1].text, plain.controls[StatusBar1].text);
        // samePicture is used here rather than raster equality.
        EXPECT_TRUE(
            samePicture(typed.controls.Image1.picture.raster(), plain.controls.Image1.picture.raster()));
    }
}

TEST(PlotFrame, ThePictureKeepsTheFrameItWasDrawnWith)
{
    TestApp t;
    EXPECT_FALSE(t.controls.Image1.picture.frame()) << "no plot yet";
    plotHalphaExample(t);
    const AppState& s = t.state;
    ASSERT_TRUE(t.controls.Image1.picture.frame());
    const PlotFrame drawn = *t.controls.Image1.picture.frame();
    EXPECT_TRUE(drawn == frameOfState(s));
    // Ten steps of 30 from 6460 end at 6760, drawn at column 750.
    EXPECT_EQ(drawn.x.endPixel, 750);
    EXPECT_EQ(drawn.x.end, 6760);

    typeWithoutDrawing(t, typedXStart);
    EXPECT_EQ(s.XStart, 6500);
    // The state already holds the new start, but the frame on display is still the drawn one.
    EXPECT_TRUE(frameOnDisplay(*t.app) == drawn) << "typing draws nothing";
    t.run(Button11Click);
    EXPECT_EQ(frameOnDisplay(*t.app).x.start, 6500) << "drawn again with the typed start";
}

} // namespace
