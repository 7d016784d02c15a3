/*
 * Drives a ScriptedUi directly: answers are queued, then the dialogs, questions, forms and notices
 * the application would use are called. Each check covers both what a call returns and the one
 * line it records for takeSeen. Answers are taken in queue order, and each must fit the call that
 * takes it: an open answer for an open dialog, a form answer for a form, yes or no for a question.
 * A missing or unfitting answer throws ScriptFault and records nothing. The last test checks that
 * runCommand lets ScriptFault through rather than showing it as a program error.
 */
#include "app/rooms.h"
#include "core/command_runner.h"
#include "recording/scripted_ui.h"
#include "support/form_examples.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using ScriptTestApp = FurnishedTestApp<ScriptedUi, furnishApp>;

// Notices are recorded at once; calls that need an answer take the next queued one. A dialog's
// line shows "[title] [filter] -> result" with "cancel" for a cancelled one, and a question's line
// shows its answer in lower case.
TEST(ScriptedUi, DescribesWhatTheUserSeesOneLineEach)
{
    ScriptTestApp t;
    // Three answers, taken in order by the open dialog, the save dialog and the question below;
    // the message and the error take none.
    t.ui.queue({ScriptedAnswer::Kind::Open, "/data/a b.txt"});
    t.ui.queue({ScriptedAnswer::Kind::Cancel, ""});
    t.ui.queue({ScriptedAnswer::Kind::No, ""});
    t.ui.showMessage("STORED");
    t.ui.reportError("'x' is not a valid floating point value");
    EXPECT_EQ(t.ui.openDialog({"TABLE TEXT", "*.txt"}), "/data/a b.txt");
    EXPECT_EQ(t.ui.saveDialog({"TEXT - TXT", "*.txt"}), std::nullopt);
    EXPECT_EQ(t.ui.confirm("Is calibrated spectrum data in LEFT table"), Answer::No);
    // The second argument appears as "[show 1]" in the seen line.
    t.ui.startProgram("C://VELK//Zantrel.exe xsx", 1);
    t.ui.showHelp("C://VELK//KOLDAR//h1.hlp");
    t.ui.openBrowser("file:///x");
    t.ui.showAbout();
    t.ui.closeMainWindow();
    EXPECT_TRUE(t.ui.closeRequested());
    EXPECT_EQ(t.takeSeen(), (std::vector<std::string>{
                                "message: STORED",
                                "error: 'x' is not a valid floating point value",
                                "open-dialog: [TABLE TEXT] [*.txt] -> /data/a b.txt",
                                "save-dialog: [TEXT - TXT] [*.txt] -> cancel",
                                "confirm: Is calibrated spectrum data in LEFT table -> no",
                                "launch: C://VELK//Zantrel.exe xsx [show 1]",
                                "help: C://VELK//KOLDAR//h1.hlp",
                                "browse: file:///x",
                                "about",
                                "close",
                            }));
}

// An empty queue, a save answer given to the open dialog and an open answer given to a question
// all throw. Each unfitting answer is still taken from the queue, so after two queued and two
// throws none is pending.
TEST(ScriptedUi, MissingOrWrongAnswersAreScriptFaults)
{
    ScriptTestApp t;
    EXPECT_THROW(t.ui.confirm("?"), ScriptFault);
    t.ui.queue({ScriptedAnswer::Kind::Save, "/x"});
    EXPECT_THROW(t.ui.openDialog({"", ""}), ScriptFault) << "a save answer does not fit the open dialog";
    t.ui.queue({ScriptedAnswer::Kind::Open, "/x"});
    EXPECT_THROW(t.ui.confirm("?"), ScriptFault) << "a file answer does not fit a question";
    EXPECT_EQ(t.ui.pendingAnswers(), 0u);
}

// ask fills the form from the answer. Named fields take the answered values converted to their
// kind, so "-2.5e-3" becomes -0.0025. Unnamed fields keep their proposed values, and cancel gives
// nullopt. The seen line shows the form name, its title, the proposed values in field order in
// brackets, then the resulting values in that same order, although the answer named log first.
TEST(ScriptedUi, AFormIsOneLineOfProposedAndAnsweredValuesInFieldOrder)
{
    ScriptTestApp t;
    t.ui.queue(answerSettingFields({{"log", "1"}, {"from", "-2.5e-3"}, {"function", "legendre"}}));
    t.ui.queue(answerSettingFields({{"title", "M 87 jet"}}));
    t.ui.queue({ScriptedAnswer::Kind::Cancel, ""});

    const std::optional<Form> answered = t.ui.ask(formWithEveryFieldKind());
    ASSERT_TRUE(answered.has_value());
    EXPECT_EQ(answered->number("from"), -0.0025);
    EXPECT_EQ(answered->text("title"), "NGC 4151") << "a field the answer does not name keeps its value";
    EXPECT_EQ(answered->choice("function"), "legendre");
    EXPECT_TRUE(answered->checked("log"));
    EXPECT_EQ(t.ui.ask(formWithEveryFieldKind())->text("title"), "M 87 jet");
    EXPECT_EQ(t.ui.ask(formWithEveryFieldKind()), std::nullopt);

    EXPECT_EQ(
        t.takeSeen(),
        (std::vector<std::string>{
            "fit: Fit the continuum of \"spec.txt\" [6100.5 NGC 4151 spline3 0] -> -0.0025 NGC 4151 legendre "
            "1",
            "fit: Fit the continuum of \"spec.txt\" [6100.5 NGC 4151 spline3 0] -> 6100.5 M 87 jet spline3 0",
            "fit: Fit the continuum of \"spec.txt\" [6100.5 NGC 4151 spline3 0] -> cancel",
        }));
}

