/*
 * Wraps another user-interface object for recording: each dialog is passed to the inner object,
 * its answer is noted to the recorder as a ScriptedAnswer, and the answer is returned unchanged. A
 * window or file dialog that gives no result is noted as Cancel.
 */
#include "script/answer_recording_ui.h"

Answer AnswerRecordingUi::confirm(const std::string& question)
{
    const Answer answer = inner_.confirm(question);
    using Kind = ScriptedAnswer::Kind;
    // Any answer other than Yes or No is noted as Cancel.
    const Kind kind = answer == Answer::Yes ? Kind::Yes : answer == Answer::No ? Kind::No : Kind::Cancel;
    recorder_.noteAnswer({kind, ""});
    return answer;
}

std::optional<XWindow> AnswerRecordingUi::askXWindow(const XWindowRequest& request)
{
    const std::optional<XWindow> window = inner_.askXWindow(request);
    recorder_.noteAnswer(window ? ScriptedAnswer{ScriptedAnswer::Kind::Window, "", *window}
                                : ScriptedAnswer{ScriptedAnswer::Kind::Cancel, ""});
    return window;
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
    // A chosen file keeps its dialog kind and path.
    recorder_.noteAnswer(chosen ? ScriptedAnswer{kind, *chosen}
                                : ScriptedAnswer{ScriptedAnswer::Kind::Cancel, ""});
    return chosen;
}
