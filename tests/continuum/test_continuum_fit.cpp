/*
 * Exercises the fit command run by Button15Click, which draws a line through the first two picked
 * points and turns the spectrum into a corrected result. Each test builds a TestApp and seeds
 * spectrum and picks with setSpectrum and setPicks. It often fills outputs with -9 through
 * markOutputs so untouched slots show. It then runs the command and checks the messages from
 * takeSeen, FitSlope and FitIntercept, the continuum held as the second plot, the result arrays,
 * the file at AnFile and Memo2. RadioButton1 selects subtraction; any other choice divides. Every
 * failure shown leaves the file missing.
 */
#include "continuum/continuum_fit.h"

#include "continuum/spectrum_fixture.h"
#include "plot/plot_controls.h"
#include "plot/plot_room.h"
#include "support/recording_ui.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The file the command writes; t.drive.native maps this path into the test's temporary drive, and
// readFileBytes gives "<missing>" when nothing was written there.
const char* const AnFile = "C://VELK//KOLDAR//an.txt";

// Both zero and one pick are refused even though a pick is seeded: only PickCount decides.
TEST(ContinuumFit, FewerThanTwoPointsIsRefused)
{
    for (int picks = 0; picks < 2; ++picks) {
        TestApp t;
        setSpectrum(t.state, {{1, 2}});
        setPicks(t.state, {{1, 1}});
        t.state.PickCount = picks;
        // Every output slot is marked -9, so any write by the refused command would show in the
        // checks below.
        markOutputs(t.state, -9);
        t.run(Button15Click);
        EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"message: ONLY ONE POINT"}) << picks;
        EXPECT_EQ(t.state.SecondCount, 0);
        EXPECT_EQ(t.state.ResultY[0], -9);
        EXPECT_EQ(t.state.FitSlope, 0);
        EXPECT_EQ(readFileBytes(t.drive.native(AnFile)), "<missing>");
        EXPECT_EQ(t.controls.Memo2.lines.text(), "Memo2");
    }
}

TEST(ContinuumFit, SubtractsOnlyWhenAbstractionIsSelected)
{
    // Picks on the line c = x / 1000 + 1; spectrum values 6 and 9 at x 2000 and 4000 (c = 3 and 5).
    struct Case {
        const char* name;
        Control Controls::*selected; // nullptr: none of the group
        bool subtract;
        std::string file;
    };
    // Picks (1000,2) and (3000,4) give slope 2/2000 = 0.001, written below as 4000/4000000, and
    // intercept 2 - 0.001*1000 = 1. At x 2000 the continuum is 3, so 6 becomes 3 subtracted or 2
    // divided. At x 4000 it is 5, so 9 becomes 4 or 1.8. Only RadioButton1 subtracts; the other
    // buttons and no selection all divide.
    const Case cases[] = {
        {"abstraction", &Controls::RadioButton1, true, "2000    3\r\n4000    4\r\n"},
        {"div", &Controls::RadioButton2, false, "2000    2\r\n4000    1.8\r\n"},
        {"an open-file method", &Controls::RadioButton5, false, "2000    2\r\n4000    1.8\r\n"},
        {"none", nullptr, false, "2000    2\r\n4000    1.8\r\n"},
    };
    for (const auto& c : cases) {
        TestApp t;
        if (c.selected)
            t.controls.selectRadio(t.controls.*c.selected);
        setSpectrum(t.state, {{2000, 6}, {4000, 9}});
        setPicks(t.state, {{1000, 2}, {3000, 4}});
        markOutputs(t.state, -9);
        t.run(Button15Click);
        EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"message: LOADED LEFT TABLE"}) << c.name;
        EXPECT_EQ(t.state.FitIntercept, 1) << c.name;
        EXPECT_EQ(t.state.FitSlope, 4000.0L / 4000000) << c.name;
        EXPECT_EQ(t.state.SecondCount, 2) << c.name;
        for (int i = 0; i < 2; ++i) {
            const Extended x = t.state.SpectrumX[i];
            const Extended y = t.state.SpectrumY[i];
            // The continuum is rebuilt here from FitSlope and FitIntercept in Extended, so SecondY
            // and ResultY can be compared exactly.
            const Extended continuum = t.state.FitSlope * x + t.state.FitIntercept;
            EXPECT_EQ(t.state.SecondX[i], x) << c.name;
            EXPECT_EQ(t.state.SecondY[i], continuum) << c.name;
            EXPECT_EQ(t.state.ResultX[i], x) << c.name;
            EXPECT_EQ(t.state.ResultY[i], c.subtract ? y - continuum : y / continuum) << c.name;
        }
        // Only the first SecondCount slots are written; index 2 keeps the -9 mark.
        EXPECT_EQ(t.state.SecondX[2], -9) << "slots past the count stay";
        EXPECT_EQ(t.state.ResultY[2], -9) << "slots past the count stay";
        EXPECT_EQ(readFileBytes(t.drive.native(AnFile)), c.file) << c.name;
        EXPECT_EQ(t.controls.Memo2.lines.text(), c.file) << c.name;
    }
}