// A form named "window" is recorded in the same one-line layout: the proposed 6100 and 6500 in
// brackets, then the answered 6500 and 6600.
TEST(ScriptedUi, TheXWindowFormKeepsItsLine)
{
    ScriptTestApp t;
    t.ui.queue(answerSettingFields({{"from", "6500"}, {"to", "6600"}}));
    Form window("window", "QUESTION");
    window.addNumber("from", "X from", 6100).addNumber("to", "X to", 6500);
    t.ui.ask(window);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"window: QUESTION [6100 6500] -> 6500 6600"});
}

// Each case queues one answer and makes one call that should reject it. The fault must name the
// form or dialog, and for a field it must name the field and what it takes: "6500,5" is refused as
// not a finite number, and "true" is refused where 1 or 0 is taken.
TEST(ScriptedUi, FormAnswersThatDoNotFitAreScriptFaultsNamingTheField)
{
    struct Case {
        ScriptedAnswer answer;
        std::function<void(ScriptTestApp&)> ask;
        const char* message;
    };
    const auto askFit = [](ScriptTestApp& t) { t.ui.ask(formWithEveryFieldKind()); };
    const std::vector<Case> cases{
        {answerSettingFields({{"colour", "red"}}), askFit,
         "answer form: the form \"fit\" has no field \"colour\""},
        {answerSettingFields({{"from", "6500,5"}}), askFit,
         "answer form: the field \"from\" of the form \"fit\" takes a finite number such as 6500.5, not "
         "\"6500,5\""},
        {answerSettingFields({{"function", "poly"}}), askFit,
         "the field \"function\" of the form \"fit\" takes one of spline3, legendre, not \"poly\""},
        {answerSettingFields({{"log", "true"}}), askFit,
         "the field \"log\" of the form \"fit\" takes 1 (ticked) or 0"},
        {{ScriptedAnswer::Kind::Open, "/x"}, askFit, "the open answer queued does not fit the form \"fit\""},
        {{ScriptedAnswer::Kind::Yes, ""}, askFit, "the yes answer queued does not fit the form \"fit\""},
        {answerSettingFields({}),
         [](ScriptTestApp& t) {
             // A form answer given to a dialog rather than a form.
             t.ui.openDialog({"", ""});
         },
         "the form answer queued does not fit the open-dialog"},
        {answerSettingFields({}),
         [](ScriptTestApp& t) {
             t.ui.saveDialog({"", ""});
         },
         "the form answer queued does not fit the save-dialog"},
        {answerSettingFields({}), [](ScriptTestApp& t) { t.ui.confirm("Store?"); },
         "the form answer queued does not fit the question \"Store?\""},
    };
    for (const Case& c : cases) {
        ScriptTestApp t;
        t.ui.queue(c.answer);
        // ADD_FAILURE catches a call that returned instead of throwing; the catch checks that the
        // message holds the expected text.
        try {
            c.ask(t);
            ADD_FAILURE() << "no fault for " << c.message;
        } catch (const ScriptFault& fault) {
            EXPECT_NE(std::string(fault.what()).find(c.message), std::string::npos) << fault.what();
        }
        // A rejected answer leaves no seen line, so a faulty run never looks as if the dialog had
        // been answered.
        EXPECT_TRUE(t.takeSeen().empty()) << "a faulty answer shows nothing: " << c.message;
    }
    // Finally, a form asked with nothing queued throws too.
    ScriptTestApp t;
    EXPECT_THROW(t.ui.ask(formWithEveryFieldKind()), ScriptFault) << "no answer queued";
}

// The command throws ScriptFault: the fault must reach the caller and no error line be seen, which
// keeps script faults apart from errors shown to the user.
TEST(CommandRunner, ScriptFaultsAreNotProgramErrors)
{
    ScriptTestApp t;
    EXPECT_THROW(runCommand(*t.app, [](App&) { throw ScriptFault("no answer"); }), ScriptFault);
    EXPECT_TRUE(t.takeSeen().empty());
}

} // namespace
