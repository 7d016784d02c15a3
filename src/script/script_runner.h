#pragma once

#include "core/app_context.h"
#include "recording/script_step.h"
#include "recording/scripted_ui.h"

#include <chrono>
#include <filesystem>
#include <iosfwd>
#include <map>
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

/** @brief What a batch adds to a script's run: where "{OUT}" is, the spectrum's parameters, and when the
 * run must end. */
struct ScriptSurroundings {
    /** @brief What "{OUT}" stands for: the folder the session's results go to ("": the table's own
     * folder). */
    std::filesystem::path outFolder{};
    /** @brief The spectrum's parameters: "{z}" stands for the value of `z`; `rest` steps take z from
     * here. */
    std::map<std::string, std::string, std::less<>> parameters{};
    /** @brief No step starts after this time: the run ends as timed out. */
    std::optional<std::chrono::steady_clock::time_point> deadline{};
};

/** @brief A run that passed its deadline; the runner reports it as "script line N: ..." and stops. */
class ScriptTimedOut : public ScriptFault {
  public:
    using ScriptFault::ScriptFault;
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
    /** @brief The folder of the script file ("": read from standard input). A table a `table` step
     * names by a relative path that is not in `folder` is looked for here: a recording keeps its tables
     * beside itself. */
    std::filesystem::path scriptFolder{};
    ScriptSurroundings surroundings{};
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

/** @brief The folder of the script file named `scriptName` on the command line; "" for "-" (standard
 * input). */
std::filesystem::path scriptFolderOf(const std::string& scriptName);

/** @brief The lines of a script as the runner reads them, counted from 1, one line read ahead at most. */
class ScriptReader {
  public:
    explicit ScriptReader(std::istream& script) : script_(script) {}
    /** @brief The next line, counted; false at the end of the script. */
    bool next(std::string& line);
    /** @brief Gives the line just read back, to be read again (and counted once). */
    void putBack(std::string line);
    /** @brief The number of the line read last. */
    int lineNumber() const { return lineNumber_; }
    /** @brief Whether the script could not be read on. */
    bool bad() const { return script_.bad(); }

  private:
    std::istream& script_;
    std::optional<std::string> heldBack_;
    int lineNumber_ = 0;
};

/**
 * @brief Queues the answers the script begins with (blank lines and comments may come between them),
 * so they serve the questions of the start-up; stops before the first other line, or before a line it
 * cannot read, whose fault runScriptLines reports when it reads the line again.
 */
void queueLeadingAnswers(ScriptSession& session, ScriptReader& script);

/** @brief The same as runScriptLines, reading on where `script` stands. */
int runScriptLines(ScriptSession& session, ScriptReader& script, std::ostream& faults);

/**
 * @brief Reads the script line by line and runs each step until its end or until the main window is
 * asked to close; then checks that no queued answer is left. A fault is written to `faults` as
 * "script line N: ..." and ends the run.
 * @return ScriptRan, ScriptFailed or ScriptFaulty.
 */
int runScriptLines(ScriptSession& session, std::istream& script, std::ostream& faults);
