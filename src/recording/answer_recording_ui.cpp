/*
 * Forwards each question, form and file dialog to the wrapped interface and, once it returns,
 * gives the recorder the answer as a scripted answer before returning the result unchanged. A
 * dismissed form or file dialog is noted as a cancel.
 */
#include "recording/answer_recording_ui.h"

#include "platform/number_conversions.h"

ScriptedAnswer formAnswer(const Form& answered)
{
    ScriptedAnswer answer{ScriptedAnswer::Kind::Form, ""};
    // Every field, so the replay does not depend on what a later version proposes; numbers in full, so it
    // gets the very value.
    for (const FormField& field : answered.fields())
        answer.fields.push_back({field.name, fieldText(field, shortestNumberText)});
    return answer;
}

Answer AnswerRecordingUi::confirm(const std::string& question)
{
    // The recorder hears the answer only after the inner call returns, so if that call throws,
    // nothing is recorded.
    const Answer answer = inner_.confirm(question);
    using Kind = ScriptedAnswer::Kind;
    // Any answer other than Yes or No is recorded as a cancel.
    const Kind kind = answer == Answer::Yes ? Kind::Yes : answer == Answer::No ? Kind::No : Kind::Cancel;
    recorder_.noteAnswer({kind, ""});
    return answer;
}

std::optional<Form> AnswerRecordingUi::ask(const Form& form)
{
    const std::optional<Form> answered = inner_.ask(form);
    recorder_.noteAnswer(answered ? formAnswer(*answered) : ScriptedAnswer{ScriptedAnswer::Kind::Cancel, ""});
    return answered;
}

std::optional<std::string> AnswerRecordingUi::openDialog(const FileDialogRequest& request)
{
    return noteFile(ScriptedAnswer::Kind::Open, inner_.openDialog(request));
}

std::optional<std::string> AnswerRecordingUi::saveDialog(const FileDialogRequest& request)
{
    return noteFile(ScriptedAnswer::Kind::Save, inner_.saveDialog(request));
}

std::optional<std::string> AnswerRecordingUi::noteFile(ScriptedAnswer::Kind kind,
                                                       std::optional<std::string> chosen)
{
    // The chosen path becomes the answer's text; with no path chosen, only a cancel is noted.
    recorder_.noteAnswer(chosen ? ScriptedAnswer{kind, *chosen}
                                : ScriptedAnswer{ScriptedAnswer::Kind::Cancel, ""});
    return chosen;
}
