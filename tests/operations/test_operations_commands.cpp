/*
 * Runs the smoothing, rebinning and arithmetic commands end to end in a test app. Each case queues
 * the form's answers and runs the click handler. It then compares the lines shown to the user, the
 * result file's exact bytes on the temporary drive, the left table, the result σ and the curve
 * handed to the plot. Two helpers set the displayed five-point spectrum, with σ on request, and
 * the stored second spectrum. Refusals must show one error line and leave files and the left table
 * untouched.
 */
#include "operations/operations_commands.h"

#include "continuum/spectrum_fixture.h"
#include "operations/operation_files.h"
#include "plot/draw_plot.h"
#include "spectrum/result_sigma.h"
#include "support/temp_drive.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Kind = QueuedAnswer::Kind;
using Answers = std::vector<FieldAnswer>;

/** A five-point spectrum on display, with σ when asked. */
void showSpectrum(TestApp& t, bool withSigma)
{
    // Y rises 1, 4, 7 and falls back, so the smoothed, rebinned and combined values can be worked
    // by hand.
    setSpectrum(t.state, {{4000, 1}, {4001, 4}, {4002, 7}, {4003, 4}, {4004, 1}});
    if (withSigma)
        t.app->part<SpectrumSigma>().sigma = {0.3L, 0.4L, 0.3L, 0.4L, 0.3L};
}

// Fills the stored spectrum from index 0 and sets its count to the number of points given; SecondX
// and SecondY must have room for that many.
void storeSecond(TestApp& t, std::initializer_list<std::pair<Extended, Extended>> points)
{
    int i = 0;
    for (const auto& [x, y] : points) {
        t.state.SecondX[i] = x;
        t.state.SecondY[i] = y;
        ++i;
    }
    t.state.SecondCount = i;
}

/** Runs a command with one form answer; what the user saw after the form's own line. */
std::vector<std::string> runAnswered(TestApp& t, void (*handler)(App&), Answers answers)
{
    // The answers go into the queue before the handler runs, so its form reads them.
    t.ui.queue({Kind::Form, "", std::move(answers)});
    t.run(handler);
    std::vector<std::string> seen = t.takeSeen();
    EXPECT_FALSE(seen.empty());
    if (!seen.empty())
        seen.erase(seen.begin());
    return seen;
}

TEST(Smooth1, BoxcarWritesThreeColumnsWithSigmaAndReportsOneLine)
{
    TestApp t;
    showSpectrum(t, true);
    EXPECT_EQ(runAnswered(t, Smooth1Click, {{"kernel", "boxcar"}, {"width", "3"}}),
              (std::vector<std::string>{"message: LOADED LEFT TABLE",
                                        "smooth: kernel=boxcar width=3 points=5 sigma=yes"}));
    const std::string file = readFileBytes(t.drive.native(SmoothedFile));
    // Keeps the text up to the second CRLF, the first two rows. The end point passes unchanged (1
    // with σ 0.3), and 4001 averages 1, 4 and 7 into 4.
    EXPECT_EQ(file.substr(0, file.find("\r\n", file.find("\r\n") + 2) + 2),
              "4000    1    0.3\r\n4001    4    0.19436506316151\r\n"); // √(0.3² + 0.4² + 0.3²) / 3
    EXPECT_EQ(t.controls.Memo2.lines.text(), file);
    EXPECT_EQ(t.app->part<ResultSigma>().sigma.size(), 5U);
    // The middle point is (4 + 7 + 4) / 3 = 5.
    EXPECT_EQ(t.state.ResultY[2], 5);
}

TEST(Smooth1, WithoutSigmaTheTableHasTwoColumns)
{
    TestApp t;
    showSpectrum(t, false);
    EXPECT_EQ(runAnswered(t, Smooth1Click, {{"kernel", "gaussian"}, {"fwhm", "2"}, {"unit", "x"}}).back(),
              "smooth: kernel=gaussian fwhm=2 unit=x points=5 sigma=no");
    const std::string file = readFileBytes(t.drive.native(SmoothedFile));
    // Without σ, each row holds just X and Y.
    EXPECT_EQ(file.substr(0, file.find("\r\n") + 2), "4000    1\r\n");
    EXPECT_TRUE(t.app->part<ResultSigma>().sigma.empty());
}

