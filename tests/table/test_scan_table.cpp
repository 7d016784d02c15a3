/*
 * Tests the table reading in two forms. ScanTable is the command that writes into the application
 * state, and scanTable is the function that gives the points, work texts, decimal separator and
 * stopping place with no window involved. The cases cover every line form under each column-mode
 * radio and under the two boxes that turn tabs and separators into blanks. They also cover the
 * optional count line, conversion errors, the MaxPoints limit, the left table read when CheckBox11
 * is ticked, and a long line read in place. A repeated reading of an equal table with the same
 * settings is restored from TableScanMemory, and the tests check that it ends the same as a fresh
 * reading made after disturb has overwritten every value a reading may set.
 */
#include "core/command_runner.h"
#include "platform/app_error.h"
#include "platform/number_conversions.h"
#include "support/test_app.h"
#include "table/remembered_scan.h"
#include "table/scan_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Column modes as the tests name them; selectMode maps each one to a radio button, and the line
// cases below expect SecondOfThree (RadioButton5) to take Y from the third field and ThirdOfThree
// (RadioButton6) from the second.
enum class Mode { None, TwoColumns, SecondOfThree, ThirdOfThree };

// Gives the radio's name for trace text; "?" is returned only for a value outside the enum.
const char* modeName(Mode mode)
{
    switch (mode) {
    case Mode::None:
        return "no column mode";
    case Mode::TwoColumns:
        return "RadioButton4";
    case Mode::SecondOfThree:
        return "RadioButton5";
    case Mode::ThirdOfThree:
        return "RadioButton6";
    }
    return "?";
}

void selectMode(Controls& c, Mode mode)
{
    switch (mode) {
    // With no mode, every radio in the group is unchecked, so the reading runs without a column
    // mode.
    case Mode::None:
        for (Control* radio : c.radioGroup())
            radio->checked = false;
        break;
    case Mode::TwoColumns:
        c.selectRadio(c.RadioButton4);
        break;
    case Mode::SecondOfThree:
        c.selectRadio(c.RadioButton5);
        break;
    case Mode::ThirdOfThree:
        c.selectRadio(c.RadioButton6);
        break;
    }
}

struct Point {
    Extended x;
    Extended y;
};

using Outcome = std::optional<Point>; // nothing: a conversion error
const Outcome refused = std::nullopt;

// tabs sets CheckBox4 and separators sets CheckBox5, the boxes that turn tabs and separators into
// blanks before the fields are split.
struct Boxes {
    bool tabs;
    bool separators;
};
constexpr Boxes noBox{false, false};
constexpr Boxes tabsBox{true, false};
constexpr Boxes separatorsBox{false, true};
constexpr Boxes bothBoxes{true, true};

// One line, the box settings under which its expectations hold, and the expected outcome for each
// of the four modes in Mode's order.
struct LineCase {
    std::string line;
    std::vector<Boxes> boxes;
    Outcome none, twoColumns, secondOfThree, thirdOfThree;
};

// Scans the lines "1 1" and `line` (so the line under test is never taken as a count line) and
// gives the second point, or nothing when the scan was refused.
Outcome readSecondLine(TestApp& t, const std::string& line, Boxes boxes, Mode mode)
{
    // Mode, boxes and table are all reset on every call, because a single TestApp serves every
    // case of the test below.
    selectMode(t.controls, mode);
    t.controls.CheckBox4.checked = boxes.tabs;
    t.controls.CheckBox5.checked = boxes.separators;
    t.controls.Memo1.lines.clear();
    t.controls.Memo1.lines.setLine(0, "1 1");
    t.controls.Memo1.lines.setLine(1, line);
    // -1 is a value no reading gives, so a refused scan that left the counter alone can be told
    // apart from one that wrote it.
    t.state.PointCount = -1;
    try {
        // ScanTable returns false only for a too-long table, which two lines never are.
        if (!ScanTable(*t.app))
            ADD_FAILURE() << "table taken as too long";
    } catch (const ConversionError&) {
        EXPECT_EQ(t.state.PointCount, -1);
        return refused;
    }
    EXPECT_EQ(t.state.PointCount, 2);
    // Index 1 is the line under test; index 0 holds the "1 1" line.
    return Point{t.state.SpectrumX[1], t.state.SpectrumY[1]};
}

