#include "platform/describing_ui.h"

#include "platform/number_conversions.h"
#include "platform/program_launcher.h"

void DescribingUi::showMessage(const std::string& text)
{
    output_("message: " + text);
}

void DescribingUi::reportError(const std::string& text)
{
    output_("error: " + text);
}

QueuedAnswer DescribingUi::takeAnswer(const std::string& what)
{
    if (answers_.empty())
        fault("no answer queued for " + what);
    QueuedAnswer answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

Answer DescribingUi::confirm(const std::string& question)
{
    const QueuedAnswer answer = takeAnswer("the question \"" + question + "\"");
    const char* word = nullptr;
    Answer result = Answer::Cancel;
    switch (answer.kind) {
    case QueuedAnswer::Kind::Yes:
        word = "yes";
        result = Answer::Yes;
        break;
    case QueuedAnswer::Kind::No:
        word = "no";
        result = Answer::No;
        break;
    case QueuedAnswer::Kind::Cancel:
        word = "cancel";
        result = Answer::Cancel;
        break;
    default:
        fault("a file answer was queued for the question \"" + question + "\"");
    }
    output_("confirm: " + question + " -> " + word);
    return result;
}

std::optional<std::string> DescribingUi::fileDialog(const char* kind, QueuedAnswer::Kind accepted,
                                                    const FileDialogRequest& request)
{
    const std::string line =
        std::string(kind) + ": [" + request.defaultExtension + "] [" + request.fileName + "] -> ";
    const QueuedAnswer answer = takeAnswer(std::string("the ") + kind);
    if (answer.kind == QueuedAnswer::Kind::Cancel) {
        output_(line + "cancel");
        return std::nullopt;
    }
    if (answer.kind != accepted)
        fault(std::string("the answer queued does not fit the ") + kind);
    output_(line + answer.path);
    return answer.path;
}

std::optional<std::string> DescribingUi::openDialog(const FileDialogRequest& request)
{
    return fileDialog("open-dialog", QueuedAnswer::Kind::Open, request);
}

std::optional<std::string> DescribingUi::saveDialog(const FileDialogRequest& request)
{
    return fileDialog("save-dialog", QueuedAnswer::Kind::Save, request);
}

void DescribingUi::closeMainWindow()
{
    closeRequested_ = true;
    output_("close");
}

void DescribingUi::startProgram(const std::string& commandLine, int showMode)
{
    output_("launch: " + commandLine + " [show " + std::to_string(showMode) + "]");
    if (launchPrograms_)
        launchProgram(commandLine, showMode, drive_);
}

void DescribingUi::showHelp(const std::string& helpFile)
{
    output_("help: " + helpFile);
}

void DescribingUi::openBrowser(const std::string& url)
{
    output_("browse: " + url);
}

void DescribingUi::showAbout()
{
    output_("about");
}

std::optional<XWindow> DescribingUi::askXWindow(const XWindowRequest& request)
{
    const std::string line = "window: " + request.question + " [" + FloatToStr(request.proposed.from, '.') +
                             " " + FloatToStr(request.proposed.to, '.') + "] -> ";
    const QueuedAnswer answer = takeAnswer("the X window question");
    if (answer.kind == QueuedAnswer::Kind::Cancel) {
        output_(line + "cancel");
        return std::nullopt;
    }
    if (answer.kind != QueuedAnswer::Kind::Window)
        fault("the answer queued does not fit the X window question");
    output_(line + FloatToStr(answer.window.from, '.') + " " + FloatToStr(answer.window.to, '.'));
    return answer.window;
}
