// Script steps in data units (pick, mark, view and their rest forms): what they do, where they refuse
// to act, the continuum a mark takes, and how the recorder writes plot gestures as them.
#include "recording/recording_commands.h"
#include "recording/script_parser.h"
#include "recording/script_recording.h"
#include "script/headless_session.h"
#include "script/script_placeholders.h"
#include "support/fits_fixture.h"
#include "support/temp_drive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The spectrum is read once, when the program starts, from the source tree that
// SPECDESK_SOURCE_DIR names. Every test and every DataStepRun starts from these same bytes.
const std::string Spectrum =
    readFileBytes(std::string(SPECDESK_SOURCE_DIR) + "/examples/halpha_two_column.txt");

/** The example spectrum's points, read here independently of the program. */
std::vector<std::pair<double, double>> spectrumPoints()
{
    std::vector<std::pair<double, double>> points;
    std::istringstream lines(Spectrum);
    // Reads whitespace-separated X Y pairs and stops at the first pair that fails to parse. Any
    // text that is not a number ends the list at that point.
    for (double x = 0, y = 0; lines >> x >> y;)
        points.emplace_back(x, y);
    return points;
}

/** A headless program on a drive of its own, started on a copy of the spectrum. */
struct DataStepRun {
    // Members are initialised in the order they are declared. The drive must come before table and
    // session, because both use its root and its mapping.
    TempDrive drive;
    std::filesystem::path table = drive.root() / "spec.txt";
    std::vector<std::string> seen;
    // Every line the program emits is appended to seen. Seen is never cleared, so lines from
    // several run calls pile up in order.
    HeadlessSession session{[this](const std::string& line) { seen.push_back(line); }, drive.mapping(), '.'};
    std::string faults;

    DataStepRun()
    {
        // Writes a private copy of the spectrum and starts the session on it. A failed start only
        // records a non-fatal expectation, and the start's fault text is thrown away.
        writeFileBytes(table, Spectrum);
        std::ostringstream startFaults;
        EXPECT_EQ(session.start({table.string()}, startFaults), ScriptRan);
    }

    // With no placeholders, the script goes through the session's own run. With placeholders, it
    // goes through runScriptLines on a ScriptSession that shares the same app and ui. Faults hold
    // only the latest run's text, while seen keeps growing.
    int run(const std::string& script, const Placeholders& parameters = {})
    {
        std::istringstream in(script);
        std::ostringstream faultText;
        // Built on every call, but used only when placeholders are given.
        ScriptSession run{session.app(), session.ui(), {}, nullptr, table.string(), {}, {}, {{}, parameters}};
        // The session's own run records what the script does.
        const int status =
            parameters.empty() ? session.run(in, faultText) : runScriptLines(run, in, faultText);
        faults = faultText.str();
        return status;
    }

    std::vector<std::string> linesStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const std::string& line : seen)
            if (line.rfind(prefix, 0) == 0)
                found.push_back(line);
        return found;
    }
};

// Each case gets a fresh run. With z = 0.1, "rest mark 6000 6100" becomes 6600 and 6710 before the
// range check. So the fault names 6710, the first end past 6662.5.
TEST(DataSteps, StepsTheSpectrumDoesNotCoverFailWithTheReason)
{
    const Placeholders redshift{{"z", "0.1"}};
    const struct {
        const char* script;
        const char* fault;
    } cases[] = {
        {"pick 2357 1\n", "script line 1: X = 2357 lies outside the spectrum (6463 to 6662.5)"},
        {"mark 6500 6700\n", "script line 1: X = 6700 lies outside the spectrum"},
        {"key E\nmark 6400 6600\n", "script line 2: X = 6400 lies outside the spectrum"},
        {"view 100 200\n", "script line 1: X 100 to 200 lies outside the spectrum"},
        {"rest mark 6000 6100\n", "script line 1: X = 6710 lies outside the spectrum"},
    };
    for (const auto& c : cases) {
        DataStepRun run;
        // Counted after the start, so only picks made by the script would change it.
        const int picksBefore = run.session.app().state.PickCount;
        // Because z is always passed, every case runs through runScriptLines rather than
        // session.run.
        EXPECT_EQ(run.run(c.script, redshift), ScriptFaulty) << c.script;
        EXPECT_THAT(run.faults, HasSubstr(c.fault)) << c.script;
        EXPECT_EQ(run.session.app().state.PickCount, picksBefore) << "nothing picked: " << c.script;
        EXPECT_TRUE(run.linesStartingWith("measure: ").empty()) << c.script;
    }
}

