/*
 * Runs scripts through runScriptLines against a furnished test application whose interface is a
 * ScriptedUi, then checks the controls, the lines the interface reports through takeSeen, the
 * fault text and the returned status. Each test passes its script as text through an istringstream
 * and collects faults from an ostringstream; ScriptRan and ScriptFaulty are the two statuses
 * checked. An answer to a dialog must be queued by an answer line before the step that asks for
 * it, and a fault stops the run at the line that caused it. Tests share one application through
 * the fixture, while the fault table builds a fresh one for each case.
 */
#include "app/rooms.h"
#include "script/script_runner.h"

#include "recording/scripted_ui.h"
#include "support/test_app.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;
using ScriptTestApp = FurnishedTestApp<ScriptedUi, furnishApp>;

// Runs script text against a fresh application on a drive of its own.
struct RunnerFixture : ::testing::Test {
    // Owns the application, its controls, its drive and the scripted interface. The session below
    // is built from it, so it must be declared first: members are initialised in declaration
    // order.
    ScriptTestApp t;
    // Built from the application and interface of t, which already exist because t is declared
    // above.
    ScriptSession session{.app = *t.app, .ui = t.ui};
    // Fault text of the latest run call, empty when the script ran cleanly. Tests print it when a
    // status check fails.
    std::string faults;

    // Returns the status of runScriptLines and overwrites faults, so a test that runs twice sees
    // only the second run's fault text.
    int run(const std::string& script)
    {
        std::istringstream in(script);
        std::ostringstream faultText;
        const int status = runScriptLines(session, in, faultText);
        faults = faultText.str();
        return status;
    }
};

// Covers every control-setting verb. Comment and blank lines are skipped. The value after the
// control name and one separating blank is kept verbatim, inner and trailing blanks included, but
// without the CR of a CRLF ending. A line step replaces a table line by its index.
TEST_F(RunnerFixture, SetsEditTextsCheckBoxesRadioButtonsAndTableLines)
{
    // The file mixes CRLF and LF endings, and both load as plain lines, so Memo1 first holds "1 2"
    // and "3 4".
    writeFileBytes(t.drive.root() / "table.txt", "1 2\r\n3 4\n");
    const std::string script = "# a comment\n"
                               "\n"
                               "text Edit8 Two  blanks \r\n"
                               "text Edit10 \n"
                               "check CheckBox3\n"
                               "check CheckBox11\n"
                               "uncheck CheckBox11\n"
                               "select RadioButton4\n"
                               "select RadioButton1\n"
                               "table Memo1 " +
                               (t.drive.root() / "table.txt").string() +
                               "\n"
                               "line Memo1 1 30 40\n"
                               "line Memo1 2 50 60\n"
                               "line Memo2 0 replaced\n";
    // Asserted so that a faulty script stops the test before the control checks, with the fault
    // text printed.
    ASSERT_EQ(run(script), ScriptRan) << faults;
    EXPECT_EQ(t.controls.Edit8.text, "Two  blanks ");
    EXPECT_EQ(t.controls.Edit10.text, "");
    EXPECT_TRUE(t.controls.CheckBox3.checked);
    EXPECT_FALSE(t.controls.CheckBox11.checked);
    // RadioButton1 was selected after RadioButton4, so it is the one left ticked.
    EXPECT_TRUE(t.controls.RadioButton1.checked);
    EXPECT_FALSE(t.controls.RadioButton4.checked) << "the five radio buttons are one group";
    EXPECT_EQ(t.controls.Memo1.lines.lines(), (std::vector<std::string>{"1 2", "30 40", "50 60"}));
    EXPECT_EQ(t.controls.Memo2.lines.lines(), (std::vector<std::string>{"replaced"}));
    // None of these verbs shows anything to the user, so nothing is seen.
    EXPECT_TRUE(t.takeSeen().empty());
    EXPECT_EQ(faults, "");
}

