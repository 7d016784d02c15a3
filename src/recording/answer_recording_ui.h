#pragma once

#include "platform/ui_services.h"
#include "recording/session_recorder.h"

/** @brief The answer that sets every field of `answered` to its value there: what a script replays. */
ScriptedAnswer formAnswer(const Form& answered);

/**
 * @brief The user-interface services of a program wrapped so that every answer the user gives a
 * dialog or a question reaches the session recorder where it is given. Everything else is passed on
 * unchanged.
 */
class AnswerRecordingUi : public UiServices {
  public:
    AnswerRecordingUi(UiServices& inner, SessionRecorder& recorder) : inner_(inner), recorder_(recorder) {}

    void showMessage(const std::string& text) override { inner_.showMessage(text); }
    void reportError(const std::string& text) override { inner_.reportError(text); }
    void reportErrorWithHint(const std::string& text, const std::string& hint) override
    {
        inner_.reportErrorWithHint(text, hint);
    }
    Answer confirm(const std::string& question) override;
    std::optional<std::string> openDialog(const FileDialogRequest& request) override;
    std::optional<std::string> saveDialog(const FileDialogRequest& request) override;
    void closeMainWindow() override { inner_.closeMainWindow(); }
    void startProgram(const std::string& commandLine, int showMode) override
    {
        inner_.startProgram(commandLine, showMode);
    }
    void showHelp(const std::string& helpFile) override { inner_.showHelp(helpFile); }
    bool openBrowser(const std::string& url) override { return inner_.openBrowser(url); }
    void showAbout() override { inner_.showAbout(); }
    std::optional<Form> ask(const Form& form) override;
    void reportResult(const std::string& line) override { inner_.reportResult(line); }
    void runBesideWindow(const std::function<void()>& work) override { inner_.runBesideWindow(work); }

  private:
    std::optional<std::string> noteFile(ScriptedAnswer::Kind kind, std::optional<std::string> chosen);

    UiServices& inner_;
    SessionRecorder& recorder_;
};