TEST(Rebin1, OntoTheStoredGridFluxConserving)
{
    TestApp t;
    showSpectrum(t, true);
    storeSecond(t, {{3999, 0}, {4001, 0}, {4003, 0}, {4005, 0}});
    // Only the stored X serve as the grid. The pixels centred at 3999 and 4005 reach past the
    // spectrum and are dropped. The Y at 4001 is (0.5 · 1 + 4 + 0.5 · 7) / 2 = 4, and at 4003 it
    // is likewise 4.
    EXPECT_EQ(runAnswered(t, Rebin1Click, {{"grid", "stored"}}).back(),
              "rebin: method=flux grid=stored points=2 dropped=2 sigma=yes");
    // Pixels [4000, 4002] and [4002, 4004]: halves of the end pixels and the whole middle one, so
    // σ = √(2 · (0.5 · 0.3)² + 0.4²) / 2.
    EXPECT_EQ(readFileBytes(t.drive.native(RebinnedFile)),
              "4001    4    0.226384628453435\r\n4003    4    0.226384628453435\r\n");
}

// A log grid with a velocity step: neighbouring pixels differ by the factor 1 + v/c.
TEST(Rebin1, ALogGridWithAVelocityStep)
{
    TestApp t;
    showSpectrum(t, false);
    EXPECT_EQ(runAnswered(t, Rebin1Click,
                          {{"grid", "log"},
                           {"start", "4000"},
                           {"unit", "km/s"},
                           {"step", "74.9481145"},
                           {"count", "3"},
                           {"method", "linear"}})
                  .back(),
              "rebin: method=linear grid=log points=3 dropped=0 sigma=no");
    const int n = t.state.PointCount;
    ASSERT_GE(n, 2);
    const std::vector<Extended> x(t.state.ResultX.begin(), t.state.ResultX.begin() + 3);
    // 74.9481145 / 299792.458 is 2.5e-4, so each X is 1.00025 times the one before, with c taken
    // in km/s.
    EXPECT_NEAR(static_cast<double>(x[1] / x[0]), 1 + 74.9481145 / 299792.458, 1e-13);
    EXPECT_NEAR(static_cast<double>(x[2] / x[1]), 1 + 74.9481145 / 299792.458, 1e-13);
}

TEST(Rebin1, LinearInterpolationOntoALinearGrid)
{
    TestApp t;
    showSpectrum(t, false);
    EXPECT_EQ(runAnswered(t, Rebin1Click,
                          {{"start", "4000.5"}, {"step", "1.5"}, {"count", "4"}, {"method", "linear"}})
                  .back(),
              "rebin: method=linear grid=linear points=3 dropped=1 sigma=no");
    // The grid's centres are 4000.5, 4002, 4003.5 and 4005, and the last lies past X=4004 and is
    // dropped. 4000.5 is halfway between Y 1 and 4, giving 2.5.
    EXPECT_EQ(readFileBytes(t.drive.native(RebinnedFile)), "4000.5    2.5\r\n4002    7\r\n4003.5    2.5\r\n");
}

TEST(Arithmetic1, ConstantAndStoredOperands)
{
    struct Case {
        Answers answers;
        std::string line;
        std::string file;
    };
    // Multiplying by −2 scales σ by 2; dividing by a stored 2 halves both Y and σ.
    const Case cases[] = {
        {{{"op", "*"}, {"value", "-2"}},
         "arith: op=* operand=constant value=-2 points=5 dropped=0 sigma=yes",
         "4000    -2    0.6\r\n4001    -8    0.8\r\n4002    -14    0.6\r\n4003    -8    0.8\r\n4004    -2    "
         "0.6\r\n"},
        {{{"op", "/"}, {"operand", "stored"}},
         "arith: op=/ operand=stored points=5 dropped=0 sigma=yes",
         "4000    0.5    0.15\r\n4001    2    0.2\r\n4002    3.5    0.15\r\n4003    2    0.2\r\n4004    0.5  "
         "  0.15\r\n"},
    };
    for (const Case& c : cases) {
        // A fresh app for each case, so no file from an earlier case is read back.
        TestApp t;
        showSpectrum(t, true);
        storeSecond(t, {{4000, 2}, {4001, 2}, {4002, 2}, {4003, 2}, {4004, 2}});
        EXPECT_EQ(runAnswered(t, Arithmetic1Click, c.answers).back(), c.line);
        EXPECT_EQ(readFileBytes(t.drive.native(ArithmeticFile)), c.file) << c.line;
    }
}