// The clipboard button, menu items and shortcuts run without fault but change nothing: no line is
// seen, and Memo1 keeps its single initial line "Memo1".
TEST_F(RunnerFixture, ClipboardActionsDoNothingWithoutAWindow)
{
    ASSERT_EQ(run("click ToolButton4\nclick CopyItem\nclick PasteItem\nkey Ctrl+X\nkey Ctrl+V\n"), ScriptRan);
    EXPECT_TRUE(t.takeSeen().empty());
    EXPECT_EQ(t.controls.Memo1.lines.lines(), (std::vector<std::string>{"Memo1"}));
}

TEST_F(RunnerFixture, FaultsOfTheScriptGiveTheirLineNumber)
{
    struct Case {
        std::string script;
        std::string fault;
    } cases[] = {
        {"frobnicate\n", "script line 1: unknown verb \"frobnicate\""},
        {"# first\n\nclick Button99\n", "script line 3: unknown control \"Button99\""},
        {"click Edit2\n", "script line 1: Edit2 cannot be clicked"},
        {"click ToolButton3\n", "script line 1: ToolButton3 cannot be clicked"},
        {"click Button10\n", "script line 1: Button10 is hidden"},
        {"key Ctrl+Q\n", "script line 1: unknown shortcut \"Ctrl+Q\""},
        {"check Edit2\n", "script line 1: Edit2 is not a check box"},
        {"uncheck RadioButton1\n", "script line 1: RadioButton1 is not a check box"},
        {"select CheckBox1\n", "script line 1: CheckBox1 is not a radio button"},
        {"text Button1 x\n", "script line 1: Button1 is not an edit box"},
        {"text Memo1 x\n", "script line 1: Memo1 is not an edit box"},
        {"text Nothing x\n", "script line 1: unknown control \"Nothing\""},
        {"line Edit2 0 x\n", "script line 1: Edit2 is not a table"},
        {"line Memo1 2 x\n", "script line 1: line 2 is past the end of Memo1 (1 lines)"},
        {"table Memo2 /nonexistent/folder/t.txt\n", "script line 1: "},
        {"mouseup Button1 1 2\n", "script line 1: a mouse release picks points only over Image1 or Label9"},
        {"mouseup Image1 1 2.5\n", "script line 1: coordinate \"2.5\" is not an integer"},
        {"text Edit2 1\nanswer yes\nanswer no\n", "script line 2: the answer was never asked for"},
    };
    for (const Case& c : cases) {
        // A fresh application for each case, so edits or queued answers from one case cannot carry
        // into the next.
        ScriptTestApp fresh;
        ScriptSession own{.app = *fresh.app, .ui = fresh.ui};
        std::istringstream in(c.script);
        std::ostringstream faultText;
        // The script is printed on failure to tell the cases apart.
        EXPECT_EQ(runScriptLines(own, in, faultText), ScriptFaulty) << c.script;
        EXPECT_THAT(faultText.str(), HasSubstr(c.fault)) << c.script;
    }
}

TEST_F(RunnerFixture, ADialogWithoutAnAnswerIsAFault)
{
    EXPECT_EQ(run("text Edit2 1\nclick ToolButton1\ntext Edit2 2\n"), ScriptFaulty);
    EXPECT_THAT(faults, HasSubstr("script line 2: no answer queued"));
    EXPECT_EQ(t.controls.Edit2.text, "1") << "the script stops at the fault";
}

TEST_F(RunnerFixture, AnAnswerOfTheWrongKindIsAFault)
{
    EXPECT_EQ(run("answer save /tmp/x.txt\nclick FileOpenItem\n"), ScriptFaulty);
    EXPECT_THAT(faults, HasSubstr("script line 2: "));
}

// The queued open answer is taken by ToolButton1's dialog. The seen line gives the dialog's title
// and filter in brackets and the chosen path, whose blank is kept whole. Memo1 then holds the
// file's lines.
TEST_F(RunnerFixture, OpenDialogAnsweredLoadsTheRightTable)
{
    const auto file = t.drive.root() / "spectrum one.txt";
    writeFileBytes(file, "6500 1.5\n6501 1.75\n");
    ASSERT_EQ(run("answer open " + file.string() + "\nclick ToolButton1\n"), ScriptRan) << faults;
    EXPECT_EQ(t.takeSeen(),
              (std::vector<std::string>{"open-dialog: [TABLE TEXT] [*.txt] -> " + file.string()}));
    EXPECT_EQ(t.controls.Memo1.lines.lines(), (std::vector<std::string>{"6500 1.5", "6501 1.75"}));
    // drive.native turns the application's own path into the file on the test drive. The copy
    // there has CRLF endings, although the source file used LF.
    EXPECT_EQ(readFileBytes(t.drive.native("C://VELK//KOLDAR//F0.txt")), "6500 1.5\r\n6501 1.75\r\n");
}