TEST(ScanTable, EveryLineFormInEveryColumnModeAndBox)
{
    const Outcome p10_15 = Point{10, 1.5L};
    const Outcome p105_125 = Point{10.5L, 1.25L};
    const std::vector<Boxes> anyBox{noBox, tabsBox, separatorsBox, bothBoxes};
    // The box sets are chosen per line: a decimal comma reads as one only while the separators box
    // is off, and tab-separated fields split only while the tabs box is on.
    const std::vector<Boxes> withoutSeparators{noBox, tabsBox};
    const std::vector<Boxes> withSeparators{separatorsBox, bothBoxes};
    const std::vector<Boxes> withoutTabs{noBox, separatorsBox};
    const std::vector<Boxes> withTabs{tabsBox, bothBoxes};

    // A single number gives X and Y both equal to it ("7" gives 7, 7). Empty and blank lines are
    // refused in every mode. RadioButton5 refuses a fourth field and RadioButton6 accepts it. With
    // separators on, "10 1,5.2" becomes "10 1 5.2", which gives Y 5.2 under RadioButton5 and 1
    // under RadioButton6.
    const LineCase cases[] = {
        {"10 1.5", anyBox, p10_15, p10_15, p10_15, p10_15},
        {"10.5 1.25", anyBox, p105_125, p105_125, p105_125, p105_125},
        {"10,5 1,25", withoutSeparators, p105_125, p105_125, p105_125, p105_125},
        {"10.5 1,25", withoutSeparators, p105_125, p105_125, p105_125, p105_125},
        // With ", to blanks" the decimal commas split the fields: "10 5 1 25".
        {"10,5 1,25", withSeparators, refused, refused, refused, Point{10, 5}},
        {"10.5,1.25", withSeparators, p105_125, p105_125, p105_125, p105_125},
        {"10.5,1.25", withoutSeparators, refused, refused, refused, refused},
        {"10.5;1.25", withSeparators, p105_125, p105_125, p105_125, p105_125},
        {"10.5;1.25", withoutSeparators, refused, refused, refused, refused},
        {"10.5\t1.25", withTabs, p105_125, p105_125, p105_125, p105_125},
        {"10.5\t1.25", withoutTabs, refused, refused, refused, refused},
        {"  10    1.5  ", anyBox, p10_15, p10_15, p10_15, p10_15},
        {"\t10 1.5\t", anyBox, p10_15, p10_15, p10_15, p10_15},
        {"7", anyBox, Point{7, 7}, Point{7, 7}, Point{7, 7}, Point{7, 7}},
        {"10 1.5 0.02", anyBox, refused, refused, Point{10, 0.02L}, p10_15},
        {"10 1.5 0.02 9", anyBox, refused, refused, refused, p10_15},
        {"+1e3 -2.5E-2", anyBox, Point{1000, -0.025L}, Point{1000, -0.025L}, Point{1000, -0.025L},
         Point{1000, -0.025L}},
        {"", anyBox, refused, refused, refused, refused},
        {"   ", anyBox, refused, refused, refused, refused},
        {"abc 1.5", anyBox, refused, refused, refused, refused},
        {"10 1.5x", anyBox, refused, refused, refused, refused},
        {"1.5.2 3", anyBox, refused, refused, refused, refused},
        {"10 1,5.2", withoutSeparators, refused, refused, refused, refused},
        {"10 1,5.2", withSeparators, refused, refused, Point{10, 5.2L}, Point{10, 1}},
    };
    const Mode modes[] = {Mode::None, Mode::TwoColumns, Mode::SecondOfThree, Mode::ThirdOfThree};
    TestApp t;
    for (const LineCase& c : cases) {
        // Expected outcomes in the same order as modes, so index m pairs each mode with its column
        // of the case.
        const Outcome expected[] = {c.none, c.twoColumns, c.secondOfThree, c.thirdOfThree};
        for (const Boxes boxes : c.boxes) {
            for (int m = 0; m < 4; ++m) {
                const Outcome got = readSecondLine(t, c.line, boxes, modes[m]);
                SCOPED_TRACE("line \"" + c.line + "\", tabs " + std::to_string(boxes.tabs) + ", separators " +
                             std::to_string(boxes.separators) + ", " + modeName(modes[m]));
                // Stops the test at the first case whose refusal differs, since comparing X and Y
                // needs both outcomes to hold a point.
                ASSERT_EQ(got.has_value(), expected[m].has_value());
                if (got) {
                    EXPECT_EQ(got->x, expected[m]->x);
                    EXPECT_EQ(got->y, expected[m]->y);
                }
            }
        }
    }
}

// A table scanned earlier, so that tests can see what a later scan keeps.
void scanFivePoints(TestApp& t)
{
    // Five points with Y ten times X, so a later, shorter reading shows which entries it left
    // behind.
    t.setTable(t.controls.Memo1, "1 10\r\n2 20\r\n3 30\r\n4 40\r\n5 50\r\n");
    ASSERT_TRUE(ScanTable(*t.app));
    ASSERT_EQ(t.state.PointCount, 5);
    // StaticText5 shows PointCount plus one.
    ASSERT_EQ(t.controls.StaticText5.text, "6");
}

