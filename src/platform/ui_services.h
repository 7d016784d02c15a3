#pragma once

#include "platform/form.h"

#include <functional>
#include <optional>
#include <string>

/** @brief The button that closed a confirmation box (its close box and Escape count as Cancel). */
enum class Answer { Yes, No, Cancel };

/** @brief What a handler sets on the open or save dialog before running it. */
struct FileDialogRequest {
    std::string defaultExtension;
    std::string fileName;
    /** @brief A name filter such as "Spectra (*.fits *.txt)" offered before "All Files (*)"; empty
     * for the design's one filter. */
    std::string filter = {};
};

/**
 * @brief Everything a handler asks of the user or the desktop. The window implements it with real
 * dialogs, the script runner with scripted answers, tests with a recording fake.
 */
class UiServices {
  public:
    virtual ~UiServices() = default;

    /** @brief A modal message box with one text and an OK button. */
    virtual void showMessage(const std::string& text) = 0;
    /** @brief The general error report: the text of the error that ended a command. */
    virtual void reportError(const std::string& text) = 0;
    /** @brief The general error report with a hint below the error's text; without a place for the
     * hint it is the plain report. */
    virtual void reportErrorWithHint(const std::string& text, const std::string& hint)
    {
        static_cast<void>(hint);
        reportError(text);
    }
    /** @brief A modal question with Yes, No and Cancel. */
    virtual Answer confirm(const std::string& question) = 0;
    /** @brief The open dialog (filter "All Files (*.*)|*.*"): the chosen path, or nothing if cancelled. */
    virtual std::optional<std::string> openDialog(const FileDialogRequest& request) = 0;
    /** @brief The save dialog (filter "All Files (*.*)|*.*"): the chosen path, or nothing if cancelled. */
    virtual std::optional<std::string> saveDialog(const FileDialogRequest& request) = 0;
    /** @brief Asks the main window to close; the program ends when it has closed. */
    virtual void closeMainWindow() = 0;
    /**
     * @brief Starts a program from a command line (program path and blank-separated arguments, as the
     * program writes it) with a show mode, without waiting for it. Failures are not reported.
     */
    virtual void startProgram(const std::string& commandLine, int showMode) = 0;
    /** @brief Shows the contents of a help file (the program's path of it). */
    virtual void showHelp(const std::string& helpFile) = 0;
    /** @brief Opens an address in the user's web browser; false when no browser could be started. */
    virtual bool openBrowser(const std::string& url) = 0;
    /** @brief Shows the About box modally. */
    virtual void showAbout() = 0;
    /**
     * @brief Asks the question of `form`, its fields filled in with their proposed values: the form with the
     * user's values, or nothing if cancelled. Every question with fields to fill in goes through here.
     */
    virtual std::optional<Form> ask(const Form& form) = 0;
    /** @brief A command's result as one line ("continuum: function=... rms=..."): scripts print it; the
     * window has already shown it in the command's message box, so by default it goes nowhere else. */
    virtual void reportResult(const std::string& line) { static_cast<void>(line); }
    /**
     * @brief Runs `work`, a computation that touches nothing of the window (a long fit), and returns when
     * it is done, rethrowing what it threw. The window runs it beside its event loop, which meanwhile
     * keeps painting but takes no input, except Escape, which the work sees as workCancelled(); elsewhere
     * it simply runs.
     */
    virtual void runBesideWindow(const std::function<void()>& work) { work(); }
};