// The stored spectrum on another grid is rebinned onto the spectrum's pixels it covers whole.
TEST(Arithmetic1, StoredOnAnotherGridIsRebinnedFirst)
{
    TestApp t;
    showSpectrum(t, false);
    storeSecond(t, {{4000.5, 1}, {4001.5, 3}, {4002.5, 5}});
    // The stored edges fall at 4000 to 4003, so only the spectrum's pixels at 4001 and 4002 lie
    // inside. Each takes half of two stored pixels, (1 + 3) / 2 = 2 and (3 + 5) / 2 = 4, leaving 4
    // − 2 = 2 and 7 − 4 = 3.
    EXPECT_EQ(runAnswered(t, Arithmetic1Click, {{"op", "-"}, {"operand", "stored"}}).back(),
              "arith: op=- operand=stored points=2 dropped=3 sigma=no");
    EXPECT_EQ(readFileBytes(t.drive.native(ArithmeticFile)), "4001    2\r\n4002    3\r\n");
}

// A result of another length than the spectrum is drawn over its own points: none cut off, none
// added. (The curve used to run over the spectrum's five points, padded with copies of the last.)
TEST(Operations, TheResultCurveHasTheResultsOwnLength)
{
    struct Case {
        void (*handler)(App&);
        Answers answers;
        std::size_t points;
        Extended lastX;
        Extended lastY;
    };
    // The rebin gives nine points from 4000 to 4004 by 0.5, ending at the spectrum's last Y of 1.
    // The subtraction gives the two points traced just above.
    const Case cases[] = {
        {Rebin1Click,
         {{"grid", "linear"}, {"start", "4000"}, {"step", "0.5"}, {"count", "9"}, {"method", "linear"}},
         9,
         4004,
         1},
        {Arithmetic1Click, {{"op", "-"}, {"operand", "stored"}}, 2, 4002, 3},
    };
    for (const Case& c : cases) {
        TestApp t;
        showSpectrum(t, false);
        storeSecond(t, {{4000.5, 1}, {4001.5, 3}, {4002.5, 5}});
        runAnswered(t, c.handler, c.answers);
        // plotInputs gathers what the plot draws; the result arrays must match the result's own
        // length exactly.
        const PlotInputs inputs = plotInputs(*t.app);
        ASSERT_EQ(inputs.resultX.size(), c.points) << c.points;
        ASSERT_EQ(inputs.resultY.size(), c.points) << c.points;
        EXPECT_EQ(inputs.resultX.back(), c.lastX) << c.points;
        EXPECT_EQ(inputs.resultY.back(), c.lastY) << c.points;
    }
}

