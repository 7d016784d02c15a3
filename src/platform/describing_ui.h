#pragma once

#include "platform/drive_mapping.h"
#include "platform/ui_services.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/** @brief One field a form answer sets: its name and its value as a script writes it (Form::setFromText). */
struct FieldAnswer {
    std::string field;
    std::string value;
    bool operator==(const FieldAnswer&) const = default;
};

/** @brief A queued answer to the next dialog, confirmation box or form. */
struct QueuedAnswer {
    enum class Kind { Open, Save, Cancel, Yes, No, Form } kind;
    std::string path;
    /** @brief The fields a Form answer sets, in the order given; the others keep their proposed values. */
    std::vector<FieldAnswer> fields = {};
    bool operator==(const QueuedAnswer&) const = default;
};

/** @brief The word a script's `answer` line starts with for an answer of this kind ("open", "yes"). */
const char* answerKindWord(QueuedAnswer::Kind kind);

/**
 * @brief User-interface services that answer from a queue and describe, one line each, what the user
 * would see ("message: TEXT", "error: TEXT", "hint: TEXT" after an error that has one, "confirm: TEXT ->
 * yes", "launch: ...", "close", "NAME: QUESTION [proposed values] -> answered values" for a form, ...).
 * Programs are really started unless switched off. A dialog with no fitting answer is a fault of whoever
 * queued the answers: the script runner and the tests each say how it is raised.
 */
class DescribingUi : public UiServices {
  public:
    using Output = std::function<void(const std::string& line)>;

    DescribingUi(Output output, DriveMapping drive) : output_(std::move(output)), drive_(std::move(drive)) {}

    void queue(QueuedAnswer answer) { answers_.push_back(std::move(answer)); }
    /**
     * @brief A form answer that serves the form named `formName` once, when it is asked with no form
     * answer (or cancel) at the front of the queue (a batch's `--window X1 X2` for the X window).
     */
    void setStandingAnswer(std::string formName, QueuedAnswer answer)
    {
        standingForm_ = std::move(formName);
        standingAnswer_ = std::move(answer);
    }
    std::size_t pendingAnswers() const { return answers_.size(); }
    bool closeRequested() const { return closeRequested_; }
    /** @brief Whether a web browser can be started (tests of the fallback switch it off). */
    void setBrowserAvailable(bool available) { browserAvailable_ = available; }
    /** @brief Whether programs are really started (tests of other commands switch it off). */
    void setLaunchPrograms(bool launch) { launchPrograms_ = launch; }

    /** @brief Writes one line of what the user sees that no service call makes ("status: TEXT"). */
    void report(const std::string& line) { output_(line); }

    void showMessage(const std::string& text) override;
    void reportError(const std::string& text) override;
    void reportErrorWithHint(const std::string& text, const std::string& hint) override;
    Answer confirm(const std::string& question) override;
    std::optional<std::string> openDialog(const FileDialogRequest& request) override;
    std::optional<std::string> saveDialog(const FileDialogRequest& request) override;
    void closeMainWindow() override;
    void startProgram(const std::string& commandLine, int showMode) override;
    void showHelp(const std::string& helpFile) override;
    bool openBrowser(const std::string& url) override;
    void showAbout() override;
    std::optional<Form> ask(const Form& form) override;
    void reportResult(const std::string& line) override;

  protected:
    /** @brief Raises the fault `what` (no answer queued, or one of the wrong kind); never returns. */
    [[noreturn]] virtual void fault(const std::string& what) = 0;

  private:
    QueuedAnswer takeAnswer(const std::string& what);
    std::optional<std::string> fileDialog(const char* kind, QueuedAnswer::Kind accepted,
                                          const FileDialogRequest& request);

    Output output_;
    DriveMapping drive_;
    std::deque<QueuedAnswer> answers_;
    std::string standingForm_;
    std::optional<QueuedAnswer> standingAnswer_;
    bool closeRequested_ = false;
    bool launchPrograms_ = true;
    bool browserAvailable_ = true;
};
