// A plot one can show: fitted to its data, curves kept inside the axes on request, titles from the
// spectrum's own metadata, and a wheel zoom that keeps the point under the cursor.
#include "navigation_fixture.h"
#include "plot/curve_segment.h"
#include "plot/draw_plot.h"
#include "plot/frame_mapping.h"
#include "plot/pixel_mapping.h"
#include "plot/plot_controls.h"
#include "plot/plot_navigation.h"
#include "plot/plot_room.h"
#include "spectrum/spectrum_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using PlotTestApp = FurnishedTestApp<RecordingUi, plotRoom>;

namespace {

/** A table of "x y" lines, '.' as the separator. */
std::string tableOf(const std::vector<std::pair<double, double>>& points)
{
    // Lines end in "\r\n", like the tables the other tests type into the memo.
    std::string text;
    for (const auto& [x, y] : points)
        text += FloatToStr(x, '.') + " " + FloatToStr(y, '.') + "\r\n";
    return text;
}

/** Reads, ranges and plots a table as "Preplot" and "plot" do. */
void plotTable(PlotTestApp& t, const std::string& table)
{
    t.setTable(t.controls.Memo1, table);
    t.run(Button1Click);
    t.run(Button11Click);
    // Drops the messages from reading and plotting, so later takeSeen() calls see only what comes
    // after.
    t.takeSeen();
}

/** The last tick's value of each axis on display, with its start and step. */
struct AxisShown {
    Extended start, step, end;
};

AxisShown shownX(const App& app)
{
    // Reads the frame the picture was drawn with, not the current settings.
    const PlotFrame frame = frameOnDisplay(app);
    return {frame.x.start, frame.x.step, frame.x.end};
}

AxisShown shownY(const App& app)
{
    const PlotFrame frame = frameOnDisplay(app);
    return {frame.y.start, frame.y.step, frame.y.end};
}

bool isNiceStep(Extended step)
{
    // Divides by the power of ten at or below the step to get a mantissa in [1, 10). For example,
    // 0.05 gives log10 of about -1.3, floor -2, and 0.05 / 0.01 = 5.
    const Extended mantissa = step / std::pow(10.0L, std::floor(std::log10(step)));
    for (const Extended nice : {1.0L, 2.0L, 5.0L})
        if (std::fabs(mantissa - nice) < 1e-9L)
            return true;
    return false;
}

bool onMultipleOfStep(const AxisShown& axis)
{
    // The start counts as on the step grid when start / step is within 1e-9 of an integer. For
    // example, 0.6 / 0.05 = 12.
    const Extended ratio = axis.start / axis.step;
    return std::fabs(ratio - std::round(ratio)) < 1e-9L;
}

} // namespace