TEST(ScanTable, TwoLinesWithoutCountLine)
{
    TestApp t;
    t.setTable(t.controls.Memo1, "10 1.5\r\n11 1.6\r\n");
    ASSERT_TRUE(ScanTable(*t.app));
    EXPECT_EQ(t.state.PointCount, 2);
    EXPECT_EQ(t.state.TableCount, 2);
    EXPECT_EQ(t.controls.StaticText5.text, "3");
    EXPECT_EQ(t.state.SpectrumX[0], 10);
    EXPECT_EQ(t.state.SpectrumY[0], 1.5L);
    EXPECT_EQ(t.state.SpectrumX[1], 11);
    EXPECT_EQ(t.state.SpectrumY[1], 1.6L);
    // The fresh app starts with '.', and a converted number switches DecimalSeparator to ','.
    // YText holds the Y in that form, so "1.6" becomes "1,6", while XText "11" has no separator to
    // change.
    EXPECT_EQ(t.app->DecimalSeparator, ',');
    EXPECT_EQ(t.state.LineText, "11 1.6") << "the work strings hold the last line";
    EXPECT_EQ(t.state.XText, "11");
    EXPECT_EQ(t.state.YText, "1,6");
}

TEST(ScanTable, CountLineGivesOneFewerPointsThanItsNumber)
{
    struct Case {
        std::string text;
        int points;
    };
    // A leading integer n means n-1 data lines are read: "3" reads 2 of the 3 lines that follow,
    // and 1, 0 or a negative count read none.
    const Case cases[] = {
        {"3\r\n10 1\r\n11 2\r\n12 3\r\n", 2}, // the third data line is not read
        {" +3 \r\n10 1\r\n11 2\r\n", 2},      // blanks around it and a sign are allowed
        {"1\r\n10 1\r\n11 2\r\n", 0},         {"0\r\n10 1\r\n", 0}, {"-4\r\n10 1\r\n", 0}, {"1\r\n", 0},
    };
    for (const Case& c : cases) {
        TestApp t;
        ASSERT_NO_FATAL_FAILURE(scanFivePoints(t));
        t.setTable(t.controls.Memo1, c.text);
        ASSERT_TRUE(ScanTable(*t.app)) << c.text;
        EXPECT_EQ(t.state.PointCount, c.points) << c.text;
        EXPECT_EQ(t.state.TableCount, c.points) << c.text;
        // TableCount and PointCount both take the number read, and StaticText5 shows one more: "3"
        // for 2 points.
        EXPECT_EQ(t.controls.StaticText5.text, std::to_string(c.points + 1)) << c.text;
        for (int i = 0; i < c.points; ++i)
            EXPECT_EQ(t.state.SpectrumX[i], 10 + i) << c.text;
        // Entries past the new count keep the earlier reading's X, which is 1+i.
        for (int i = c.points; i < 5; ++i)
            EXPECT_EQ(t.state.SpectrumX[i], 1 + i) << "older entry kept, " << c.text;
    }
}

TEST(ScanTable, LaterScanKeepsOlderEntriesBeyondItsCount)
{
    TestApp t;
    ASSERT_NO_FATAL_FAILURE(scanFivePoints(t));
    t.setTable(t.controls.Memo1, "7 70\r\n8 80\r\n");
    ASSERT_TRUE(ScanTable(*t.app));
    EXPECT_EQ(t.state.PointCount, 2);
    // The new reading overwrites only the first two entries; entries 2 to 4 remain from
    // scanFivePoints.
    const Extended x[] = {7, 8, 3, 4, 5};
    const Extended y[] = {70, 80, 30, 40, 50};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(t.state.SpectrumX[i], x[i]) << i;
        EXPECT_EQ(t.state.SpectrumY[i], y[i]) << i;
    }
}

TEST(ScanTable, ConversionErrorKeepsCountersButStoresEarlierPointsAndTheFailingX)
{
    TestApp t;
    ASSERT_NO_FATAL_FAILURE(scanFivePoints(t));
    t.setTable(t.controls.Memo1, "7 70\r\n8 x\r\n9 90\r\n");
    // The result is discarded: t.run records the ConversionError as an error and a hint among the
    // seen messages.
    t.run([](App& app) { static_cast<void>(ScanTable(app)); });
    EXPECT_EQ(t.takeSeen(),
              (std::vector<std::string>{"error: 'x' is not a valid floating point value",
                                        "hint: Reading stopped at line 2 of the right table: \"8 x\"."}));
    // The counters keep the earlier 5 because the reading did not finish.
    EXPECT_EQ(t.state.PointCount, 5);
    EXPECT_EQ(t.state.TableCount, 5);
    EXPECT_EQ(t.controls.StaticText5.text, "6");
    EXPECT_EQ(t.state.SpectrumX[0], 7);
    EXPECT_EQ(t.state.SpectrumY[0], 70);
    EXPECT_EQ(t.state.SpectrumX[1], 8) << "the X of the failing line is stored";
    EXPECT_EQ(t.state.SpectrumY[1], 20) << "its Y is not";
    EXPECT_EQ(t.state.SpectrumX[2], 3) << "nothing after the failing line";
}

