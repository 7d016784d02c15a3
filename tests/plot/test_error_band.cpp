// The ±1σ band behind the spectrum ("Show errors") and σ in the cursor read-out.
#include "navigation_fixture.h"
#include "picture_checks.h"
#include "plot/plot_controls.h"
#include "plot/plot_room.h"

#include "plot/cursor_readout.h"
#include "plot/draw_plot.h"
#include "plot/error_band.h"
#include "plot/plot_commands.h"
#include "spectrum/result_sigma.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using PlotTestApp = FurnishedTestApp<RecordingUi, plotRoom>;

namespace {

// The example's axes as drawn: X 4000 at column 50 to 5000 at 750, Y 0 at row 480 to 1 at row 30.
const PlotFrame Example{{4000, 100, 10, 70, 750, 5000}, {0, 0.1L, 10, 45, 30, 1}};

TEST(ErrorBand, ColumnsFromTheRowsOfYPlusAndMinusSigma)
{
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<Extended> x, y, sigma;
        std::vector<BandColumn> expected;
    };
    // y ± σ of 0.5 ± 0.125 are rows 198.75 and 311.25, of 0.5 ± 0.25 rows 142.5 and 367.5.
    const Case cases[] = {
        {"one point", {4500}, {0.5L}, {0.125L}, {{400, 198, 311}}},
        {"no sigma", {4500}, {0.5L}, {0}, {{400, 255, 255}}},
        {"two points, rows interpolated between",
         {4000, 4010},
         {0.5L, 0.5L},
         {0.125L, 0.25L},
         {{50, 198, 311},
          {51, 190, 319},
          {52, 182, 327},
          {53, 174, 335},
          {54, 166, 343},
          {55, 158, 351},
          {56, 150, 359},
          {57, 142, 367}}},
        {"points in one column span them all",
         {4500, 4500.5L},
         {0.5L, 0.25L},
         {0.125L, 0.125L},
         {{400, 198, 423}}},
        {"a point without a number for sigma breaks the band",
         {4000, 4005, 4010},
         {0.5L, 0.5L, 0.5L},
         {0.125L, nan, 0.125L},
         {{50, 198, 311}, {57, 198, 311}}},
        {"negative sigma breaks it too", {4000, 4010}, {0.5L, 0.5L}, {-0.125L, 0.125L}, {{57, 198, 311}}},
        {"only the columns inside the picture, rows held to its edges",
         {3900, 4000},
         {0.5L, 0.5L},
         {0.125L, 10},
         {{0, -1, 600}, {1, -1, 600}}},
    };
    // For the points X 4000 and 4010, σ grows linearly over columns 50 to 57, so the top row falls
    // by about 8 per column, from 198 to 142.
    for (const Case& c : cases) {
        // The last two arguments are the picture's width and height; a width of 2 limits the band
        // to columns 0 and 1, while the other cases get 800.
        const auto band = errorBandColumns(Example, c.x, c.y, c.sigma, 2, 600);
        // A NaN or negative σ drops its point and stops interpolation across it, leaving only the
        // other points' own columns; rows past the picture are held at -1 and 600, one beyond each
        // edge.
        const auto wide = errorBandColumns(Example, c.x, c.y, c.sigma, 800, 600);
        const std::vector<BandColumn>& got = std::string(c.name).starts_with("only") ? band : wide;
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], c.expected[i]) << c.name << " column " << i << ": " << got[i].column << " "
                                             << got[i].top << ".." << got[i].bottom;
    }
}

class ShowErrorsTest : public ::testing::Test {
  protected:
    ShowErrorsTest()
    {
        setExampleAxes(t.state);
        // A spectrum along 0.5 from X 4100 to 4900, crossing the X axis at its end.
        const Extended ys[] = {0.5L, 0.5L, 0.5L, 0.02L};
        for (int i = 0; i < 4; ++i) {
            // i == 3 adds 200, so the X values are 4100, 4300, 4500 and 4900, which fall on
            // columns 120, 260, 400 and 680.
            t.state.SpectrumX[i] = 4100 + 200 * i + (i == 3 ? 200 : 0);
            t.state.SpectrumY[i] = ys[i];
        }
        t.state.PointCount = 4;
    }

    const Raster& picture() const { return t.controls.Image1.picture.raster(); }
    Raster drawn()
    {
        t.run(DrawPlot);
        EXPECT_EQ(t.takeSeen(), std::vector<std::string>{});
        return picture();
    }

    PlotTestApp t;
};