TEST(ContinuumFit, TwoPickedPointsGiveTheLineThroughBoth)
{
    TestApp t;
    t.controls.selectRadio(t.controls.RadioButton1);
    // Every X here and y0 are exactly representable as a float, and y0 is rounded to float first.
    // The tolerances below leave room for rounding in the fitted line.
    const Extended x0 = 5504.28564453125L;
    const Extended y0 = static_cast<float>(448.0L / 450);
    const Extended x1 = 4213.5L;
    const Extended y1 = 1.25L;
    setPicks(t.state, {{x0, y0}, {x1, y1}});
    setSpectrum(t.state, {{x0, y0}, {x1, y1}});
    t.run(Button15Click);
    // Subtracting the continuum at the picked points leaves what the single sums lose.
    EXPECT_NEAR(static_cast<double>(t.state.ResultY[0]), 0, 1e-3);
    EXPECT_NEAR(static_cast<double>(t.state.ResultY[1]), 0, 1e-3);
    EXPECT_NEAR(static_cast<double>(t.state.FitSlope), static_cast<double>((y1 - y0) / (x1 - x0)), 1e-7);
}

TEST(ContinuumFit, FileUsesDotsEvenUnderCommaAndHasOneLinePerPoint)
{
    // A comma is passed as the decimal separator, yet the file and Memo2 still use dots. Very
    // large and small values go out in E notation with no leading exponent zeros, each field pair
    // is separated by four spaces, and each line ends in CRLF.
    TestApp t(TempDrive::Layout::Installed, ',');
    t.controls.selectRadio(t.controls.RadioButton1);
    setPicks(t.state, {{0, 0}, {1, 0}}); // the continuum is 0: results are the spectrum
    setSpectrum(t.state, {{4000, 1.5}, {-2.5e-7L, 1e20L}, {0.125, -3}});
    t.run(Button15Click);
    EXPECT_EQ(readFileBytes(t.drive.native(AnFile)), "4000    1.5\r\n-2.5E-7    1E20\r\n0.125    -3\r\n");
    EXPECT_EQ(t.controls.Memo2.lines.count(), 3);
    EXPECT_EQ(t.controls.Memo2.lines.line(1), "-2.5E-7    1E20");
}

TEST(ContinuumFit, EmptySpectrumWritesAnEmptyFileAndEmptiesTheLeftTable)
{
    TestApp t;
    // SecondCount starts at 5 to show that an empty spectrum resets it to 0.
    t.state.SecondCount = 5;
    setPicks(t.state, {{1, 1}, {2, 3}});
    t.run(Button15Click);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"message: LOADED LEFT TABLE"});
    // Picks (1,1) and (2,3) give slope 2 and intercept 1 - 2 = -1, even with no points to correct.
    EXPECT_EQ(t.state.FitIntercept, -1);
    EXPECT_EQ(t.state.FitSlope, 2);
    EXPECT_EQ(t.state.SecondCount, 0);
    EXPECT_EQ(readFileBytes(t.drive.native(AnFile)), "");
    EXPECT_EQ(t.controls.Memo2.lines.count(), 0);
}

TEST(ContinuumFit, WriteFailureKeepsTheResultsButNotTheFileOrLeftTable)
{
    // Layout::Empty gives a drive where the output path cannot be written, so the failure comes
    // after the arrays are filled.
    TestApp t(TempDrive::Layout::Empty);
    setPicks(t.state, {{0, 1}, {10, 1}});
    setSpectrum(t.state, {{5, 4}});
    t.run(Button15Click);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"message:  ERROR ON WRITING c:velk\\koldar\\an.txt"});
    // Level picks at 1 give slope 0 and intercept 1, so the point (5,4) divides to 4. These
    // results stay although no file is made.
    EXPECT_EQ(t.state.FitIntercept, 1);
    EXPECT_EQ(t.state.SecondCount, 1);
    EXPECT_EQ(t.state.SecondY[0], 1);
    EXPECT_EQ(t.state.ResultY[0], 4);
    EXPECT_EQ(readFileBytes(t.drive.native(AnFile)), "<missing>");
    EXPECT_EQ(t.controls.Memo2.lines.text(), "Memo2");
}