TEST(ScanTable, CountLineAboveTheLinesFailsAtTheFirstMissingLine)
{
    TestApp t;
    ASSERT_NO_FATAL_FAILURE(scanFivePoints(t));
    // Count 5 asks for 4 data lines but only 2 follow, so the reading fails at the third, after
    // storing X 7 and 8.
    t.setTable(t.controls.Memo1, "5\r\n7 70\r\n8 80\r\n");
    EXPECT_THROW(static_cast<void>(ScanTable(*t.app)), ConversionError);
    EXPECT_EQ(t.state.PointCount, 5);
    EXPECT_EQ(t.controls.StaticText5.text, "6");
    EXPECT_EQ(t.state.SpectrumX[0], 7);
    EXPECT_EQ(t.state.SpectrumX[1], 8);
    EXPECT_EQ(t.state.SpectrumX[2], 3) << "the missing line stored nothing";
}

TEST(ScanTable, FirstLineThatIsNoIntegerIsRefusedBeforeAnyPoint)
{
    // Each of these first lines is taken as a count line, even "10\t15" with the tabs box ticked,
    // and is refused as an integer before any point is stored.
    for (const bool tabs : {false, true}) {
        for (const std::string first : {"10\t15", "word", "3x"}) {
            TestApp t;
            ASSERT_NO_FATAL_FAILURE(scanFivePoints(t));
            t.controls.CheckBox4.checked = tabs;
            t.setTable(t.controls.Memo1, first + "\r\n7 70\r\n");
            EXPECT_THROW(static_cast<void>(ScanTable(*t.app)), ConversionError) << first;
            EXPECT_EQ(t.state.SpectrumX[0], 1) << first << ": nothing stored";
            EXPECT_EQ(t.state.PointCount, 5);
            EXPECT_EQ(t.controls.StaticText5.text, "6");
        }
    }
}

TEST(ScanTable, EmptyTableGivesNoPointAndLeavesTheSeparator)
{
    TestApp t; // separator '.'
    t.controls.Memo1.lines.clear();
    // An empty table is not an error: it gives zero points and StaticText5 "1".
    ASSERT_TRUE(ScanTable(*t.app));
    EXPECT_EQ(t.state.PointCount, 0);
    EXPECT_EQ(t.state.TableCount, 0);
    EXPECT_EQ(t.controls.StaticText5.text, "1");
    EXPECT_EQ(t.app->DecimalSeparator, '.');

    t.setTable(t.controls.Memo1, "0\r\n");
    ASSERT_TRUE(ScanTable(*t.app));
    EXPECT_EQ(t.app->DecimalSeparator, '.') << "a count line alone converts no number text";
}

TEST(ScanTable, PlotThisDataReadsOnlyTheLeftTable)
{
    TestApp t;
    t.setTable(t.controls.Memo1, "2\r\n1 1\r\n2 2\r\n3 3\r\n");
    t.setTable(t.controls.Memo2, "40 4.5\r\n41 4.25\r\n42 4\r\n");
    t.controls.CheckBox11.checked = true;
    ASSERT_TRUE(ScanTable(*t.app));
    EXPECT_EQ(t.state.PointCount, 3) << "the left table's first line is data, its line count rules";
    EXPECT_EQ(t.controls.StaticText5.text, "4");
    EXPECT_EQ(t.state.SpectrumX[0], 40);
    EXPECT_EQ(t.state.SpectrumY[2], 4);

    t.controls.CheckBox11.checked = false;
    ASSERT_TRUE(ScanTable(*t.app));
    EXPECT_EQ(t.state.PointCount, 1);
    EXPECT_EQ(t.state.SpectrumX[0], 1);
}

// Builds count two-field lines "i 0.5", with X running from 0 to count-1.
std::string numberedLines(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::to_string(i) + " 0.5\r\n";
    return text;
}

TEST(ScanTable, ThirtyThousandLinesAreRead)
{
    TestApp t;
    // Exactly MaxPoints lines are read whole; StaticText5 "30001" shows that MaxPoints is 30000.
    t.setTable(t.controls.Memo1, numberedLines(MaxPoints));
    ASSERT_TRUE(ScanTable(*t.app));
    EXPECT_EQ(t.state.PointCount, MaxPoints);
    EXPECT_EQ(t.state.SpectrumX[MaxPoints - 1], MaxPoints - 1);
    EXPECT_EQ(t.controls.StaticText5.text, "30001");
    EXPECT_TRUE(t.takeSeen().empty());
}

