/*
 * Implements the user interface as a text transcript: each interaction is written as one line
 * through output_, beginning with a word that names its kind. Questions are answered from the
 * answers_ queue instead of by a person. takeAnswer pops answers in order and reports an empty
 * queue through fault. confirm, the file dialogs and ask each check that the popped kind fits, and
 * each of them accepts Cancel. ask can also use a standing answer tied to one form name.
 * startProgram launches only when launchPrograms_ is set.
 */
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

void DescribingUi::reportErrorWithHint(const std::string& text, const std::string& hint)
{
    // The hint line always follows its error line, giving "error: ..." then "hint: ...".
    reportError(text);
    output_("hint: " + hint);
}

namespace {

// The values of a form's fields, blank-separated in field order: numbers as the tables write them, check
// boxes as 1 or 0, texts and choices as they are.
std::string describedValues(const Form& form)
{
    std::string values;
    for (const FormField& field : form.fields()) {
        // A blank goes only between fields, so a form with no fields gives an empty string, shown
        // as "[]".
        if (!values.empty())
            values += ' ';
        values += fieldText(field, [](double number) { return FloatToStr(number, '.'); });
    }
    return values;
}

} // namespace

const char* answerKindWord(QueuedAnswer::Kind kind)
{
    switch (kind) {
    case QueuedAnswer::Kind::Open:
        return "open";
    case QueuedAnswer::Kind::Save:
        return "save";
    case QueuedAnswer::Kind::Cancel:
        return "cancel";
    case QueuedAnswer::Kind::Yes:
        return "yes";
    case QueuedAnswer::Kind::No:
        return "no";
    case QueuedAnswer::Kind::Form:
        return "form";
    }
    // Reached only when kind holds a value outside the listed enumerators.
    return "cancel";
}

QueuedAnswer DescribingUi::takeAnswer(const std::string& what)
{
    // The fault message names what was being asked, such as the question or form.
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
    // Open, Save or Form answers queued for a yes/no question are script faults.
    default:
        fault(std::string("the ") + answerKindWord(answer.kind) +
              " answer queued does not fit the question \"" + question + "\"");
    }
    // With Yes queued, confirm("Save?") writes "confirm: Save? -> yes" and returns Answer::Yes.
    output_("confirm: " + question + " -> " + word);
    return result;
}

std::optional<std::string> DescribingUi::fileDialog(const char* kind, QueuedAnswer::Kind accepted,
                                                    const FileDialogRequest& request)
{
    // With defaultExtension "txt", fileName "a.txt" and a queued path "d/a.txt", the line becomes
    // "open-dialog: [txt] [a.txt] -> d/a.txt".
    const std::string line =
        std::string(kind) + ": [" + request.defaultExtension + "] [" + request.fileName + "] -> ";
    const QueuedAnswer answer = takeAnswer(std::string("the ") + kind);
    // Cancel is tested before the accepted kind, so it fits either dialog.
    if (answer.kind == QueuedAnswer::Kind::Cancel) {
        output_(line + "cancel");
        return std::nullopt;
    }
    if (answer.kind != accepted)
        fault(std::string("the ") + answerKindWord(answer.kind) + " answer queued does not fit the " + kind);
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
    // The transcript line is written whether or not the program is really launched.
    if (launchPrograms_)
        launchProgram(commandLine, showMode, drive_);
}

void DescribingUi::showHelp(const std::string& helpFile)
{
    output_("help: " + helpFile);
}

bool DescribingUi::openBrowser(const std::string& url)
{
    // Without a browser this writes "browse: <url> -> no browser" and returns false.
    output_("browse: " + url + (browserAvailable_ ? "" : " -> no browser"));
    return browserAvailable_;
}

void DescribingUi::showAbout()
{
    output_("about");
}

std::optional<Form> DescribingUi::ask(const Form& form)
{
    const std::string line = form.name() + ": " + form.question() + " [" + describedValues(form) + "] -> ";
    // A Form or Cancel at the front of the queue takes precedence over the standing answer, so the
    // script can override it.
    const bool formAnswerQueued = !answers_.empty() && (answers_.front().kind == QueuedAnswer::Kind::Form ||
                                                        answers_.front().kind == QueuedAnswer::Kind::Cancel);
    QueuedAnswer answer{QueuedAnswer::Kind::Cancel, ""};
    // The standing answer applies only when the form's name equals standingForm_.
    if (standingAnswer_ && form.name() == standingForm_ && !formAnswerQueued) {
        // Served once: a window it leaves empty is asked again, and then the script must answer.
        answer = std::move(*standingAnswer_);
        standingAnswer_.reset();
    } else {
        answer = takeAnswer("the form \"" + form.name() + "\"");
    }
    if (answer.kind == QueuedAnswer::Kind::Cancel) {
        output_(line + "cancel");
        return std::nullopt;
    }
    if (answer.kind != QueuedAnswer::Kind::Form)
        fault(std::string("the ") + answerKindWord(answer.kind) + " answer queued does not fit the form \"" +
              form.name() + "\"");
    // Answering starts from a copy of the form, so fields the answer does not name keep their
    // values. Each named field is set from its text, and a FormError becomes a fault prefixed
    // "answer form: ".
    Form answered = form;
    for (const FieldAnswer& field : answer.fields) {
        try {
            answered.setFromText(field.field, field.value);
        } catch (const FormError& error) {
            fault(std::string("answer form: ") + error.what());
        }
    }
    // The line shows the values before and after, for example "[1 0] -> 2 0".
    output_(line + describedValues(answered));
    return answered;
}

void DescribingUi::reportResult(const std::string& line)
{
    output_(line);
}
