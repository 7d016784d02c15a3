#pragma once

#include "platform/drive_mapping.h"
#include "platform/ui_services.h"

#include <deque>
#include <functional>
#include <string>

/** @brief A queued answer to the next dialog or confirmation box a test expects. */
struct QueuedAnswer {
    enum class Kind { Open, Save, Cancel, Yes, No } kind;
    std::string path;
};

/**
 * @brief User-interface services for tests: each call is recorded as one line of what the user would
 * see ("message: TEXT", "error: TEXT", "confirm: TEXT -> yes", "launch: ...", "close", ...), dialogs
 * and questions take the queued answers. A dialog without a fitting answer fails the test. Programs
 * are started only when a test switches that on.
 */
class RecordingUi : public UiServices {
public:
    using Output = std::function<void(const std::string& line)>;

    RecordingUi(Output output, DriveMapping drive) : output_(std::move(output)), drive_(std::move(drive)) {}

    void queue(QueuedAnswer answer) { answers_.push_back(std::move(answer)); }
    bool closeRequested() const { return closeRequested_; }
    void setLaunchPrograms(bool launch) { launchPrograms_ = launch; }

    void showMessage(const std::string& text) override;
    void reportError(const std::string& text) override;
    Answer confirm(const std::string& question) override;
    std::optional<std::string> openDialog(const FileDialogRequest& request) override;
    std::optional<std::string> saveDialog(const FileDialogRequest& request) override;
    void closeMainWindow() override;
    void startProgram(const std::string& commandLine, int showMode) override;
    void showHelp(const std::string& helpFile) override;
    void openBrowser(const std::string& url) override;
    void showAbout() override;

private:
    QueuedAnswer takeAnswer(const std::string& what);
    std::optional<std::string> fileDialog(const char* kind, QueuedAnswer::Kind accepted,
                                          const FileDialogRequest& request);

    Output output_;
    DriveMapping drive_;
    std::deque<QueuedAnswer> answers_;
    bool closeRequested_ = false;
    bool launchPrograms_ = false;
};
