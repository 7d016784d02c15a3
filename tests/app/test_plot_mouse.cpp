/*
 * Drives the plot's mouse and key handling on the example plot that plotHalphaExample draws, and
 * checks the results through AppState and the edit boxes. Each case builds its own
 * FurnishedTestApp and loads the example. It then calls releaseOnPlot, PlotWheel or a handler
 * found with keyCommand. Afterwards it reads PickCount, the picked coordinates, and the Edit2 and
 * Edit6 texts, which hold the X and Y start of the axes.
 */
#include "app/rooms.h"
#include "plot/navigation_fixture.h"
#include "plot/pixel_mapping.h"
#include "plot/plot_controls.h"
#include "plot/plot_navigation.h"
#include "plot/plot_release.h"

#include <gtest/gtest.h>

#include <cmath>

using ProgramTestApp = FurnishedTestApp<RecordingUi, furnishApp>;

namespace {

// What a mouse release over the plot does, by zoom box and button.
TEST(PlotMouse, ReleasesPickZoomOrPan)
{
    // Pixel of the press and of the release, the button, the expected PickCount and the expected
    // Edit2 text; a middle drag of 63 pixels to the right lowers the X start from 6460 to 6433.
    const struct {
        bool zoomBox;
        int fromX, fromY, toX, toY;
        MouseButton button;
        int picks;
        const char* xStart; // after the release
    } cases[] = {
        {false, 300, 300, 300, 300, MouseButton::Left, 1, "6460"},
        {false, 300, 300, 500, 400, MouseButton::Left, 1, "6460"},  // a drag picks where it ends
        {false, 300, 300, 300, 300, MouseButton::Right, 1, "6460"}, // every button picks alike
        {false, 300, 300, 300, 300, MouseButton::Middle, 1, "6460"},
        {false, 400, 300, 463, 300, MouseButton::Middle, 0, "6433"}, // a middle drag pans
        {true, 300, 300, 300, 300, MouseButton::Left, 0, "6460"},    // a click in zoom box mode: nothing
        {true, 500, 400, 300, 100, MouseButton::Left, 0, "6560"},
        {true, 500, 400, 300, 100, MouseButton::Right, 0, "6560"},
        {true, 400, 300, 463, 300, MouseButton::Middle, 0, "6433"}, // the middle button still pans
    };
    // Every case gets a fresh app, so a pick or a pan from one case cannot shift the next one.
    for (const auto& c : cases) {
        ProgramTestApp t;
        plotHalphaExample(t);
        // The zoom box mode is only the check box state; no click handler runs.
        t.controls[ZoomBox1].checked = c.zoomBox;
        releaseOnPlot(*t.app, {c.fromX, c.fromY, c.toX, c.toY, c.button});
        EXPECT_EQ(t.state.PickCount, c.picks)
            << c.zoomBox << " " << c.toX << " " << static_cast<int>(c.button);
        EXPECT_EQ(t.controls.Edit2.text, c.xStart)
            << c.zoomBox << " " << c.toX << " " << static_cast<int>(c.button);
    }
}

// After a zoom, picking the pixel of spectrum point 200 must give back that point to within one
// pixel's width in data units, which holds only if the pick maps through the zoomed axes.
TEST(PlotMouse, PicksAfterAZoomUseTheNewAxes)
{
    ProgramTestApp t;
    plotHalphaExample(t);
    PlotWheel(*t.app, 400, 300, 5, false);
    const AppState& s = t.state;
    const int i = 200;
    const Pixel p = pixelOf({mapToColumn(s.SpectrumX[i], s.XStart, s.XAxisEnd, s.XAxisEndPixel),
                             mapToRow(s.SpectrumY[i], s.YStart, s.YAxisEnd, s.YAxisEndPixel)});
    releaseOnPlot(*t.app, {p.x, p.y, p.x, p.y, MouseButton::Left});
    ASSERT_EQ(s.PickCount, 1);
    // The tolerance is one pixel in data units: the axis span divided by the pixels between origin
    // and axis end; for Y the end row is subtracted from OriginRow, the axis running up the
    // screen.
    EXPECT_LE(std::fabs(s.PickX[0] - s.SpectrumX[i]),
              (s.XAxisEnd - s.XStart) / (s.XAxisEndPixel - OriginColumn));
    EXPECT_LE(std::fabs(s.PickY[0] - s.SpectrumY[i]),
              (s.YAxisEnd - s.YStart) / (OriginRow - s.YAxisEndPixel));
}

TEST(PlotMouse, TheKeysOfThePlot)
{
    const struct {
        const char* key;
        Handler handler;
    } bound[] = {{"Z", ZoomBox1Click}, {"Home", ZoomReset1Click}};
    for (const auto& b : bound)
        EXPECT_EQ(keyCommand(b.key, KeyScope::Plot)->handler, b.handler) << b.key;
    const struct {
        const char* key;
        const char* xStart;
        const char* yStart;
    } arrows[] = {
        {"Left", "6430", "0"}, {"Right", "6490", "0"}, {"Up", "6460", "0,36"}, {"Down", "6460", "-0,36"}};
    for (const auto& a : arrows) {
        ProgramTestApp t;
        plotHalphaExample(t);
        t.run(keyCommand(a.key, KeyScope::Plot)->handler);
        EXPECT_EQ(t.controls.Edit2.text, a.xStart) << a.key;
        EXPECT_EQ(t.controls.Edit6.text, a.yStart) << a.key;
    }
    // Lower-case z and keys not bound in the plot scope find no command.
    for (const char* notAKey : {"Ctrl+N", "z", "PageUp", ""})
        EXPECT_EQ(keyCommand(notAKey, KeyScope::Plot), nullptr) << notAKey;
    EXPECT_EQ(keyCommand("Z", KeyScope::Window), nullptr)
        << "Z is no window shortcut: typing it in an edit box stays a Z";
}

} // namespace
