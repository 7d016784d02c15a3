/*
 * Tests the continuum fit command, ContinuumFit1Click, in the continuum room. A fit reports in the
 * seen log: a message that the left table was loaded, one continuum line with function, order,
 * used, rejected and rms, and a closing message. On success the continuum fills SecondX and
 * SecondY. ResultY gets the spectrum divided by it, or minus it when RadioButton1 is chosen, and
 * that result table goes to an.txt and Memo2. Rejected points are crossed in red on the plot. Bad
 * input must give one message and leave the file, Memo2, ResultY, SecondCount and the picture as
 * they were.
 */
#include "continuum/continuum_controls.h"
#include "continuum/continuum_curve_fit.h"
#include "continuum/continuum_room.h"

#include "continuum/result_table.h"
#include "plot/pixel_mapping.h"
#include "support/example_axes.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using ContinuumTestApp = FurnishedTestApp<RecordingUi, continuumRoom>;

namespace {

const char* const AnFile = "C://VELK//KOLDAR//an.txt";

// 60 points, X 4000 to 4590, on the line 0.5 + 0.0002 (X - 4000), with a dip of 0.3 at X 4300.
Extended lineAt(Extended x)
{
    // At X = 4300 the line gives 0.5 + 0.0002 * 300 = 0.56, so the dipped point lies at 0.26.
    return 0.5L + 0.0002L * (x - 4000);
}

void setDippedLine(AppState& s)
{
    for (int i = 0; i < 60; ++i) {
        // i = 30 is X = 4300, the only point lowered; every other point lies exactly on the line.
        s.SpectrumX[i] = 4000 + 10 * i;
        s.SpectrumY[i] = lineAt(s.SpectrumX[i]) - (i == 30 ? 0.3L : 0);
    }
    s.PointCount = 60;
}

// Legendre of two terms, rejection below 2 sigma, no growing.
void setStraightContinuum(Controls& c)
{
    // Order 2 here means two terms, a straight line, so a fit of the undipped points has an rms
    // near zero.
    c[ContFunction].text = "legendre";
    c[ContOrder].text = "2";
    c[ContGrow].text = "0";
}

void setPickedPoints(AppState& s, std::vector<Extended> xs)
{
    for (std::size_t i = 0; i < xs.size(); ++i)
        s.PickX[i] = xs[i];
    // Only PickX and PickCount are set; PickY keeps whatever it held.
    s.PickCount = static_cast<int>(xs.size());
}

TEST(ContinuumCurveFit, NormalisesWritesLoadsDrawsAndReports)
{
    ContinuumTestApp t;
    setExampleAxes(t.state);
    setDippedLine(t.state);
    setStraightContinuum(t.controls);
    t.controls.CheckBox3.checked = true;
    t.run(ContinuumFit1Click);

    const std::vector<std::string> seen = t.takeSeen();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], "message: LOADED LEFT TABLE");
    // The dip is the one rejected point, leaving 59 used; rms is parsed as a number because its
    // digits depend on rounding, and it must stay below 1e-15.
    const std::string result = "continuum: function=legendre order=2 used=59 rejected=1 rms=";
    ASSERT_EQ(seen[1].substr(0, result.size()), result);
    EXPECT_LT(std::stod(seen[1].substr(result.size())), 1e-15);
    EXPECT_EQ(seen[2].substr(0, 50), "message: Continuum fit: 59 points used, 1 rejected");

    // The continuum is the line without the dip; the spectrum divided by it (no radio button chosen).
    EXPECT_EQ(t.state.SecondCount, 60);
    for (int i = 0; i < 60; ++i) {
        EXPECT_EQ(t.state.SecondX[i], t.state.SpectrumX[i]);
        EXPECT_NEAR(static_cast<double>(t.state.SecondY[i]),
                    static_cast<double>(lineAt(t.state.SpectrumX[i])), 1e-15);
        // The quotient must match bit for bit, not only within a tolerance.
        EXPECT_EQ(t.state.ResultY[i], t.state.SpectrumY[i] / t.state.SecondY[i]);
    }
    // an.txt and the left table as FIT writes them.
    const std::string expected = formatResultTable(t.state.ResultX, t.state.ResultY, 60, '.');
    EXPECT_EQ(readFileBytes(t.drive.native(AnFile)), expected);
    EXPECT_EQ(t.controls.Memo2.lines.text(), expected);

    // The plot is drawn, and the rejected point carries a red cross; the others do not.
    const Raster& raster = t.controls.Image1.picture.raster();
    // Maps point i to its pixel with the plot's own column and row mapping from XStart, XAxisEnd,
    // YStart and YAxisEnd.
    const auto pixelAt = [&](int i) {
        const AppState& s = t.state;
        return pixelOf({mapToColumn(s.SpectrumX[i], s.XStart, s.XAxisEnd, s.XAxisEndPixel),
                        mapToRow(s.SpectrumY[i], s.YStart, s.YAxisEnd, s.YAxisEndPixel)});
    };
    const Pixel dip = pixelAt(30);
    // The cross reaches two pixels out along both diagonals; a kept point has no red at that
    // corner.
    for (const int d : {-2, -1, 1, 2}) {
        EXPECT_EQ(raster.pixel(dip.x + d, dip.y + d), colours::Red) << d;
        EXPECT_EQ(raster.pixel(dip.x + d, dip.y - d), colours::Red) << d;
    }
    const Pixel kept = pixelAt(10);
    EXPECT_NE(raster.pixel(kept.x + 2, kept.y + 2), colours::Red);
}

