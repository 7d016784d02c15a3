/*
 * Tests the red-shift action Button23Click and shiftWavelengths, which divides each X of the
 * spectrum by 1 + z. Here z is the number typed in Edit10, rounded to single precision and written
 * back to the box. Results go to ResultX and ResultY, to the text file at ShiftedFile and to
 * Memo2, with Y copied unchanged. A fault on a point ends the action with the points before it
 * kept in the result arrays and no file written. The cases cover text that is no number, a z of
 * -1, overflow and a failed write.
 */
#include "continuum/red_shift.h"

#include "continuum/spectrum_fixture.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// The tests read this file back and expect "<missing>" wherever the action must write nothing.
const char* const ShiftedFile = "C://VELK//KOLDAR//f_shifted.txt";

TEST(RedShift, WorkedExampleUsesTheSinglePrecisionRedshift)
{
    TestApp t;
    t.controls.Edit10.text = "0.1";
    setSpectrum(t.state, {{6563, 2.5}});
    t.run(Button23Click);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"message: LOADED LEFT TABLE"});
    EXPECT_EQ(t.app->DecimalSeparator, ',');
    EXPECT_EQ(t.state.XText, "0,1");
    // The typed text is rounded to single and shown back with the comma separator now set on the
    // app. XText keeps the typed value with its separator swapped.
    EXPECT_EQ(t.controls.Edit10.text, "0,100000001490116");
    // 6563 / (1 + 0.100000001490116) gives 5966.3636282813 to 15 significant digits. That is a
    // little below the 5966.3636... an exact 0.1 would give.
    EXPECT_EQ(t.state.ResultX[0], 6563 / (1 + static_cast<Extended>(0.1F)));
    EXPECT_EQ(t.state.ResultY[0], 2.5);
    EXPECT_EQ(readFileBytes(t.drive.native(ShiftedFile)), "5966.3636282813    2.5\r\n");
    EXPECT_EQ(t.controls.Memo2.lines.text(), "5966.3636282813    2.5\r\n");

    // The box now holds the single value; pressing again gives the same result, not a compounded one.
    t.run(Button23Click);
    // The single value parses back to the same single, so a second press computes the same X.
    EXPECT_EQ(t.controls.Edit10.text, "0,100000001490116");
    EXPECT_EQ(readFileBytes(t.drive.native(ShiftedFile)), "5966.3636282813    2.5\r\n");
}

TEST(RedShift, ShiftsEveryWavelength)
{
    struct Case {
        const char* typed;
        const char* shown;
        std::string file;
    };
    // Both separators parse to the same z. A z of 1 halves each X, and -0.5 doubles it because 1 +
    // z is 0.5.
    const Case cases[] = {
        {"0", "0", "4000    1\r\n5000.5    -2\r\n"},
        {"1", "1", "2000    1\r\n2500.25    -2\r\n"},
        {"0.05", "0,0500000007450581", "3809.52380682065    1\r\n4762.38094900167    -2\r\n"},
        {"0,05", "0,0500000007450581", "3809.52380682065    1\r\n4762.38094900167    -2\r\n"},
        {"-0.5", "-0,5", "8000    1\r\n10001    -2\r\n"}, // a blueshift makes X larger
    };
    for (const auto& c : cases) {
        TestApp t;
        t.controls.Edit10.text = c.typed;
        setSpectrum(t.state, {{4000, 1}, {5000.5, -2}});
        t.run(Button23Click);
        EXPECT_EQ(t.controls.Edit10.text, c.shown) << c.typed;
        EXPECT_EQ(readFileBytes(t.drive.native(ShiftedFile)), c.file) << c.typed;
        EXPECT_EQ(t.controls.Memo2.lines.text(), c.file) << c.typed;
    }
}

TEST(RedShift, LeavesTheSecondPlotAndFitAlone)
{
    TestApp t;
    t.controls.Edit10.text = "1";
    setSpectrum(t.state, {{4, 1}, {6, 1}});
    // markOutputs fills the output arrays with -9 so that untouched slots show. Only the two
    // result slots are written, leaving ResultX[2] at -9. SecondX, SecondY, SecondCount and the
    // spectrum itself stay as they were.
    markOutputs(t.state, -9);
    t.state.SecondCount = 7;
    t.run(Button23Click);
    EXPECT_EQ(t.state.SecondCount, 7);
    EXPECT_EQ(t.state.SecondX[0], -9);
    EXPECT_EQ(t.state.SecondY[0], -9);
    EXPECT_EQ(t.state.ResultX[1], 3);
    EXPECT_EQ(t.state.ResultX[2], -9);
    EXPECT_EQ(t.state.SpectrumX[0], 4);
}

TEST(RedShift, EmptySpectrumWritesAnEmptyFileWhateverTheRedshift)
{
    // With no points no division is made, so even -1 raises no fault and the file is written
    // empty.
    for (const char* typed : {"0.3", "-1"}) {
        TestApp t;
        t.controls.Edit10.text = typed;
        t.run(Button23Click);
        EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"message: LOADED LEFT TABLE"}) << typed;
        EXPECT_EQ(readFileBytes(t.drive.native(ShiftedFile)), "") << typed;
        EXPECT_EQ(t.controls.Memo2.lines.count(), 0) << typed;
    }
}