TEST(DataSteps, PickAddsTheValuesAsTheyAreAndRestMultipliesXByOnePlusZ)
{
    DataStepRun run;
    // With z = 0.08, the rest pick at 6000 lands at 6000 × 1.08 = 6480, inside the spectrum.
    ASSERT_EQ(run.run("pick 6480.25 1.5\nrest pick 6000 2.5\n", {{"z", "0.08"}}), ScriptRan) << run.faults;
    const AppState& s = run.session.app().state;
    ASSERT_EQ(s.PickCount, 2);
    // Exact equality holds here because 6480.25 and 1.5 are exact in binary floating point.
    EXPECT_EQ(static_cast<double>(s.PickX[0]), 6480.25);
    EXPECT_EQ(static_cast<double>(s.PickY[0]), 1.5);
    // The product 6000 × 1.08 may round, so this compares within a few ulps instead of exactly.
    EXPECT_DOUBLE_EQ(static_cast<double>(s.PickX[1]), 6000 * 1.08);
}

TEST(DataSteps, RestStepsNeedARedshift)
{
    const struct {
        Placeholders parameters;
        const char* fault;
    } cases[] = {
        {{}, "a rest step needs the redshift z"},
        {{{"z", "abc"}}, "the redshift z \"abc\" is not a number above -1"},
        {{{"z", "-1"}}, "the redshift z \"-1\" is not a number above -1"},
    };
    for (const auto& c : cases) {
        DataStepRun run;
        // The first case has no placeholders, so it runs through session.run. The other two run
        // through runScriptLines, so both paths must report the missing or bad redshift.
        EXPECT_EQ(run.run("rest view 6000 6100\n", c.parameters), ScriptFaulty);
        EXPECT_THAT(run.faults, HasSubstr(c.fault));
    }
}

/** The median Y of the `count` points nearest `mark` at or below it (`below`) or at or above it. */
double medianBeside(double mark, bool below, std::size_t count)
{
    std::vector<std::pair<double, double>> side;
    for (const auto& [x, y] : spectrumPoints())
        if (below ? x <= mark : x >= mark)
            side.emplace_back(std::abs(x - mark), y);
    std::sort(side.begin(), side.end());
    // Fewer points than count on that side simply means all of them are used.
    side.resize(std::min(side.size(), count));
    std::vector<double> ys;
    for (const auto& point : side)
        ys.push_back(point.second);
    std::sort(ys.begin(), ys.end());
    const std::size_t half = ys.size() / 2;
    return ys.size() % 2 == 1 ? ys[half] : (ys[half - 1] + ys[half]) / 2;
}