// A continuum that is not positive where the spectrum is divided by it is warned of as FIT warns.
TEST(ContinuumCurveFit, AContinuumNotPositiveInTheRangeIsWarnedOf)
{
    ContinuumTestApp t;
    setExampleAxes(t.state);
    // The spectrum is its own straight continuum, 4.5 - x: negative from X=5.
    for (int i = 0; i < 6; ++i) {
        t.state.SpectrumX[i] = i + 1;
        t.state.SpectrumY[i] = 3.5L - i;
    }
    t.state.PointCount = 6;
    setStraightContinuum(t.controls);
    t.run(ContinuumFit1Click);
    const std::vector<std::string> seen = t.takeSeen();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], "message: LOADED LEFT TABLE");
    EXPECT_EQ(seen[1],
              "warning: the continuum is <= 0 from X=5 to X=6: the spectrum divided by it changes sign "
              "there");
}

TEST(ContinuumCurveFit, PickedPairsAreTheSampleRegions)
{
    ContinuumTestApp t;
    setExampleAxes(t.state);
    setDippedLine(t.state);
    setStraightContinuum(t.controls);
    t.controls[ContUsePicks].checked = true;
    t.controls.selectRadio(t.controls.RadioButton1);
    // 4000..4200 holds 21 points, 4400..4590 20; the dip at 4300 lies between.
    setPickedPoints(t.state, {4000, 4200, 4400, 4590});
    t.run(ContinuumFit1Click);
    const std::vector<std::string> seen = t.takeSeen();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].substr(0, 59), "continuum: function=legendre order=2 used=41 rejected=0 rms");
    // Subtracted: the dip alone is left.
    EXPECT_NEAR(static_cast<double>(t.state.ResultY[30]), -0.3, 1e-15);
    EXPECT_NEAR(static_cast<double>(t.state.ResultY[0]), 0, 1e-15);
}