TEST(RedShift, TextThatIsNoNumberChangesOnlyTheSeparatorAndWorkString)
{
    // Whether the text is words or empty, parsing fails after the separator and XText are set. The
    // results, the box and the file are left untouched, and the hint quotes the text and names the
    // box.
    for (const char* typed : {"Z for red shift", ""}) {
        TestApp t;
        t.controls.Edit10.text = typed;
        setSpectrum(t.state, {{4, 1}});
        markOutputs(t.state, -9);
        t.run(Button23Click);
        const auto seen = t.takeSeen();
        ASSERT_EQ(seen.size(), 2U) << typed;
        EXPECT_EQ(seen[0].rfind("error: ", 0), 0U) << seen[0];
        EXPECT_EQ(seen[1], "hint: You typed \"" + std::string(typed) + "\" in the box \"Z for red shift\".");
        EXPECT_EQ(t.app->DecimalSeparator, ',');
        EXPECT_EQ(t.state.XText, typed);
        EXPECT_EQ(t.controls.Edit10.text, typed);
        EXPECT_EQ(t.state.ResultX[0], -9);
        EXPECT_EQ(readFileBytes(t.drive.native(ShiftedFile)), "<missing>");
    }
}

TEST(RedShift, RedshiftOfMinusOneEndsWithADivisionByZero)
{
    // -0.99999999 rounds to the single -1, which the box then shows, so both inputs make 1 + z
    // zero. Memo2 keeps its design text.
    for (const char* typed : {"-1", "-0.99999999"}) {
        TestApp t;
        t.controls.Edit10.text = typed;
        setSpectrum(t.state, {{4, 1}, {5, 1}});
        markOutputs(t.state, -9);
        t.run(Button23Click);
        EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"error: Floating point division by zero"}) << typed;
        EXPECT_EQ(t.controls.Edit10.text, "-1") << typed;
        EXPECT_EQ(t.state.ResultX[0], -9) << typed;
        EXPECT_EQ(t.state.ResultY[0], -9) << typed;
        EXPECT_EQ(readFileBytes(t.drive.native(ShiftedFile)), "<missing>") << typed;
        EXPECT_EQ(t.controls.Memo2.lines.text(), "Memo2") << typed;
    }
}

TEST(RedShift, RedshiftBeyondSingleRangeIsAnOverflow)
{
    TestApp t;
    // 1e39 is beyond single range, so rounding z overflows before the box is rewritten.
    t.controls.Edit10.text = "1e39";
    setSpectrum(t.state, {{4, 1}});
    t.run(Button23Click);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"error: Floating point overflow"});
    EXPECT_EQ(t.controls.Edit10.text, "1e39");
    EXPECT_EQ(readFileBytes(t.drive.native(ShiftedFile)), "<missing>");
}

TEST(RedShift, WriteFailureKeepsTheResults)
{
    // The Empty layout gives the write nowhere to go. The results, computed before the write, stay
    // in place, and Memo2 is not filled.
    TestApp t(TempDrive::Layout::Empty);
    t.controls.Edit10.text = "1";
    setSpectrum(t.state, {{8, 1}});
    t.run(Button23Click);
    EXPECT_EQ(t.takeSeen(),
              std::vector<std::string>{"message:  ERROR ON WRITING c:velk\\koldar\\f_shifted.txt"});
    EXPECT_EQ(t.state.ResultX[0], 4);
    EXPECT_EQ(t.controls.Memo2.lines.text(), "Memo2");
}

} // namespace

namespace {

TEST(ShiftWavelengths, DividesByOnePlusZUpToTheFirstFault)
{
    // Dividing huge by 2^-24 exceeds the largest Extended, while 1 / 2^-24 is 16777216.
    const Extended huge = std::numeric_limits<Extended>::max() / 2;
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const Extended almostMinusOne = -static_cast<Extended>(0.99999994F); // 1 + z is 2^-24
    const struct {
        const char* what;
        std::vector<Extended> x;
        Extended z;
        std::vector<Extended> shifted;
        std::string fault;
    } cases[] = {
        {"no wavelengths", {}, -1, {}, ""},
        {"no shift", {4000, 5000.5L}, 0, {4000, 5000.5L}, ""},
        {"single-precision z widened before the sum",
         {6563},
         static_cast<Extended>(0.1F),
         {6563 / (1 + static_cast<Extended>(0.1F))},
         ""},
        {"blueshift", {4000}, -0.5L, {8000}, ""},
        {"z of -1", {4, 5}, -1, {}, "Floating point division by zero"},
        {"overflow after the first", {1, huge, 3}, almostMinusOne, {16777216}, "Floating point overflow"},
        {"not a number", {1, nan}, 0, {1}, "Invalid floating point operation"},
    };
    // Shifting stops at the first faulting point and returns only the values before it, together
    // with the fault's message. With no wavelengths even z = -1 gives no fault, since no division
    // is made.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShiftedWavelengths result = shiftWavelengths(c.x, c.z);
        EXPECT_EQ(result.x, c.shifted);
        EXPECT_EQ(result.fault ? std::string(result.fault->what()) : "", c.fault);
    }
}

TEST(RedShift, AFaultMidwayKeepsThePointsBeforeIt)
{
    TestApp t;
    t.controls.Edit10.text = "-0.99999994";
    setSpectrum(t.state, {{1, 5}, {std::numeric_limits<Extended>::max() / 2, 6}, {3, 7}});
    markOutputs(t.state, -9);
    t.run(Button23Click);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"error: Floating point overflow"});
    // Through the button, the same midway overflow leaves the first result in place and writes no
    // file.
    EXPECT_EQ(t.state.ResultX[0], 16777216);
    EXPECT_EQ(t.state.ResultY[0], 5);
    EXPECT_EQ(t.state.ResultX[1], -9) << "nothing from the point that overflows on";
    EXPECT_EQ(t.state.ResultY[1], -9);
    EXPECT_EQ(readFileBytes(t.drive.native(ShiftedFile)), "<missing>");
}

} // namespace
