#pragma once

#include "platform/describing_ui.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/** @brief What every input of a batch shares besides the script's text. */
struct BatchSettings {
    /** @brief The folder of the script file ("" for standard input): tables the script names by a
     * relative path may lie beside it. */
    std::filesystem::path scriptFolder;
    /** @brief `--window X1 X2`: serves the X window question of the start-up import once. */
    std::optional<QueuedAnswer> window;
};

/** @brief How the script went on one input of a batch. */
enum class BatchResult { Ok, Failed, Missing, Unreadable, NotRun };

/** @brief The word the summary shows for a result: "ok", "failed", "missing", "unreadable", "not run"
 * (the batch was stopped before the input's turn). */
const char* resultWord(BatchResult result);

struct BatchOutcome {
    std::string input;
    BatchResult result = BatchResult::Failed;
    /** @brief The first error the program reported, the fault of the script, or why the input could
     * not be read; empty when all went well. */
    std::string message;
};

/** @brief The working folder names of the inputs: each input's file name, with "-2", "-3", ...
 * added to a name an earlier input already has, so no two inputs share a folder. */
std::vector<std::string> workingFolderNames(const std::vector<std::string>& inputs);

/**
 * @brief Checks every line of a script before a batch touches any file: throws ScriptFault "script
 * line N: ..." for the first line the runner cannot read (the table placeholder counts as a path), or
 * that names a control the window does not have or that does not fit the verb.
 */
void checkScriptLines(const std::string& script);

/**
 * @brief Runs the script once on one input, as `specdesk-script SCRIPT INPUT` would, with `folder` as
 * its own drive C (set up as the installation leaves it, with `helpText` as the help file) and as the
 * place of the script's relative paths. The answers the script begins with serve the start-up's questions.
 * What the user would see is kept in `folder`/session.log, which says the input is unfinished while it
 * runs (so a batch killed meanwhile leaves no folder that looks done).
 * Never throws: every failure is the outcome's message.
 */
BatchOutcome runBatchInput(const std::string& script, const std::string& input,
                           const std::filesystem::path& folder, const std::string& helpText,
                           const BatchSettings& settings = {});