TEST_F(ShowErrorsTest, TheBandLiesAboveAndBelowEachPointBehindTheCurveAndTheAxes)
{
    const Raster plain = drawn();
    // The band needs one σ per spectrum point in SpectrumSigma and the ShowErrors1 box checked.
    t.app->part<SpectrumSigma>().sigma = {0.125L, 0.125L, 0.125L, 0.125L};
    t.controls[ShowErrors1].checked = true;
    const Raster& p = drawn();
    // Point 2 (X 4500) at column 400, row 255; its band from row 198 to 311.
    EXPECT_TRUE(pixelIs(p, 400, 255, colours::Black)) << "the curve is drawn over the band";
    EXPECT_TRUE(boxIs(p, 400, 198, 400, 254, ErrorBandColour)) << "above the point";
    EXPECT_TRUE(boxIs(p, 400, 256, 400, 311, ErrorBandColour)) << "below the point";
    EXPECT_TRUE(pixelIs(p, 400, 197, colours::White));
    EXPECT_TRUE(pixelIs(p, 400, 312, colours::White));
    EXPECT_TRUE(boxIs(p, 300, 198, 300, 254, ErrorBandColour)) << "between points";
    // The last point (X 4900, Y 0.02) has its band across the X axis, which stays black.
    EXPECT_TRUE(pixelIs(p, 670, 480, colours::Black));
    // Column 670, just before the last point, has y near 0.037, so the band there runs from about
    // row 407 to row 519, across the X axis.
    EXPECT_TRUE(pixelIs(p, 670, 470, ErrorBandColour));
    EXPECT_TRUE(pixelIs(p, 670, 481, ErrorBandColour));
    EXPECT_TRUE(pixelIs(plain, 670, 481, colours::White));
    // The band is drawn operations, so every replay of the drawing shows it.
    EXPECT_TRUE(samePicture(replayDrawing(t.controls.Image1.picture.drawing()), p));
}

TEST_F(ShowErrorsTest, NothingChangesWithoutTheBoxOrWithoutSigma)
{
    const Raster plain = drawn();
    const std::size_t operations = t.controls.Image1.picture.drawing().size();
    struct Case {
        const char* name;
        bool shown;
        std::vector<Extended> sigma;
    };
    const Case cases[] = {
        {"box off", false, {0.125L, 0.125L, 0.125L, 0.125L}},
        {"no sigma", true, {}},
        {"sigma of another spectrum", true, {0.125L, 0.125L}},
    };
    // The box off, an empty σ, or a σ sized for another spectrum (2 values for 4 points) each
    // leave the picture and the count of drawing operations as they are without the band.
    for (const Case& c : cases) {
        t.controls[ShowErrors1].checked = c.shown;
        t.app->part<SpectrumSigma>().sigma = c.sigma;
        EXPECT_TRUE(samePicture(drawn(), plain)) << c.name;
        EXPECT_EQ(t.controls.Image1.picture.drawing().size(), operations) << c.name;
    }
}

TEST_F(ShowErrorsTest, TheMenuItemTogglesAndDrawsAPlotOnDisplayAgain)
{
    t.app->part<SpectrumSigma>().sigma = {0.125L, 0.125L, 0.125L, 0.125L};
    EXPECT_FALSE(t.controls[ShowErrors1].checked) << "off as the window starts";
    // This toggle comes before any plot, so the picture has no frame and the click only flips the
    // check.
    t.run(ShowErrors1Click);
    EXPECT_TRUE(t.controls[ShowErrors1].checked);
    EXPECT_FALSE(t.controls.Image1.picture.frame()) << "no plot on display: nothing drawn";

    drawn();
    // With a plot on display each toggle redraws it, so (400, 200), which lies inside the band,
    // follows the box.
    t.run(ShowErrors1Click);
    EXPECT_FALSE(t.controls[ShowErrors1].checked);
    EXPECT_TRUE(pixelIs(picture(), 400, 200, colours::White));
    t.run(ShowErrors1Click);
    EXPECT_TRUE(pixelIs(picture(), 400, 200, ErrorBandColour));
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{});
}

// S/N is y / σ shown to four significant digits, so 1.00505 / 0.01 = 100.505 reads 100.5; a σ of 0
// shows no ratio, and a NaN σ reads NAN without one.
TEST(SigmaReadout, SigmaAndSignalToNoise)
{
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    struct Case {
        Extended y, sigma;
        const char* text;
    };
    const Case cases[] = {
        {1.00505L, 0.01L, "  sigma=0.01  S/N=100.5"},
        {-2.5L, 0.5L, "  sigma=0.5  S/N=-5"},
        {3e-16L, 7e-17L, "  sigma=7E-17  S/N=4.286"},
        {1, 0, "  sigma=0"},
        {1, nan, "  sigma=NAN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sigmaReadout(c.y, c.sigma), c.text) << c.text;
}

TEST(SigmaReadout, TheReadOutNamesSigmaOfTheNearestPointWithADot)
{
    PlotTestApp t;
    // plotHalphaExample supplies a spectrum whose point 1 (X 6463, Y 1.00505) is the nearest to
    // column 50, row 480.
    plotHalphaExample(t);
    EXPECT_EQ(cursorReadout(*t.app, 50, 480), "X=6460  Y=0   nearest point 1: X=6463  Y=1.00505")
        << "no sigma: X and Y only, with '.' as every new display";
    std::vector<Extended>& sigma = t.app->part<SpectrumSigma>().sigma;
    // There is one σ per point, and the first is 0.01, which gives that point an S/N of 100.5.
    sigma.assign(static_cast<std::size_t>(t.state.PointCount), 0.02L);
    sigma[0] = 0.01L;
    EXPECT_EQ(cursorReadout(*t.app, 50, 480),
              "X=6460  Y=0   nearest point 1: X=6463  Y=1.00505  sigma=0.01  S/N=100.5");
    // Column 49 lies left of the Y axis at column 50, so the read-out reports it as outside.
    EXPECT_EQ(cursorReadout(*t.app, 49, 300), "Outside the axes");
}

} // namespace