TEST(ContinuumCurveFit, BadInputShowsAMessageAndChangesNothing)
{
    struct Case {
        const char* name;
        std::function<void(ContinuumTestApp&)> setUp;
        std::string message;
    };
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    // Each case spoils one input of an otherwise valid fit. Spline3 of order 10 needs 10 + 3 = 13
    // terms, but averaging groups of 6 leaves 60 / 6 = 10 points. A NaN at index 7 is reported as
    // point 8. Grow 1000 rejects every point, and an all-zero spectrum cannot be divided.
    const Case cases[] = {
        {"order 0", [](ContinuumTestApp& t) { t.controls[ContOrder].text = "0"; },
         "Continuum: the order must be at least 1"},
        {"order not a number", [](ContinuumTestApp& t) { t.controls[ContOrder].text = "2.5"; },
         "Continuum: order \"2.5\" is not a whole number"},
        {"unknown function", [](ContinuumTestApp& t) { t.controls[ContFunction].text = "cubic"; },
         "Continuum: function \"cubic\" is not legendre, chebyshev, spline3 or spline1"},
        {"negative rejection", [](ContinuumTestApp& t) { t.controls[ContHighReject].text = "-1"; },
         "Continuum: the rejection limits must be 0 or more sigma"},
        {"decimal comma", [](ContinuumTestApp& t) { t.controls[ContGrow].text = "1,5"; },
         "Continuum: grow \"1,5\" is not a number"},
        {"negative iterations", [](ContinuumTestApp& t) { t.controls[ContIterations].text = "-1"; },
         "Continuum: the number of iterations must be 0 or more"},
        {"negative grow", [](ContinuumTestApp& t) { t.controls[ContGrow].text = "-0.5"; },
         "Continuum: the grow radius must be 0 or more"},
        {"more terms than points", [](ContinuumTestApp& t) { t.controls[ContOrder].text = "61"; },
         "Continuum: 61 terms need at least as many points, the sample has 60"},
        {"more spline terms than groups",
         [](ContinuumTestApp& t) {
             t.controls[ContFunction].text = "spline3";
             t.controls[ContOrder].text = "10";
             t.controls[ContAverage].text = "6";
         },
         "Continuum: 13 terms need at least as many points, the sample has 10"},
        {"no spectrum", [](ContinuumTestApp& t) { t.state.PointCount = 0; },
         "Continuum: there is no spectrum to fit"},
        {"NaN in the data", [nan](ContinuumTestApp& t) { t.state.SpectrumY[7] = nan; },
         "Continuum: point 8 of the spectrum is not a number"},
        {"no picks", [](ContinuumTestApp& t) { t.controls[ContUsePicks].checked = true; },
         "Continuum: no points are picked for the sample regions"},
        {"odd picks",
         [](ContinuumTestApp& t) {
             t.controls[ContUsePicks].checked = true;
             setPickedPoints(t.state, {4000, 4100, 4200});
         },
         "Continuum: 3 points are picked; sample regions take them in pairs"},
        {"reversed region",
         [](ContinuumTestApp& t) {
             t.controls[ContUsePicks].checked = true;
             setPickedPoints(t.state, {4000, 4100, 4500, 4200});
         },
         "Continuum: sample region 4500 .. 4200 is empty or reversed"},
        {"empty region",
         [](ContinuumTestApp& t) {
             t.controls[ContUsePicks].checked = true;
             setPickedPoints(t.state, {4000, 4100, 4201, 4209});
         },
         "Continuum: sample region 4201 .. 4209 holds no point of the spectrum"},
        {"all points rejected", [](ContinuumTestApp& t) { t.controls[ContGrow].text = "1000"; },
         "Continuum: all points were rejected"},
        {"dividing by a zero continuum",
         [](ContinuumTestApp& t) {
             for (int i = 0; i < 60; ++i)
                 t.state.SpectrumY[i] = 0;
         },
         "Continuum: the continuum is 0 at X = 4000; the spectrum cannot be divided by it"},
    };
    for (const Case& c : cases) {
        ContinuumTestApp t;
        setExampleAxes(t.state);
        setDippedLine(t.state);
        setStraightContinuum(t.controls);
        // Marker values in ResultY and SecondCount show any write made before the failure.
        t.state.ResultY.fill(-9);
        t.state.SecondCount = 7;
        c.setUp(t);
        const Raster before = t.controls.Image1.picture.raster();
        t.run(ContinuumFit1Click);
        EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"message: " + c.message}) << c.name;
        // "<missing>" is what readFileBytes gives for an absent file, so no an.txt may have been
        // written.
        EXPECT_EQ(readFileBytes(t.drive.native(AnFile)), "<missing>") << c.name;
        EXPECT_EQ(t.controls.Memo2.lines.text(), "Memo2") << c.name;
        EXPECT_EQ(t.state.ResultY[0], -9) << c.name;
        EXPECT_EQ(t.state.SecondCount, 7) << c.name;
        EXPECT_TRUE(t.controls.Image1.picture.raster() == before) << c.name;
    }
}