TEST(DataSteps, MarkTakesTheContinuumBesideEachMarkWithoutAFit)
{
    DataStepRun run;
    // No fit has been made, so the marks must fall back to the median continuum beside each one.
    ASSERT_EQ(run.run("mark 6540 6590\n"), ScriptRan) << run.faults;
    const auto marks = run.linesStartingWith("mark: ");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_THAT(marks[0], HasSubstr("x1=6540 x2=6590 "));
    EXPECT_THAT(marks[0], HasSubstr(" continuum=median"));
    const auto value = [&](const std::string& key) {
        // Skips the key plus the two characters, the space and the '=', then reads up to the next
        // space. For the last key, find returns npos and substr runs to the end of the line.
        const std::size_t at = marks[0].find(" " + key + "=") + key.size() + 2;
        return std::stod(marks[0].substr(at, marks[0].find(' ', at) - at));
    };
    // The tolerance allows for the value being printed as text and parsed back.
    EXPECT_NEAR(value("y1"), medianBeside(6540, true, 9), 1e-6);
    EXPECT_NEAR(value("y2"), medianBeside(6590, false, 9), 1e-6);
    ASSERT_EQ(run.linesStartingWith("measure: ").size(), 1u);
    EXPECT_THAT(run.linesStartingWith("measure: ")[0], HasSubstr("x1=6540 x2=6590"));
    // After both marks the MeasureLine1 tool is switched off again.
    EXPECT_FALSE(run.session.app().controls.find("MeasureLine1")->checked) << "the marks end the tool";
}

TEST(DataSteps, MarkTakesTheContinuumFromTheFitWhileItsSpectrumIsOnDisplay)
{
    DataStepRun run;
    ASSERT_EQ(run.run("text ContFunction legendre\ntext ContOrder 1\nclick ContinuumFit1\nmark 6540 6590\n"),
              ScriptRan)
        << run.faults;
    ASSERT_EQ(run.linesStartingWith("mark: ").size(), 1u);
    EXPECT_THAT(run.linesStartingWith("mark: ")[0], HasSubstr(" continuum=fit"));
    // A legendre of order 1 is a constant: the same level at both marks.
    const std::string line = run.linesStartingWith("mark: ")[0];
    const auto value = [&](const std::string& key) {
        const std::size_t at = line.find(" " + key + "=") + key.size() + 2;
        return line.substr(at, line.find(' ', at) - at);
    };
    // The values are compared as printed text, so they must match character for character.
    EXPECT_EQ(value("y1"), value("y2"));

    // Another spectrum on display: the fit is not its continuum.
    writeFileBytes(run.table, "6463 2\n6500 2.5\n6540 2\n6560 5\n6590 2\n6662.5 2\n");
    ASSERT_EQ(run.run("answer open " + run.table.string() +
                      "\nclick ToolButton1\nclick Button1\nclick Button11\nmark 6540 6590\n"),
              ScriptRan)
        << run.faults;
    // Seen still holds the first run's mark line, so the new one is at index 1.
    ASSERT_EQ(run.linesStartingWith("mark: ").size(), 2u);
    EXPECT_THAT(run.linesStartingWith("mark: ")[1], HasSubstr(" continuum=median"));
}

TEST(DataSteps, MarkWithStatisticsOnReportsTheRegion)
{
    DataStepRun run;
    ASSERT_EQ(run.run("key M\nmark 6500 6520\n"), ScriptRan) << run.faults;
    ASSERT_EQ(run.linesStartingWith("statistics: ").size(), 1u);
    // With statistics on (key M), the mark reports n=41 points between 6500 and 6520 instead of a
    // mark line.
    EXPECT_THAT(run.linesStartingWith("statistics: ")[0], HasSubstr("x1=6500 x2=6520 n=41"));
    EXPECT_TRUE(run.linesStartingWith("mark: ").empty());
}

TEST(DataSteps, ViewShowsTheRangeAndTheSpectrumsYThere)
{
    // The reference s is read again after each run, so it sees the view the second step sets.
    DataStepRun run;
    ASSERT_EQ(run.run("view 6500 6520\n"), ScriptRan) << run.faults;
    const AppState& s = run.session.app().state;
    EXPECT_LE(static_cast<double>(s.XStart), 6500);
    EXPECT_GE(static_cast<double>(s.XStart + s.XStep * s.XSteps), 6520);
    // A span under 40 shows the plot zoomed in on the range rather than showing all of the
    // spectrum.
    EXPECT_LT(static_cast<double>(s.XStep * s.XSteps), 40) << "zoomed in, not the whole spectrum";
    ASSERT_EQ(run.run("view 6500 6520 -5 5\n"), ScriptRan) << run.faults;
    EXPECT_LE(static_cast<double>(s.YStart), -5);
    EXPECT_GE(static_cast<double>(s.YStart + s.YStep * s.YSteps), 5);
}

