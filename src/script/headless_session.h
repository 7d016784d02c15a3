#pragma once

#include "core/app_context.h"
#include "recording/answer_recording_ui.h"
#include "recording/scripted_ui.h"
#include "recording/session_recorder.h"
#include "script/script_runner.h"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

/**
 * @brief The program without a window, as specdesk-script runs it: scripted dialogs (wrapped so a
 * session recorded from a script records its answers too), the session recorder and an application
 * context on the given drive.
 */
class HeadlessSession {
  public:
    /** @brief `output` receives one line for each thing the user would see. */
    HeadlessSession(ScriptedUi::Output output, DriveMapping drive, char separator = localeDecimalSeparator());
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    App& app() { return *app_; }
    ScriptedUi& ui() { return ui_; }

    /**
     * @brief Start-up with `arguments` as the command line, through the general error report (answers
     * queued before it serve its questions). A fault
     * of the script (a start-up dialog with no answer) is written to `faults` as "start-up: ...".
     * @return ScriptRan or ScriptFaulty.
     */
    int start(const std::vector<std::string>& arguments, std::ostream& faults);

    /**
     * @brief Start-up with `arguments` as the command line, then the script (see runScriptLines). The
     * answers the script begins with are queued before the start-up, so they serve its questions (the X
     * window of a long spectrum). Relative paths of the script lie in `folder` when it is given; tables
     * it names by a relative path may lie beside the script, in `scriptFolder`. A batch adds its
     * surroundings (the output folder, the parameters, the deadline).
     * @return ScriptRan, ScriptFailed or ScriptFaulty.
     */
    int startAndRun(const std::vector<std::string>& arguments, std::istream& script, std::ostream& faults,
                    const std::filesystem::path& folder = {}, const std::filesystem::path& scriptFolder = {},
                    const ScriptSurroundings& surroundings = {});

    /**
     * @brief Runs the script (see runScriptLines). The placeholder stands for the table the session
     * was started on; relative paths of the script lie in `folder` when it is given.
     */
    int run(std::istream& script, std::ostream& faults, const std::filesystem::path& folder = {});

  private:
    ScriptedUi ui_;
    SessionRecorder recorder_;
    AnswerRecordingUi answerRecordingUi_;
    std::unique_ptr<App> app_;
};