// Twelve pieces of about 49 in X, each with about five points; the outlier at 4320 and, with a grow of 25,
// its neighbours are the five points of the piece 4295..4344. One pass: the rounding of a perfect fit is
// not clipped.
std::string splineFitWithOutlier(ContinuumTestApp& t, const char* grow)
{
    setExampleAxes(t.state);
    setDippedLine(t.state);
    // Index 32 is X = 4320, the outlier at -100.
    t.state.SpectrumY[32] = -100;
    t.controls[ContFunction].text = "spline1";
    t.controls[ContOrder].text = "12";
    t.controls[ContIterations].text = "1";
    t.controls[ContGrow].text = grow;
    t.controls.selectRadio(t.controls.RadioButton1);
    t.run(ContinuumFit1Click);
    const std::vector<std::string> seen = t.takeSeen();
    // Joins the continuum line and the closing message with a newline, or reports the line count
    // when there are not three lines, so a failure shows a readable value.
    return seen.size() == 3 ? seen[1] + "\n" + seen[2] : "<" + std::to_string(seen.size()) + " lines>";
}

TEST(ContinuumCurveFit, ARejectionThatEmptiesASplinePieceIsSaid)
{
    ContinuumTestApp emptied;
    // With grow 25 the five rejected points empty one piece: the report gains emptied_pieces=1 and
    // the closing message says so.
    const std::string said = splineFitWithOutlier(emptied, "25");
    EXPECT_EQ(said.substr(0, said.find(" rms=")), "continuum: function=spline1 order=12 used=55 rejected=5");
    EXPECT_NE(said.find(" emptied_pieces=1\nmessage: Continuum fit: 55 points used, 5 rejected, rms "),
              std::string::npos)
        << said;
    EXPECT_NE(
        said.find("; the rejection left 1 spline piece(s) without points, where the curve follows no data"),
        std::string::npos)
        << said;

    // Without the grow the piece keeps four points: nothing is said.
    ContinuumTestApp kept;
    // Grow 0 rejects only the outlier, 59 used, and neither line mentions emptied pieces.
    const std::string quiet = splineFitWithOutlier(kept, "0");
    EXPECT_EQ(quiet.substr(0, quiet.find(" rms=")),
              "continuum: function=spline1 order=12 used=59 rejected=1");
    EXPECT_EQ(quiet.find("emptied"), std::string::npos) << quiet;
    EXPECT_EQ(quiet.find("without points"), std::string::npos) << quiet;
}

TEST(ContinuumCurveFit, AZeroContinuumCanBeSubtracted)
{
    ContinuumTestApp t;
    setExampleAxes(t.state);
    setDippedLine(t.state);
    // An all-zero spectrum under the default controls fits as spline3 order 1 with rms exactly 0;
    // subtracting that zero continuum is allowed and gives 0, unlike the division case among the
    // bad inputs.
    for (int i = 0; i < 60; ++i)
        t.state.SpectrumY[i] = 0;
    t.controls.selectRadio(t.controls.RadioButton1);
    t.run(ContinuumFit1Click);
    EXPECT_EQ(t.takeSeen().at(1), "continuum: function=spline3 order=1 used=60 rejected=0 rms=0");
    EXPECT_EQ(t.state.ResultY[59], 0);
}

TEST(ContinuumCurveFit, AFileThatCannotBeWrittenEndsAsForFit)
{
    // The Empty layout has no folder for an.txt, so writing fails with this message; the fit has
    // already set SecondCount to 60, but Memo2 is not loaded.
    ContinuumTestApp t(TempDrive::Layout::Empty);
    setExampleAxes(t.state);
    setDippedLine(t.state);
    setStraightContinuum(t.controls);
    t.run(ContinuumFit1Click);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"message:  ERROR ON WRITING c:velk\\koldar\\an.txt"});
    EXPECT_EQ(t.state.SecondCount, 60);
    EXPECT_EQ(t.controls.Memo2.lines.text(), "Memo2");
}

} // namespace