TEST(DataStepRecording, PlotGesturesAreWrittenInDataUnitsAndReplayOnATrimmedCopy)
{
    DataStepRun recording;
    const auto script = recording.drive.root() / "session.txt";
    // Pixel gestures are recorded. The mouseups after key E and key M set marks, and the drag with
    // ZoomBox1 checked sets a view. The recorder must write all of these as data-unit steps.
    ASSERT_EQ(recording.run("answer save " + script.string() +
                            "\nclick FileRecord1\nkey E\nmouseup Image1 250 300\nmouseup Image1 420 300\n"
                            "key M\nmouseup Image1 200 300\nmouseup Image1 300 300\n"
                            "check ZoomBox1\ndrag Image1 100 100 500 400\nclick FileRecordStop1\n"),
              ScriptRan)
        << recording.faults;
    const std::string written = readFileBytes(script);
    EXPECT_THAT(written, Not(HasSubstr("mouseup"))) << written;
    EXPECT_THAT(written, Not(HasSubstr("drag"))) << written;
    // Recorded lines end in CRLF, and each mark directly follows the key that chose its tool.
    EXPECT_THAT(written, HasSubstr("key E\r\nmark "));
    EXPECT_THAT(written, HasSubstr("key M\r\nmark "));
    EXPECT_THAT(written, HasSubstr("\r\nview "));

    // The same marks on the spectrum with its blue end cut off measure the same line.
    DataStepRun trimmed;
    std::istringstream points(Spectrum);
    std::string kept;
    // Keeps only the lines whose leading X is at least 6500. The marks stay in data units while
    // the plot's pixel scale changes.
    for (std::string line; std::getline(points, line);)
        if (std::stod(line) >= 6500)
            kept += line + "\n";
    writeFileBytes(trimmed.table, kept);
    std::ostringstream faults;
    // The constructor already started on the full spectrum. Starting again loads the trimmed table
    // written since then.
    ASSERT_EQ(trimmed.session.start({trimmed.table.string()}, faults), ScriptRan);
    ASSERT_EQ(trimmed.run(written), ScriptRan) << trimmed.faults;
    const auto whole = recording.linesStartingWith("measure: ");
    const auto cut = trimmed.linesStartingWith("measure: ");
    ASSERT_EQ(cut.size(), 1u);
    const auto range = [](const std::string& line) {
        // Cuts out the X range, for example " x1=6540 x2=6590", so the rest of the measure line
        // may differ.
        const std::size_t from = line.find(" x1=");
        return line.substr(from, line.find(" ", line.find(" x2=") + 1) - from);
    };
    EXPECT_EQ(range(cut[0]), range(whole[0]));
}

TEST(ScriptPlaceholders, ReplaceKnownNamesAndLeaveOtherBraces)
{
    // Known names are replaced wherever they appear, even twice in a row.
    const Placeholders values{{"z", "0.1"}, {"OUT", "/o"}, {"NAME", "s.txt"}};
    const struct {
        const char* line;
        const char* replaced;
    } cases[] = {
        {"rest view {z} 2", "rest view 0.1 2"},
        {"answer save {OUT}/{NAME}.norm.txt", "answer save /o/s.txt.norm.txt"},
        {"text Edit8 {ra} {z}{z}", "text Edit8 {ra} 0.10.1"},
        {"text Edit8 {{z}} {", "text Edit8 {0.1} {"},
        {"click Button1", "click Button1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withPlaceholders(c.line, values), c.replaced);
    // Here {OUT} has no value, so the line throws ScriptFault. By contrast, {ra} above passes
    // through unchanged.
    EXPECT_THROW(withPlaceholders("answer save {OUT}/x", {{"z", "1"}}), ScriptFault);
}

} // namespace
