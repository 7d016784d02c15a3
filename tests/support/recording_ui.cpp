/*
 * Records every user-interface call as one text line passed to output_. Each dialog or question
 * takes the next answer the test queued in answers_, in queue order. takeAnswer is the single
 * place that pops the queue and throws a logic_error when it is empty. confirm and fileDialog then
 * check that the answer's kind fits the request. closeMainWindow only sets a flag the test can
 * read, and startProgram calls the launcher only when launchPrograms_ is set.
 */
#include "support/recording_ui.h"

#include "platform/program_launcher.h"

#include <stdexcept>

void RecordingUi::showMessage(const std::string& text)
{
    output_("message: " + text);
}

void RecordingUi::reportError(const std::string& text)
{
    output_("error: " + text);
}

// A logic_error is no AppError: the general error report lets it through, so the test fails.
QueuedAnswer RecordingUi::takeAnswer(const std::string& what)
{
    if (answers_.empty())
        throw std::logic_error("the test queued no answer for " + what);
    // Answers are taken from the front, so a test queues them in the order the dialogs will come
    // up.
    QueuedAnswer answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

Answer RecordingUi::confirm(const std::string& question)
{
    const QueuedAnswer answer = takeAnswer("the question \"" + question + "\"");
    // Only Yes, No and Cancel fit a question; any other queued kind falls to default and throws.
    switch (answer.kind) {
    case QueuedAnswer::Kind::Yes: output_("confirm: " + question + " -> yes"); return Answer::Yes;
    case QueuedAnswer::Kind::No: output_("confirm: " + question + " -> no"); return Answer::No;
    case QueuedAnswer::Kind::Cancel: output_("confirm: " + question + " -> cancel"); return Answer::Cancel;
    default: throw std::logic_error("the test queued a file answer for the question \"" + question + "\"");
    }
}

std::optional<std::string> RecordingUi::fileDialog(const char* kind, QueuedAnswer::Kind accepted,
                                                   const FileDialogRequest& request)
{
    // Builds the line before taking the answer, so it shows the request's extension and file name,
    // e.g. "save-dialog: [txt] [spec.txt] -> out.txt".
    const std::string line =
        std::string(kind) + ": [" + request.defaultExtension + "] [" + request.fileName + "] -> ";
    const QueuedAnswer answer = takeAnswer(std::string("the ") + kind);
    // Cancel is checked before the kind, so both dialogs accept the same Cancel answer.
    if (answer.kind == QueuedAnswer::Kind::Cancel) {
        output_(line + "cancel");
        return std::nullopt;
    }
    // An Open answer given to the save dialog, or the other way round, throws instead of being
    // used.
    if (answer.kind != accepted)
        throw std::logic_error(std::string("the answer the test queued does not fit the ") + kind);
    output_(line + answer.path);
    return answer.path;
}

std::optional<std::string> RecordingUi::openDialog(const FileDialogRequest& request)
{
    return fileDialog("open-dialog", QueuedAnswer::Kind::Open, request);
}

std::optional<std::string> RecordingUi::saveDialog(const FileDialogRequest& request)
{
    return fileDialog("save-dialog", QueuedAnswer::Kind::Save, request);
}

void RecordingUi::closeMainWindow()
{
    // Sets the flag and does nothing else; tests read it to see that closing was asked for.
    closeRequested_ = true;
    output_("close");
}

void RecordingUi::startProgram(const std::string& commandLine, int showMode)
{
    output_("launch: " + commandLine + " [show " + std::to_string(showMode) + "]");
    // The launch line is recorded whether or not the program is actually started.
    if (launchPrograms_)
        launchProgram(commandLine, showMode, drive_);
}

void RecordingUi::showHelp(const std::string& helpFile)
{
    output_("help: " + helpFile);
}

void RecordingUi::openBrowser(const std::string& url)
{
    output_("browse: " + url);
}

void RecordingUi::showAbout()
{
    output_("about");
}