// Every refusal says why and leaves the files and the left table as they were.
TEST(Operations, RefusalsWriteNothing)
{
    struct Case {
        void (*handler)(App&);
        Answers answers;
        bool stored;
        std::string error;
    };
    const Case cases[] = {
        {Smooth1Click, {{"width", "4"}}, false, "The width must be odd, not 4"},
        {Smooth1Click, {{"width", "7"}}, false, "The width must be a whole number from 1 to 5, not 7"},
        {Smooth1Click,
         {{"kernel", "median"}, {"width", "2.5"}},
         false,
         "The width must be a whole number from 1 to 5, not 2.5"},
        {Smooth1Click,
         {{"kernel", "gaussian"}, {"fwhm", "0"}},
         false,
         "The FWHM (or R) must be greater than 0, not 0"},
        {Rebin1Click, {{"step", "0"}}, false, "The step must be greater than 0, not 0"},
        {Rebin1Click,
         {{"count", "30001"}},
         false,
         "The count must be a whole number from 2 to 30000, not 30001"},
        {Rebin1Click, {{"grid", "log"}, {"start", "-1"}}, false, "A log grid must start above 0, not at -1"},
        {Rebin1Click,
         {{"grid", "log"}, {"unit", "km/s"}, {"step", "-5"}},
         false,
         "The velocity step must be greater than 0, not -5"},
        {Rebin1Click,
         {{"start", "5000"}},
         false,
         "The grid lies outside the spectrum: no pixel of it is covered, nothing was written"},
        {Rebin1Click,
         {{"grid", "stored"}},
         false,
         "There is no stored spectrum of at least 2 points to take the grid from"},
        {Arithmetic1Click, {{"op", "/"}, {"value", "0"}}, false, "Division by zero: the constant is 0"},
        {Arithmetic1Click, {{"operand", "stored"}}, false, "There is no stored spectrum to combine with"},
        {Arithmetic1Click,
         {{"op", "/"}, {"operand", "stored"}},
         true,
         "Division by zero: the stored spectrum is 0 at X=4002"},
    };
    for (const Case& c : cases) {
        TestApp t;
        showSpectrum(t, true);
        // Only the division case needs the stored spectrum, whose 0 at X=4002 is what the command
        // refuses.
        if (c.stored)
            storeSecond(t, {{4000, 1}, {4001, 1}, {4002, 0}, {4003, 1}, {4004, 1}});
        // A marker text: any write to the left table would replace it.
        t.controls.Memo2.lines.setText("kept");
        EXPECT_EQ(runAnswered(t, c.handler, c.answers), std::vector<std::string>{"error: " + c.error});
        EXPECT_EQ(t.controls.Memo2.lines.text(), "kept") << c.error;
        for (const char* file : {SmoothedFile, RebinnedFile, ArithmeticFile})
            EXPECT_FALSE(std::filesystem::exists(t.drive.native(file))) << c.error;
    }
}

// A Gaussian in X needs rising X, and one at a resolving power X above 0.
TEST(Smooth1, GaussianInXRefusesXItCannotUse)
{
    struct Case {
        Extended firstX;
        Extended step;
        const char* unit;
        std::string error;
    };
    const Case cases[] = {
        {4004, -1, "x", "The X of the spectrum must increase from point to point"},
        {4004, -1, "R", "The X of the spectrum must increase from point to point"},
        {0, 1, "R", "A resolving power needs every X above 0, not 0"},
    };
    for (const Case& c : cases) {
        TestApp t;
        // Three points stepping from firstX: a step of −1 makes X fall, and firstX 0 puts X=0 in
        // the spectrum.
        setSpectrum(t.state, {{c.firstX, 1}, {c.firstX + c.step, 2}, {c.firstX + 2 * c.step, 3}});
        EXPECT_EQ(runAnswered(t, Smooth1Click, {{"kernel", "gaussian"}, {"unit", c.unit}}),
                  std::vector<std::string>{"error: " + c.error});
    }
}

// A result file that cannot be written is the designed message, and no result line follows.
TEST(Operations, WriteFailureShowsTheMessageAlone)
{
    // With the Empty layout the result file cannot be written, and the message is the only line
    // after the form.
    TestApp t(TempDrive::Layout::Empty);
    showSpectrum(t, false);
    EXPECT_EQ(runAnswered(t, Smooth1Click, {}),
              std::vector<std::string>{"message:  ERROR ON WRITING c:velk\\koldar\\smoothed.txt"});
}

TEST(Operations, NoSpectrumOrACancelledFormDoesNothing)
{
    TestApp t;
    // With no spectrum the handler refuses before any form, so the one line seen is the error.
    t.run(Smooth1Click);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"error: There is no spectrum on display to smooth"});
    showSpectrum(t, false);
    // A cancelled form leaves one line seen, the form's own, and writes no file.
    t.ui.queue({Kind::Cancel, ""});
    t.run(Rebin1Click);
    EXPECT_EQ(t.takeSeen().size(), 1U);
    EXPECT_FALSE(std::filesystem::exists(t.drive.native(RebinnedFile)));
}

} // namespace