TEST(ScanTable, TooLongTableStoresNothingAndKeepsTheWindowOpen)
{
    struct Case {
        const char* what;
        std::string text;
    };
    // One line too many and a count line above the limit are both refused before any point is
    // stored.
    const Case cases[] = {
        {"30001 lines", numberedLines(MaxPoints + 1)},
        {"count line 30001", "30001\r\n1 1\r\n2 2\r\n"},
    };
    for (const Case& c : cases) {
        TestApp t;
        ASSERT_NO_FATAL_FAILURE(scanFivePoints(t));
        t.setTable(t.controls.Memo1, c.text);
        bool completed = true;
        // Run through runCommand so that any message is recorded; completed keeps ScanTable's
        // result, which must be false.
        runCommand(*t.app, [&completed](App& app) { completed = ScanTable(app); });
        EXPECT_FALSE(completed) << c.what;
        EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"message: Too long file"}) << c.what;
        // A too-long table shows a message only; the window stays open.
        EXPECT_FALSE(t.ui.closeRequested()) << c.what;
        EXPECT_EQ(t.state.PointCount, 5) << c.what;
        EXPECT_EQ(t.state.TableCount, 5) << c.what;
        EXPECT_EQ(t.controls.StaticText5.text, "6") << c.what;
        EXPECT_EQ(t.state.SpectrumX[0], 1) << c.what << ": no point stored";
    }
}

TEST(ScanTable, CountLineOfThirtyThousandReadsTheLinesThatFit)
{
    TestApp t;
    // The table has 30001 lines, yet it is read: the count line does not count against the limit,
    // and its 30000 reads 29999 data lines.
    t.setTable(t.controls.Memo1, "30000\r\n" + numberedLines(MaxPoints));
    ASSERT_TRUE(ScanTable(*t.app));
    EXPECT_EQ(t.state.PointCount, MaxPoints - 1);
}

TEST(ScanTable, TableWrittenByTheProgramReadsBackWhole)
{
    TestApp t;
    // Runs of blanks between the columns, as in the tables the program writes; Memo2 is read
    // because CheckBox11 is ticked.
    t.setTable(t.controls.Memo2, "4861.3    0.98\r\n4861.5    1.02\r\n");
    t.controls.CheckBox11.checked = true;
    ASSERT_TRUE(ScanTable(*t.app));
    EXPECT_EQ(t.state.PointCount, 2);
    EXPECT_EQ(t.state.SpectrumX[0], 4861.3L);
    EXPECT_EQ(t.state.SpectrumY[1], 1.02L);
}

} // namespace

