/*
 * Implements the user-interface services for scripts and tests. Each call writes one line
 * describing what the user would see through the output callback. Each dialog or confirmation
 * consumes the next queued answer in first-in, first-out order. A missing answer, or one of the
 * wrong kind, throws ScriptFault, so a script must queue an answer for each dialog its actions
 * open, in that order.
 */
#include "app/scripted_ui.h"

#include "platform/program_launcher.h"

void ScriptedUi::showMessage(const std::string& text)
{
    output_("message: " + text);
}

void ScriptedUi::reportError(const std::string& text)
{
    output_("error: " + text);
}

ScriptedAnswer ScriptedUi::takeAnswer(const std::string& what)
{
    // Throws before touching the queue, so an empty queue loses nothing.
    if (answers_.empty())
        throw ScriptFault("no answer queued for " + what);
    ScriptedAnswer answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

Answer ScriptedUi::confirm(const std::string& question)
{
    const ScriptedAnswer answer = takeAnswer("the question \"" + question + "\"");
    const char* word = nullptr;
    Answer result = Answer::Cancel;
    switch (answer.kind) {
    case ScriptedAnswer::Kind::Yes: word = "yes"; result = Answer::Yes; break;
    case ScriptedAnswer::Kind::No: word = "no"; result = Answer::No; break;
    case ScriptedAnswer::Kind::Cancel: word = "cancel"; result = Answer::Cancel; break;
    // An Open or Save answer has already been removed from the queue when this throws, and no
    // confirm line is written for it.
    default: throw ScriptFault("a file answer was queued for the question \"" + question + "\"");
    }
    output_("confirm: " + question + " -> " + word);
    return result;
}

std::optional<std::string> ScriptedUi::fileDialog(const char* kind, ScriptedAnswer::Kind accepted,
                                                  const FileDialogRequest& request)
{
    // The line is built before the answer is taken. For the recording dialog it reads
    // "save-dialog: [txt] [session.txt] -> ", then gets the path or "cancel".
    const std::string line =
        std::string(kind) + ": [" + request.defaultExtension + "] [" + request.fileName + "] -> ";
    const ScriptedAnswer answer = takeAnswer(std::string("the ") + kind);
    // Cancel fits either dialog. Any other kind must equal accepted, so a queued Save answer to an
    // open dialog throws.
    if (answer.kind == ScriptedAnswer::Kind::Cancel) {
        output_(line + "cancel");
        return std::nullopt;
    }
    if (answer.kind != accepted)
        throw ScriptFault(std::string("the answer queued does not fit the ") + kind);
    output_(line + answer.path);
    return answer.path;
}

std::optional<std::string> ScriptedUi::openDialog(const FileDialogRequest& request)
{
    return fileDialog("open-dialog", ScriptedAnswer::Kind::Open, request);
}

std::optional<std::string> ScriptedUi::saveDialog(const FileDialogRequest& request)
{
    return fileDialog("save-dialog", ScriptedAnswer::Kind::Save, request);
}

void ScriptedUi::closeMainWindow()
{
    closeRequested_ = true;
    output_("close");
}

void ScriptedUi::startProgram(const std::string& commandLine, int showMode)
{
    // The launch line is written whether or not the program is started, so the output is the same
    // with launching switched off.
    output_("launch: " + commandLine + " [show " + std::to_string(showMode) + "]");
    if (launchPrograms_)
        launchProgram(commandLine, showMode, drive_);
}

void ScriptedUi::showHelp(const std::string& helpFile)
{
    output_("help: " + helpFile);
}

void ScriptedUi::openBrowser(const std::string& url)
{
    output_("browse: " + url);
}

void ScriptedUi::showAbout()
{
    output_("about");
}

void ScriptedUi::showResult(const std::string& line)
{
    output_(line);
}
