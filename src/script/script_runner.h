#pragma once

#include "core/app_context.h"
#include "recording/script_step.h"
#include "recording/scripted_ui.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SessionRecorder;

/** @brief Exit statuses of the script runner. */
enum ScriptExit : int {
    ScriptRan = 0,    // the script ran; errors of the program are lines of the output
    ScriptFailed = 1, // a command failed in a way the program has no report for
    ScriptFaulty = 2, // the script itself is at fault (or cannot be read)
};

/** @brief One run of a script against an application context and its scripted user interface. */
struct ScriptSession {
    App& app;
    ScriptedUi& ui;
    /** @brief The script line of every answer queued so far, in queue order. */
    std::vector<int> answerLines{};
    /** @brief Records the session's clicks, keys and mouse releases while the user records one. */
    SessionRecorder* recorder = nullptr;
    /** @brief What the placeholder "{TABLE}" stands for ("": the script may not use it). */
    std::string table{};
    /** @brief Where relative paths of the script's files and answers lie ("": where the runner runs). */
    std::filesystem::path folder{};
};

/**
 * @brief Checks what can be known of a step before the steps ahead of it run: that the control it
 * names exists and fits the verb, that a shortcut is one of the window's. Whether the control is shown
 * is checked when the step runs. Throws ScriptFault.
 */
void checkStepNames(App& app, const ScriptStep& step);

/**
 * @brief Performs one step as the window would: checks that the named control exists, fits the step
 * and is visible, then runs the handler through the general error report. Throws ScriptFault when the
 * step does not fit the window (or a dialog finds no fitting answer).
 */
void runStep(ScriptSession& session, const ScriptStep& step, int lineNumber);

/**
 * @brief One line of a script as the session runs it: the placeholder replaced by the session's
 * table, relative paths placed in its folder. Nothing for a blank line or a comment; ScriptFault as
 * parseScriptLine, or when the line uses the placeholder and the session has no table.
 */
std::optional<ScriptStep> sessionStep(const ScriptSession& session, std::string_view line);

/**
 * @brief Reads the script line by line and runs each step until its end or until the main window is
 * asked to close; then checks that no queued answer is left. A fault is written to `faults` as
 * "script line N: ..." and ends the run.
 * @return ScriptRan, ScriptFailed or ScriptFaulty.
 */
int runScriptLines(ScriptSession& session, std::istream& script, std::ostream& faults);
