// Answers to forms as a recording writes them: every field with its exact value, and a replay of the
// line gives the form the user answered.
#include "recording/answer_recording_ui.h"
#include "recording/script_parser.h"
#include "recording/script_writer.h"
#include "support/form_examples.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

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
    Form changed = formWithEveryFieldKind(6100);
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
        {formWithEveryFieldKind(6100), changed,
         "answer form from=6100 title=\"NGC 4151\" function=spline3 log=0"},
        {changed, formWithEveryFieldKind(6100),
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
    Form expected = formWithEveryFieldKind(6100);
    expected.setChecked("log", true);
    EXPECT_EQ(ui.ask(formWithEveryFieldKind(6100)), expected);
    EXPECT_EQ(ui.ask(formWithEveryFieldKind(6100)), std::nullopt);
}

} // namespace