TEST(ContinuumFit, ReplacesAnExistingFileWhole)
{
    TestApp t;
    // Three old lines are seeded to show the file is replaced, not overwritten in place: only the
    // one new line remains.
    writeFileBytes(t.drive.native(AnFile), "old line one\r\nold line two\r\nold line three\r\n");
    setPicks(t.state, {{0, 1}, {10, 1}});
    setSpectrum(t.state, {{5, 4}});
    t.run(Button15Click);
    EXPECT_EQ(readFileBytes(t.drive.native(AnFile)), "5    4\r\n");
}

TEST(ContinuumFit, PointsInOneColumnEndWithADivisionByZeroAndChangeNothing)
{
    TestApp t;
    // Both picks have X 3, so the slope divides by x1 - x0 = 0. The error comes before either fit
    // value is stored, so 7 and 8 survive.
    setPicks(t.state, {{3, 1}, {3, 2}});
    setSpectrum(t.state, {{5, 4}});
    t.state.FitIntercept = 7;
    t.state.FitSlope = 8;
    markOutputs(t.state, -9);
    t.run(Button15Click);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"error: Floating point division by zero"});
    EXPECT_EQ(t.state.FitIntercept, 7);
    EXPECT_EQ(t.state.FitSlope, 8);
    EXPECT_EQ(t.state.SecondX[0], -9);
    EXPECT_EQ(t.state.ResultY[0], -9);
    EXPECT_EQ(t.state.SecondCount, 0);
    EXPECT_EQ(readFileBytes(t.drive.native(AnFile)), "<missing>");
    EXPECT_EQ(t.controls.Memo2.lines.text(), "Memo2");
}

TEST(ContinuumFit, ZeroContinuumWhenDividingEndsAtThatPoint)
{
    // c = 2 - x is 0 at x = 2.
    TestApp t;
    // SecondCount 11 shows that the count is stored only after every point succeeds.
    t.state.SecondCount = 11;
    // Picks (1,1) and (3,-1) give slope -1 and intercept 2. At x 1 the continuum is 1 and 5/1 = 5.
    // At x 2 it is 0, so that point's SecondX, SecondY and ResultX are written before the division
    // fails, ResultY[1] keeps -9, and point 3 is never reached.
    setPicks(t.state, {{1, 1}, {3, -1}});
    setSpectrum(t.state, {{1, 5}, {2, 6}, {3, 7}});
    markOutputs(t.state, -9);
    t.run(Button15Click);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"error: Floating point division by zero"});
    EXPECT_EQ(t.state.FitIntercept, 2);
    EXPECT_EQ(t.state.FitSlope, -1);
    EXPECT_EQ(t.state.ResultY[0], 5);
    EXPECT_EQ(t.state.SecondX[1], 2);
    EXPECT_EQ(t.state.SecondY[1], 0);
    EXPECT_EQ(t.state.ResultX[1], 2);
    EXPECT_EQ(t.state.ResultY[1], -9);
    EXPECT_EQ(t.state.SecondX[2], -9);
    EXPECT_EQ(t.state.SecondCount, 11);
    EXPECT_EQ(readFileBytes(t.drive.native(AnFile)), "<missing>");
    EXPECT_EQ(t.controls.Memo2.lines.text(), "Memo2");

    // Subtracting from the same continuum is fine.
    t.controls.selectRadio(t.controls.RadioButton1);
    t.run(Button15Click);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"message: LOADED LEFT TABLE"});
    // Subtracting gives 5-1 = 4, 6-0 = 6 and 7-(-1) = 8, and the file is written.
    EXPECT_EQ(readFileBytes(t.drive.native(AnFile)), "1    4\r\n2    6\r\n3    8\r\n");
}