TEST(FitToData, BothAxesCoverTheDataWithNiceStepsNegativesIncluded)
{
    const struct Case {
        const char* what;
        std::vector<std::pair<double, double>> points;
    } cases[] = {
        // The proposal of "Preplot" puts this on 0 to 11000 and drops the negative fluxes.
        {"red spectrum with negative fluxes", {{6100, -3.5e-17}, {8000, 2.2e-16}, {10250, 1.1e-16}}},
        {"normalised", {{4000, 0.62}, {4500, 1.0}, {5000, 1.07}}},
        {"all negative", {{1, -5}, {2, -9}, {3, -7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlotTestApp t;
        plotTable(t, tableOf(c.points));
        t.run(FitToData1Click);
        // Points are listed in increasing X, so the front and back give the X range. Y takes the
        // minimum and maximum of the three fluxes.
        for (const auto& [axis, low, high] :
             {std::tuple{shownX(*t.app), c.points.front().first, c.points.back().first},
              std::tuple{shownY(*t.app),
                         std::min({c.points[0].second, c.points[1].second, c.points[2].second}),
                         std::max({c.points[0].second, c.points[1].second, c.points[2].second})}}) {
            EXPECT_LE(axis.start, low);
            EXPECT_GE(axis.end, high);
            EXPECT_TRUE(isNiceStep(axis.step)) << static_cast<double>(axis.step);
            EXPECT_TRUE(onMultipleOfStep(axis)) << static_cast<double>(axis.start);
            // For example, the normalised case fits Y 0.6 to 1.1 in steps of 0.05: 10 steps, with
            // data spanning 0.45 / 0.5 = 0.9 of the axis.
            EXPECT_LE((axis.end - axis.start) / axis.step, 12) << "about ten steps";
            EXPECT_GT((high - low) / (axis.end - axis.start), 0.4) << "the data fill the axis";
        }
    }
}

TEST(FitToData, ANormalisedSpectrumHasATickAtOne)
{
    PlotTestApp t;
    plotTable(t, tableOf({{4000, 0.62}, {4500, 1.0}, {5000, 1.07}}));
    t.run(FitToData1Click);
    const AxisShown y = shownY(*t.app);
    // Starting at 0.6 with a step of 0.05, the value 1 lies (1 - 0.6) / 0.05 = 8 steps up, a whole
    // number.
    const Extended ticksToOne = (1 - y.start) / y.step;
    EXPECT_NEAR(static_cast<double>(ticksToOne), std::round(static_cast<double>(ticksToOne)), 1e-9);
    EXPECT_EQ(t.controls[StatusBar1].text, "X 4000 to 5000 step 100, Y 0.6 to 1.1 step 0.05");
}

TEST(FitToData, AFlatSpectrumGetsRoomAndNoSpectrumIsSaid)
{
    PlotTestApp t;
    // Fitting with no spectrum only reports it in the status bar.
    t.run(FitToData1Click);
    EXPECT_EQ(t.controls[StatusBar1].text, "Nothing to fit: no spectrum on display");

    plotTable(t, tableOf({{1, 3}, {2, 3}, {3, 3}}));
    t.run(FitToData1Click);
    const AxisShown y = shownY(*t.app);
    // All Y values equal 3, so the fit has to open a span around 3 rather than a zero-width axis.
    EXPECT_LT(y.start, 3);
    EXPECT_GT(y.end, 3);
    EXPECT_TRUE(t.takeSeen().empty()) << "no message box";
}

// Ten notches over 8000-9500 moved only the left edge: the value under the cursor now stays there.
TEST(WheelZoom, KeepsTheValueUnderTheCursorWithinAPixel)
{
    const struct Case {
        int x, y, notches;
        bool onY;
    } cases[] = {
        {400, 300, 1, false}, {120, 300, 3, false}, {700, 300, -2, false}, {51, 300, 5, false},
        {400, 200, 2, true},  {400, 470, -3, true}, {400, 60, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.x << "," << c.y << " notches " << c.notches << (c.onY ? " Y" : " X"));
        PlotTestApp t;
        plotHalphaExample(t);
        for (int repeat = 0; repeat < 10; ++repeat) {
            // Each repeat takes the value under the cursor from the frame before the notch, so any
            // error builds up over the ten repeats if the zoom drifts.
            const PlotFrame before = frameOnDisplay(*t.app);
            const Extended value = c.onY
                                       ? rowToValue(c.y, before.y.start, before.y.end, before.y.endPixel)
                                       : columnToValue(c.x, before.x.start, before.x.end, before.x.endPixel);
            PlotWheel(*t.app, c.x, c.y, c.notches, c.onY);
            const PlotFrame after = frameOnDisplay(*t.app);
            // A notch that left the frame unchanged would pass trivially, so this stops the test
            // with the status text.
            ASSERT_NE(before, after) << "notch " << repeat << ": " << t.controls[StatusBar1].text;
            const Extended pixel = c.onY ? mapToRow(value, after.y.start, after.y.end, after.y.endPixel)
                                         : mapToColumn(value, after.x.start, after.x.end, after.x.endPixel);
            EXPECT_NEAR(static_cast<double>(pixel), c.onY ? c.y : c.x, 1.0) << "notch " << repeat;
        }
    }
}

TEST(ClipToAxes, OffByDefaultOnItKeepsEveryCurveInsideTheAxesBox)
{
    // Counts green pixels outside and inside the axes box. Rows grow downward, so the box runs
    // from row frame.y.endPixel at the top to OriginRow at the bottom.
    const auto greenOutsideAndInside = [](const Raster& raster, const PlotFrame& frame) {
        std::pair<int, int> counts{0, 0};
        for (int y = 0; y < raster.height(); ++y)
            for (int x = 0; x < raster.width(); ++x) {
                if (raster.pixel(x, y) != colours::Green)
                    continue;
                const bool inside =
                    x >= OriginColumn && x <= frame.x.endPixel && y <= OriginRow && y >= frame.y.endPixel;
                ++(inside ? counts.second : counts.first);
            }
        return counts;
    };
    PlotTestApp t;
    EXPECT_FALSE(t.controls[ClipToAxes1].checked);
    plotHalphaExample(t);
    // The result curve (green) runs from far below the axes to far above them.
    for (int i = 0; i < t.state.PointCount; ++i) {
        t.state.ResultX[i] = t.state.SpectrumX[i];
        // Alternate points are scaled by -50 and 50, so consecutive segments cross the whole box.
        t.state.ResultY[i] = (i % 2 == 0 ? -50 : 50) * t.state.SpectrumY[i];
    }
    t.controls.CheckBox10.checked = true;
    t.run(Button11Click);
    const Raster designed = t.controls.Image1.picture.raster();
    // This one frame serves both counts: clipping changes what is drawn, not the axes.
    const PlotFrame frame = frameOnDisplay(*t.app);
    EXPECT_GT(greenOutsideAndInside(designed, frame).first, 0) << "as designed, the curve runs past the axes";

    t.run(ClipToAxes1Click);
    EXPECT_TRUE(t.controls[ClipToAxes1].checked);
    const auto [outside, inside] = greenOutsideAndInside(t.controls.Image1.picture.raster(), frame);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 0);
    // The recorded green lines are checked too, so every replay of the drawing list stays inside,
    // not only this raster.
    for (const DrawOperation& operation : t.controls.Image1.picture.drawing()) {
        const auto* line = std::get_if<DrawLine>(&operation);
        if (line == nullptr || line->colour != colours::Green)
            continue;
        for (const auto& [x, y] : {std::pair{line->x0, line->y0}, std::pair{line->x1, line->y1}})
            ASSERT_TRUE(x >= OriginColumn && x <= frame.x.endPixel && y <= OriginRow && y >= frame.y.endPixel)
                << "every replay gets the clipped line: " << x << "," << y;
    }

    t.run(ClipToAxes1Click);
    // Turning clipping off redraws the unclipped picture, identical to the one saved before.
    EXPECT_EQ(t.controls.Image1.picture.raster(), designed) << "off again: the designed picture";
}

TEST(ClipToAxes, ClipToBoxKeepsThePartInside)
{
    // The axes box runs from column 50 to 750 and from row 30 to 480.
    const PlotBox box{50, 30, 750, 480};
    const struct Case {
        const char* what;
        PlotPoint a, b;
        bool hit;
        PlotPoint from, to;
    } cases[] = {
        {"inside", {100, 100}, {200, 200}, true, {100, 100}, {200, 200}},
        {"crosses the bottom", {100, 400}, {100, 600}, true, {100, 400}, {100, 480}},
        {"through both sides", {0, 100}, {800, 100}, true, {50, 100}, {750, 100}},
        {"misses", {0, 0}, {40, 600}, false, {}, {}},
        {"infinite end", {100, 100}, {100, HUGE_VALL}, true, {100, 100}, {100, 480}},
        {"NaN end", {100, 100}, {NAN, 100}, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto clipped = clipToBox(c.a, c.b, box);
        ASSERT_EQ(clipped.has_value(), c.hit);
        if (!clipped)
            continue;
        EXPECT_EQ(static_cast<double>(clipped->first.x), static_cast<double>(c.from.x));
        EXPECT_EQ(static_cast<double>(clipped->first.y), static_cast<double>(c.from.y));
        EXPECT_EQ(static_cast<double>(clipped->second.x), static_cast<double>(c.to.x));
        EXPECT_EQ(static_cast<double>(clipped->second.y), static_cast<double>(c.to.y));
    }
}

TEST(PlotTitles, TheSpectrumsObjectAndUnitsStandInForUntypedTitles)
{
    const auto titlesDrawn = [](PlotTestApp& t) {
        std::vector<std::string> texts;
        for (const DrawOperation& operation : t.controls.Image1.picture.drawing())
            if (const auto* text = std::get_if<DrawText>(&operation);
                text && (text->y == 10 || text->y == 520))
                texts.push_back(text->text);
        return texts;
    };
    PlotTestApp t;
    t.controls.CheckBox7.checked = true; // "Texts on"
    plotHalphaExample(t);
    EXPECT_EQ(titlesDrawn(t), (std::vector<std::string>{"TITLE", "TOP"})) << "a plain table: as designed";

    SpectrumModel& model = t.app->part<SpectrumModel>();
    model.observation.object = "UM669";
    model.fluxUnit = "erg/s/cm2/A";
    model.spectralUnit = "Angstrom";
    model.medium = WavelengthMedium::Air;
    t.run(Button11Click);
    // With untyped titles, one is built from the object name and flux unit, the other from the
    // medium and spectral unit.
    EXPECT_EQ(titlesDrawn(t),
              (std::vector<std::string>{"UM669  [erg/s/cm2/A]", "Wavelength (air) [Angstrom]"}));

    t.controls.Edit8.text = "My galaxy";
    t.controls.Edit4.text = "lambda";
    t.run(Button11Click);
    EXPECT_EQ(titlesDrawn(t), (std::vector<std::string>{"My galaxy", "lambda"})) << "typed titles win";
}

TEST(ShowResult, TheLeftTablesResultOnItsOwnFittedAxesInOneStep)
{
    PlotTestApp t;
    plotHalphaExample(t);
    // The left table's result is loaded into Memo2. One click has to read it, plot it and fit the
    // axes.
    t.setTable(t.controls.Memo2, tableOf({{6463, 0.98}, {6563, 3.4}, {6662.5, 1.01}}));
    t.run(ShowResult1Click);
    EXPECT_TRUE(t.controls.CheckBox11.checked) << "PLOT THIS DATA, as the user would tick it";
    EXPECT_EQ(t.state.PointCount, 3);
    EXPECT_EQ(t.state.SpectrumY[1], 3.4L);
    // The fitted X, 6460 to 6680 in steps of 20, covers 6463 to 6662.5. The fitted Y, 0.5 to 3.5
    // in steps of 0.5, covers 0.98 to 3.4.
    EXPECT_EQ(t.controls[StatusBar1].text, "X 6460 to 6680 step 20, Y 0.5 to 3.5 step 0.5");
    ASSERT_TRUE(t.controls.Image1.picture.frame().has_value());
    EXPECT_EQ(t.controls.Image1.picture.frame()->y.start, 0.5L) << "drawn with the fitted axes";
}
