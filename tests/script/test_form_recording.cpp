// Answers to forms as a recording writes them: every field with its exact value, and a replay of the
// line gives the form the user answered.
#include "recording/answer_recording_ui.h"
#include "recording/script_parser.h"
#include "recording/script_writer.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

Form fitForm()
{
    Form form("fit", "Fit the continuum");
    form.addNumber("from", "X from", 6100)
        .addText("title", "Title", "NGC 4151")
        .addChoice("function", "Function", {"spline3", "legendre"}, "spline3")
        .addCheck("log", "Log X", false);
    return form;
}

/** A form answer replayed as a script would: queued, then the form asked. */
std::optional<Form> replayed(const std::string& line, const Form& form)
{
    TempDrive drive;
    ScriptedUi ui([](const std::string&) {}, drive.mapping());
    const auto step = parseScriptLine(line);
    EXPECT_TRUE(step && std::holds_alternative<AnswerStep>(*step)) << line;
    ui.queue(std::get<AnswerStep>(*step).answer);
    return ui.ask(form);
}

TEST(FormRecording, WritesEveryFieldSoTheReplayGivesTheSameForm)
{
    struct Case {
        Form answered;
        Form proposed; // when the line is replayed: it must not matter
        std::string line;
    };
    Form changed = fitForm();
    changed.setNumber("from", 0.1 + 0.2);
    changed.setText("title", "M 87 \"jet\"");
    changed.setChoice("function", "legendre");
    changed.setChecked("log", true);
    Form window("window", "QUESTION");
    window.addNumber("from", "X from", -1e-300).addNumber("to", "X to", 6400);
    Form otherWindow = window;
    otherWindow.setNumber("from", 1);
    otherWindow.setNumber("to", 2);
    const std::vector<Case> cases{
        {fitForm(), changed, "answer form from=6100 title=\"NGC 4151\" function=spline3 log=0"},
        {changed, fitForm(),
         "answer form from=0.30000000000000004 title=\"M 87 \"\"jet\"\"\" function=legendre log=1"},
        // The X window's answer keeps the line it had before forms.
        {window, otherWindow, "answer window -1e-300 6400"},
    };
    for (const Case& c : cases) {
        const std::string line = scriptLine(AnswerStep{formAnswer(c.answered)});
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(replayed(line, c.proposed), c.answered) << line;
    }
}

TEST(FormRecording, TheWrappedServicesHandTheAnswerOnUnchanged)
{
    TempDrive drive;
    ScriptedUi inner([](const std::string&) {}, drive.mapping());
    SessionRecorder recorder;
    AnswerRecordingUi ui(inner, recorder);
    inner.queue({ScriptedAnswer::Kind::Form, "", {{"log", "1"}}});
    inner.queue({ScriptedAnswer::Kind::Cancel, ""});
    Form expected = fitForm();
    expected.setChecked("log", true);
    EXPECT_EQ(ui.ask(fitForm()), expected);
    EXPECT_EQ(ui.ask(fitForm()), std::nullopt);
}

} // namespace