TEST_F(RunnerFixture, CloseStopsTheScript)
{
    // The lines after the close are not even read: a faulty one does no harm.
    EXPECT_EQ(run("text Edit2 before\nclick FileExitItem\ntext Edit2 after\nnonsense\n"), ScriptRan)
        << faults;
    // The close is the only line seen, and Edit2 keeps "before" from the line ahead of it.
    EXPECT_EQ(t.takeSeen(), (std::vector<std::string>{"close"}));
    EXPECT_EQ(t.controls.Edit2.text, "before");
}

// The window was asked to close before the script started, so no line runs at all, not even to
// fault on the unknown verb, and the status is still ScriptRan.
TEST_F(RunnerFixture, NoLineRunsAfterStartUpAskedToClose)
{
    t.ui.closeMainWindow();
    t.takeSeen();
    EXPECT_EQ(run("not a verb\ntext Edit2 x\n"), ScriptRan) << faults;
    EXPECT_EQ(t.controls.Edit2.text, "");
}

// Errors the application shows the user are ordinary output: the status stays ScriptRan, and the
// error and its hint arrive as two seen lines, in that order.
TEST_F(RunnerFixture, ProgramErrorsAreOutputLinesNotFaults)
{
    // "OK" of the X start value with a text no conversion accepts.
    ASSERT_EQ(run("text Edit2 abc\nclick Button3\n"), ScriptRan) << faults;
    const auto seen = t.takeSeen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_THAT(seen[0], ::testing::StartsWith("error: "));
    EXPECT_EQ(seen[1], "hint: You typed \"abc\" in \"X start value\" of AXIS X.")
        << "the hint follows its error";
}

// A release with the default left button, the right button or the middle button each picks a point
// over Image1 or Label9. Three releases give a PickCount of 3, and Label13's text follows that
// count.
TEST_F(RunnerFixture, MouseUpPicksAPointWithAnyButton)
{
    ASSERT_EQ(run("mouseup Image1 50 480\nmouseup Label9 3 4 right\nmouseup Image1 60 470 middle\n"),
              ScriptRan)
        << faults;
    EXPECT_EQ(t.state.PickCount, 3);
    EXPECT_EQ(t.controls.Label13.text, "k fit=3");
}

// The first picture writes a file that starts with the "BM" signature of a Windows bitmap. The
// second, into a missing folder, is not a script fault but a single error line seen.
TEST_F(RunnerFixture, PictureSavesTheRasterOrReportsTheError)
{
    const auto file = t.drive.root() / "plot.bmp";
    ASSERT_EQ(run("picture " + file.string() + "\npicture /nonexistent/folder/plot.bmp\n"), ScriptRan)
        << faults;
    EXPECT_NE(readFileBytes(file), "<missing>");
    EXPECT_EQ(readFileBytes(file).substr(0, 2), "BM");
    const auto seen = t.takeSeen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_THAT(seen[0], ::testing::StartsWith("error: "));
}

// Unlike picture, a dump that cannot be written is a script fault. The snapshot is JSON in which a
// control's text sits under the control's name.
TEST_F(RunnerFixture, DumpWritesTheSnapshotOrFaults)
{
    const auto file = t.drive.root() / "state.json";
    ASSERT_EQ(run("text Edit8 dumped\ndump " + file.string() + "\n"), ScriptRan) << faults;
    EXPECT_THAT(readFileBytes(file), HasSubstr("\"Edit8\": {\"text\": \"dumped\""));
    // A second run on the same fixture. faults now holds only this run's text, so its line number
    // restarts at 1.
    EXPECT_EQ(run("dump /nonexistent/folder/state.json\n"), ScriptFaulty);
    EXPECT_THAT(faults, HasSubstr("script line 1: "));
}

} // namespace