// The SDSS case: picks far apart give a line that crosses zero inside the spectrum. FIT keeps its
// output and says where the continuum is not positive.
TEST(ContinuumFit, AContinuumNotPositiveInTheRangeIsWarnedOfAndTheOutputKept)
{
    const struct Case {
        const char* what;
        bool subtract;
        std::vector<std::string> seen;
    } cases[] = {
        {"divided",
         false,
         {"message: LOADED LEFT TABLE",
          "warning: the continuum is <= 0 from X=5 to X=6: the spectrum divided by it changes sign there"}},
        {"subtracted", true, {"message: LOADED LEFT TABLE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FurnishedTestApp<RecordingUi, plotRoom> t;
        // c = 4.5 - x: positive up to 4, negative from 5.
        setPicks(t.state, {{1, 3.5}, {3, 1.5}});
        setSpectrum(t.state, {{1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}, {6, 10}});
        if (c.subtract)
            t.controls.selectRadio(t.controls.RadioButton1);
        t.run(Button15Click);
        EXPECT_EQ(t.takeSeen(), c.seen);
        // At x 6 the continuum is 4.5 - 6 = -1.5, giving 10/-1.5 divided or 10 + 1.5 = 11.5
        // subtracted. Only division warns, naming X 5 to 6, and the same text goes to StatusBar1.
        EXPECT_EQ(t.state.ResultY[5], c.subtract ? 11.5L : 10 / -1.5L) << "the output is kept";
        EXPECT_EQ(t.controls[StatusBar1].text,
                  c.subtract ? ""
                             : "Warning: the continuum is <= 0 from X=5 to X=6: the spectrum divided by it "
                               "changes sign there");
    }

    // Picks level at 3 keep the continuum positive, so no warning is raised.
    FurnishedTestApp<RecordingUi, plotRoom> positive;
    setPicks(positive.state, {{1, 3}, {3, 3}});
    setSpectrum(positive.state, {{1, 5}, {2, 6}});
    positive.run(Button15Click);
    EXPECT_EQ(positive.takeSeen(), std::vector<std::string>{"message: LOADED LEFT TABLE"}) << "no warning";
}

TEST(ContinuumFit, OverflowingResultEndsTheCommandWithoutAFile)
{
    TestApp t;
    // Picks at 1e-30, taken as float, make the continuum 1e-30 everywhere, and 1e4931 divided by
    // it is about 1e4961, which overflows. The command stops with no file and SecondCount at 0.
    setPicks(t.state, {{0, 1e-30F}, {1, 1e-30F}});
    setSpectrum(t.state, {{1, 1e4931L}});
    t.run(Button15Click);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"error: Floating point overflow"});
    EXPECT_EQ(t.state.SecondCount, 0);
    EXPECT_EQ(readFileBytes(t.drive.native(AnFile)), "<missing>");
}

TEST(ContinuumFit, RepeatsWithTheSamePointsAndNewForgetsThem)
{
    TestApp t;
    setPicks(t.state, {{1, 1}, {2, 3}});
    // Slope 2 and intercept -1 make the continuum 7 at x 4, so 14 divides to 2.
    setSpectrum(t.state, {{4, 14}});
    t.run(Button15Click);
    const std::string first = readFileBytes(t.drive.native(AnFile));
    EXPECT_EQ(first, "4    2\r\n");
    // A second run reuses the kept picks and writes the same bytes.
    t.run(Button15Click);
    EXPECT_EQ(readFileBytes(t.drive.native(AnFile)), first);
    EXPECT_EQ(t.state.PickCount, 2);
    t.takeSeen();

    t.controls.Memo2.lines.setText("kept");
    // Button18Click zeroes PickCount and shows "k fit=0" in Label13. Pick coordinates, LastPickY,
    // the fit, the result arrays and Memo2 all stay, and nothing is reported.
    Button18Click(*t.app);
    EXPECT_EQ(t.state.PickCount, 0);
    EXPECT_EQ(t.controls.Label13.text, "k fit=0");
    EXPECT_EQ(t.state.PickX[1], 2);
    EXPECT_EQ(t.state.LastPickY, 3);
    EXPECT_EQ(t.state.FitSlope, 2);
    EXPECT_EQ(t.state.SecondCount, 1);
    EXPECT_EQ(t.state.ResultY[0], 2);
    EXPECT_EQ(t.controls.Memo2.lines.text(), "kept");
    EXPECT_TRUE(t.takeSeen().empty());

    // With no picks counted, the next run is refused.
    t.run(Button15Click);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"message: ONLY ONE POINT"});
}

} // namespace