namespace {

struct ScanResult {
    std::string outcome; // the last point, or the error with its hint
    std::string lineText, xText, yText, restText;
};

// Reads Memo1 and records either the last point, printed with '.', or the error text with its
// hint, together with the four work texts as the reading left them.
ScanResult scanMemo1(TestApp& t)
{
    ScanResult result;
    try {
        EXPECT_TRUE(ScanTable(*t.app));
        const int last = t.state.PointCount - 1;
        result.outcome =
            FloatToStr(t.state.SpectrumX[last], '.') + " " + FloatToStr(t.state.SpectrumY[last], '.');
    } catch (const ConversionError& error) {
        result.outcome = std::string(error.what()) + " / " + error.hint();
    }
    result.lineText = t.state.LineText.str();
    result.xText = t.state.XText.str();
    result.yText = t.state.YText.str();
    result.restText = t.state.RestText.str();
    return result;
}

// A line that is most of its table (a whole file read as one line) is read in place instead of being
// copied; the points, messages and work texts must be those of the same line read as a copy (as it is
// when other long lines come before it). The line is the third in both tables, so hints name the same.
TEST(ScanTable, ALineReadInPlaceReadsAsACopiedOne)
{
    // Each test line is about 70000 characters long: long fields, long runs of blanks, and forms
    // that are refused.
    const std::string digits(70'000, '7');
    const std::string blanks(70'000, ' ');
    const std::string lines[] = {
        "6463.5 1." + digits,
        "6463,5;1," + digits + ";",
        ",," + digits,
        "6463.5\t" + blanks + "1.25 0.02",
        "10 " + digits + " 0.02 9",
        "10 1,5 " + blanks + "\t2.5",
        digits,
        "abc " + digits,
        "10 1." + digits + "x",
    };
    // A filler line is as long as a test line's padding, so with two of them before it the third
    // line is not most of the table and is copied.
    const std::string filler = "1" + blanks + "1\r\n";
    const Mode modes[] = {Mode::None, Mode::TwoColumns, Mode::SecondOfThree, Mode::ThirdOfThree};
    for (const std::string& line : lines) {
        for (const Boxes boxes : {noBox, bothBoxes}) {
            for (const Mode mode : modes) {
                SCOPED_TRACE("line \"" + line.substr(0, 20) + "...\", tabs " + std::to_string(boxes.tabs) +
                             ", separators " + std::to_string(boxes.separators) + ", " + modeName(mode));
                TestApp t;
                selectMode(t.controls, mode);
                t.controls.CheckBox4.checked = boxes.tabs;
                t.controls.CheckBox5.checked = boxes.separators;
                t.setTable(t.controls.Memo1, filler + filler + line + "\r\n");
                const ScanResult copied = scanMemo1(t);
                // Short lines before it make the same third line most of the table, so this
                // reading takes it in place.
                t.setTable(t.controls.Memo1, "1 1\r\n1 1\r\n" + line + "\r\n");
                const ScanResult inPlace = scanMemo1(t);
                // The table, this look at it, and the work texts reading it (not the remembered reading).
                t.app->part<TableScanMemory>() = TableScanMemory{};
                EXPECT_GT(t.controls.Memo1.lines.sharedBytes().use_count(), 2) << "read in place";
                EXPECT_EQ(inPlace.outcome, copied.outcome);
                EXPECT_TRUE(inPlace.lineText == copied.lineText) << "LineText";
                EXPECT_TRUE(inPlace.xText == copied.xText) << "XText";
                EXPECT_TRUE(inPlace.yText == copied.yText) << "YText";
                EXPECT_TRUE(inPlace.restText == copied.restText) << "RestText";
            }
        }
    }
}

} // namespace

namespace {

// What a reading leaves behind, for comparing two readings.
struct ReadingOutcome {
    // Whole point arrays, counters, work texts, StaticText5 and DecimalSeparator: everything the
    // tests check that a reading may write.
    std::vector<Extended> x, y;
    int tableCount = 0, pointCount = 0;
    std::string lineText, xText, yText, restText, shownCount;
    char separator = 0;
    bool operator==(const ReadingOutcome&) const = default;
};

// Copies all of SpectrumX and SpectrumY, so entries past PointCount are compared too.
ReadingOutcome outcomeOf(const TestApp& t)
{
    const AppState& s = t.state;
    return {{s.SpectrumX.begin(), s.SpectrumX.end()},
            {s.SpectrumY.begin(), s.SpectrumY.end()},
            s.TableCount,
            s.PointCount,
            s.LineText.str(),
            s.XText.str(),
            s.YText.str(),
            s.RestText.str(),
            t.controls.StaticText5.text,
            t.app->DecimalSeparator};
}

// Everything a reading may or may not set, changed as other commands might have changed it.
void disturb(TestApp& t)
{
    // Sets values that differ from what a reading gives (X -1, Y -2, counts 7, short texts,
    // separator '.'), so any field a reading fails to set, or sets differently when restored,
    // shows in the comparison.
    AppState& s = t.state;
    s.SpectrumX.fill(-1);
    s.SpectrumY.fill(-2);
    s.TableCount = 7;
    s.PointCount = 7;
    s.LineText = std::string_view("line");
    s.XText = std::string_view("x");
    s.YText = std::string_view("y");
    s.RestText = std::string_view("rest");
    t.controls.StaticText5.text = "shown";
    t.app->DecimalSeparator = '.';
}

// Reading an equal table again with the same settings restores the remembered reading; whatever
// happened in between, the outcome is that of reading every line once more.
TEST(ScanTable, ReadingAgainGivesWhatReadingEveryLineGives)
{
    const std::string longField(70'000, '7');
    // Plain points, a count line with decimal commas, tabs and semicolons that need the boxes, and
    // a 70000-digit Y that is read in place.
    const std::string tables[] = {
        "4000.5 1.25\r\n4001.5 0.75\r\n4002.5 1e-3\r\n",
        "3\r\n10,5 2,5\r\n11,5 3,5\r\n",
        "1\t2;3\r\n4\t5;6\r\n7,5 8,5 9,5\r\n",
        "1 1\r\n6463.5 1." + longField + "\r\n",
    };
    const Mode modes[] = {Mode::None, Mode::TwoColumns, Mode::SecondOfThree, Mode::ThirdOfThree};
    for (const std::string& table : tables) {
        for (const Boxes boxes : {noBox, bothBoxes}) {
            for (const Mode mode : modes) {
                SCOPED_TRACE("table \"" + table.substr(0, 16) + "...\", boxes " + std::to_string(boxes.tabs) +
                             ", " + modeName(mode));
                TestApp t;
                selectMode(t.controls, mode);
                t.controls.CheckBox4.checked = boxes.tabs;
                t.controls.CheckBox5.checked = boxes.separators;
                t.setTable(t.controls.Memo1, table);
                bool read = false;
                try {
                    read = ScanTable(*t.app);
                } catch (const ConversionError&) {
                    // A table this column mode cannot read is not remembered: it is refused again.
                    EXPECT_FALSE(restoreRememberedScan(*t.app, t.controls.Memo1.lines, scanSettings(*t.app)));
                    EXPECT_THROW((void)ScanTable(*t.app), ConversionError);
                    continue;
                }
                // A table read without error must also be remembered, and the remembered reading
                // must apply to the same table and settings.
                ASSERT_TRUE(read);
                ASSERT_TRUE(restoreRememberedScan(*t.app, t.controls.Memo1.lines, scanSettings(*t.app)))
                    << "remembered";

                // The memory still holds the first reading, so this reading is restored rather
                // than read line by line.
                disturb(t);
                ASSERT_TRUE(ScanTable(*t.app));
                const ReadingOutcome restored = outcomeOf(t);

                disturb(t);
                // The memory is emptied, so this reading reads every line; both readings must
                // leave equal outcomes.
                t.app->part<TableScanMemory>() = TableScanMemory{};
                ASSERT_TRUE(ScanTable(*t.app));
                EXPECT_TRUE(restored == outcomeOf(t));
            }
        }
    }
}

TEST(ScanTable, AChangedTableOrSettingIsReadAnew)
{
    TestApp t;
    t.setTable(t.controls.Memo1, "1 10 100\r\n2 20 200\r\n");
    selectMode(t.controls, Mode::ThirdOfThree);
    ASSERT_TRUE(ScanTable(*t.app));
    EXPECT_EQ(t.state.SpectrumY[1], 20);

    // Switching to RadioButton5 changes the settings, so the remembered reading no longer applies
    // and Y becomes the third field, 200.
    selectMode(t.controls, Mode::SecondOfThree);
    EXPECT_FALSE(restoreRememberedScan(*t.app, t.controls.Memo1.lines, scanSettings(*t.app)))
        << "another column";
    ASSERT_TRUE(ScanTable(*t.app));
    EXPECT_EQ(t.state.SpectrumY[1], 200);

    // Editing a single line is enough to make the table differ from the remembered one.
    t.controls.Memo1.lines.setLine(1, "2 30 300");
    EXPECT_FALSE(restoreRememberedScan(*t.app, t.controls.Memo1.lines, scanSettings(*t.app)))
        << "an edited line";
    ASSERT_TRUE(ScanTable(*t.app));
    EXPECT_EQ(t.state.SpectrumY[1], 300);

    // An equal table made anew is the same table.
    t.setTable(t.controls.Memo2, "1 10 100\r\n2 30 300\r\n");
    t.controls.CheckBox11.checked = true;
    // An equal text in the left table is restored, so the memory goes by content and not by which
    // memo held it.
    EXPECT_TRUE(restoreRememberedScan(*t.app, t.controls.Memo2.lines, scanSettings(*t.app)));

    // A table that cannot be read is refused each time.
    t.setTable(t.controls.Memo1, "1 1\r\nx 2\r\n");
    t.controls.CheckBox11.checked = false;
    // The second attempt must throw as well, since a refused reading left nothing to restore.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THROW((void)ScanTable(*t.app), ConversionError) << attempt;
}

} // namespace

namespace {

// The reading itself, without a window: what it gives for a table and its settings.
struct ScanCase {
    const char* what;
    std::string text;
    TableScanSettings settings;
    std::vector<Extended> x, y;
    // The work texts as the reading leaves them; "-" for a text it never sets.
    std::string lineText, xText, yText, restText;
    // DecimalSeparator after the reading, which starts from '.'.
    char separator;
    // True when the reading stopped for the MaxPoints limit without storing a point.
    bool tooLong;
    int refusedLine; // -1: read to the end
    std::string refusal;
};

// "-" marks a work text the reading left unset.
std::string textOrDash(const std::optional<WorkText>& text)
{
    return text ? text->str() : "-";
}

TEST(ScanTableCore, GivesPointsWorkTextsSeparatorAndWhereItStopped)
{
    const TableScanSettings none{};
    const TableScanSettings twoColumns{.twoColumns = true};
    const TableScanSettings second{.secondOfThree = true};
    const TableScanSettings third{.thirdOfThree = true};
    // Both boxes ticked, with two columns, so tabs and semicolons split fields like blanks.
    const TableScanSettings blanks{.separatorsToBlanks = true, .tabsToBlanks = true, .twoColumns = true};
    const ScanCase cases[] = {
        {"two columns",
         "10 1.5\r\n11 1.6\r\n",
         twoColumns,
         {10, 11},
         {1.5L, 1.6L},
         "11 1.6",
         "11",
         "1,6",
         "-",
         ',',
         false,
         -1,
         ""},
        {"no column mode keeps the rest",
         "10 1.5\r\n11 1.6\r\n",
         none,
         {10, 11},
         {1.5L, 1.6L},
         "11 1.6",
         "11",
         "1,6",
         "1.6",
         ',',
         false,
         -1,
         ""},
        {"second of three",
         "1 10 100\r\n",
         second,
         {1},
         {10},
         "1 10 100",
         "1",
         "10",
         "10 100",
         ',',
         false,
         -1,
         ""},
        {"third of three",
         "1 10 100\r\n",
         third,
         {1},
         {100},
         "1 10 100",
         "1",
         "100",
         "10 100",
         ',',
         false,
         -1,
         ""},
        {"tabs and separators become blanks",
         "1 1\r\n4000\t2;\r\n",
         blanks,
         {1, 4000},
         {1, 2},
         "4000 2",
         "4000",
         "2",
         "-",
         ',',
         false,
         -1,
         ""},
        {"count line",
         "3\r\n10 1\r\n11 2\r\n12 3\r\n",
         none,
         {10, 11},
         {1, 2},
         "11 2",
         "11",
         "2",
         "2",
         ',',
         false,
         -1,
         ""},
        {"three fields without a column mode",
         "1 2\r\n3 4 5\r\n",
         none,
         {1, 3},
         {2},
         "3 4 5",
         "3",
         "",
         "4 5",
         ',',
         false,
         1,
         "'' is not a valid floating point value"},
        {"a refused Y keeps its X",
         "7 70\r\n8 x\r\n9 90\r\n",
         twoColumns,
         {7, 8},
         {70},
         "8 x",
         "8",
         "x",
         "-",
         ',',
         false,
         1,
         "'x' is not a valid floating point value"},
        {"count line beyond the table",
         "3\r\n1 1\r\n",
         twoColumns,
         {1},
         {1},
         "",
         "",
         "",
         "-",
         ',',
         false,
         2,
         "'' is not a valid floating point value"},
        {"count line that is no integer",
         "3x\r\n1 1\r\n",
         none,
         {},
         {},
         "3x",
         "-",
         "-",
         "-",
         '.',
         false,
         0,
         "'3x' is not a valid integer value"},
        {"too long by its count line",
         "30001\r\n1 1\r\n",
         none,
         {},
         {},
         "30001",
         "-",
         "-",
         "-",
         '.',
         true,
         -1,
         ""},
        {"count line alone", "0\r\n", none, {}, {}, "0", "-", "-", "-", '.', false, -1, ""},
        {"empty table", "", none, {}, {}, "-", "-", "-", "-", '.', false, -1, ""},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TableText table(c.text);
        // '.' goes in, so a ',' in the result shows that a number was converted.
        const TableScan scan = scanTable(table, c.settings, '.');
        EXPECT_EQ(scan.x, c.x);
        EXPECT_EQ(scan.y, c.y);
        EXPECT_EQ(textOrDash(scan.lineText), c.lineText);
        EXPECT_EQ(textOrDash(scan.xText), c.xText);
        EXPECT_EQ(textOrDash(scan.yText), c.yText);
        EXPECT_EQ(textOrDash(scan.restText), c.restText);
        EXPECT_EQ(scan.separator, c.separator);
        EXPECT_EQ(scan.tooLong, c.tooLong);
        EXPECT_EQ(scan.refusedLine, c.refusedLine);
        EXPECT_EQ(scan.refusal ? std::string(scan.refusal->what()) : "", c.refusal);
        if (scan.refusal) {
            EXPECT_EQ(scan.refusal->hint(), "") << "the hint names the window's table: the command adds it";
        }
    }
}

TEST(ScanTableCore, ATableOfMoreLinesThanPointsIsNotRead)
{
    const TableText table(numberedLines(MaxPoints + 1));
    // {} means no column mode and no boxes.
    const TableScan scan = scanTable(table, {}, '.');
    EXPECT_TRUE(scan.tooLong);
    EXPECT_TRUE(scan.x.empty());
    EXPECT_EQ(textOrDash(scan.lineText), "0 0.5") << "the first line has been looked at";
    EXPECT_EQ(textOrDash(scan.xText), "-");
}

// The command writes what the reading gives, and nothing when it is refused before a line is read.
TEST(ScanTable, WritesWhatTheReadingGives)
{
    // A table that reads, one refused at a Y, one refused at its count line, and one too long.
    const std::string tables[] = {"4000.5 1.25\r\n4001.5 0.75\r\n", "7 70\r\n8 x\r\n", "3x\r\n1 1\r\n",
                                  "30001\r\n1 1\r\n"};
    for (const std::string& tableText : tables) {
        SCOPED_TRACE(tableText);
        TestApp t;
        disturb(t);
        const ReadingOutcome before = outcomeOf(t);
        t.setTable(t.controls.Memo1, tableText);
        const TableText table(tableText);
        // The reading alone, given the window's settings, predicts what the command must write.
        const TableScan scan = scanTable(table, scanSettings(*t.app), '.');
        runCommand(*t.app, [](App& app) { static_cast<void>(ScanTable(app)); });

        ReadingOutcome expected = before;
        // Points overwrite the front of the disturbed arrays, including the X of a refused line;
        // later entries keep -1 and -2.
        std::copy(scan.x.begin(), scan.x.end(), expected.x.begin());
        std::copy(scan.y.begin(), scan.y.end(), expected.y.begin());
        for (const auto& [field, text] : {std::pair{&expected.lineText, &scan.lineText},
                                          {&expected.xText, &scan.xText},
                                          {&expected.yText, &scan.yText},
                                          {&expected.restText, &scan.restText}}) {
            // Only work texts the reading set are written; an unset one keeps the disturbed value.
            if (*text)
                *field = (*text)->str();
        }
        expected.separator = scan.separator;
        // Counters and StaticText5 change only when the reading finished: two points give "3".
        if (!scan.refusal && !scan.tooLong) {
            expected.tableCount = expected.pointCount = scan.points();
            expected.shownCount = std::to_string(scan.points() + 1);
        }
        EXPECT_TRUE(outcomeOf(t) == expected);
    }
}

} // namespace
