#pragma once

#include "core/app_context.h"
#include "platform/table_text.h"
#include "recording/script_step.h"
#include "recording/scripted_ui.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/**
 * @brief Writes what the user does into the script the application records while a session is
 * recorded (App::recording), as the lines specdesk-script replays. The window hands it every action
 * (a click, a shortcut, a mouse release) and every edit it has taken into the controls model; the
 * user-interface services wrapped by AnswerRecordingUi hand it every answer given to a dialog. Each action
 * is written, and flushed, when it has run: first the edits made before it, then the answers its
 * dialogs were given, then the action.
 */
class SessionRecorder {
  public:
    /**
     * @brief Runs one action of the user and writes it while recording. The action that starts a
     * recording and the one that stops it are not written.
     */
    void perform(App& app, const ScriptStep& step, const std::function<void()>& action);

    /** @brief Writes the edits the user made since the last action: edit texts, check boxes, the
     * radio button, hand-edited tables. Nothing when not recording. */
    void noteEdits(App& app);

    /** @brief An answer the user gave a dialog of the running action. */
    void noteAnswer(const ScriptedAnswer& answer) { answers_.push_back(answer); }

  private:
    /** What the user can change in the controls model without running a command. */
    struct UserState {
        std::vector<std::string> texts;
        std::vector<bool> checks;
        TableText memo1;
        TableText memo2;
    };

    UserState userState(const Controls& controls) const;
    std::vector<ScriptStep> editsSince(App& app, const UserState& before, const UserState& now);
    std::vector<ScriptStep> tableEdits(App& app, const char* name, const TableText& before,
                                       const TableText& now);
    void write(App& app, const std::vector<ScriptStep>& steps);

    std::optional<UserState> remembered_;
    std::vector<ScriptedAnswer> answers_;
    int tableFiles_ = 0;
};
