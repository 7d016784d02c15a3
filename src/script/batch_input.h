#pragma once

#include "platform/describing_ui.h"
#include "script/script_placeholders.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/** @brief What stays of a working folder: nothing; the log, the measurements (lines.csv) and what the
 * script saved outside the program's working folder VELK (not the background, the manual, the copies
 * of the input and the intermediate tables); or all. */
enum class BatchKeep { None, Results, All };

/** @brief What every input of a batch shares besides the script's text. */
struct BatchSettings {
    /** @brief The folder of the script file ("" for standard input): tables the script names by a
     * relative path may lie beside it. */
    std::filesystem::path scriptFolder;
    /** @brief `--window X1 X2`: serves the X window question of the start-up import once. */
    std::optional<QueuedAnswer> window;
    /** @brief `--keep`: what stays of each working folder once its input is done. */
    BatchKeep keep = BatchKeep::Results;
    /** @brief `--timeout S`: no step of an input starts after S seconds; none without the option. */
    std::optional<double> timeoutSeconds;
    /** @brief `--params` was given: an input without a row of parameters fails. */
    bool parametersGiven = false;
    /** @brief A drive C the installation's files were written to once (see `installOnce`); each input's
     * folder links them instead of writing them again. Empty: each input writes its own. */
    std::filesystem::path installedOnce;
};

/** @brief How the folder begins that a batch installs the working files into once, inside its output
 * folder (its process number follows, so shards sharing the folder keep apart). */
inline constexpr const char* InstalledOnceFolder = ".specdesk-installed";

/** @brief Installs the working files (with `helpText` as the help file) into `folder` once, for the
 * inputs of a batch to link; FileError when it cannot. */
void installOnce(const std::filesystem::path& folder, const std::string& helpText);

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
    /** @brief The result lines it printed (`measure:`, `continuum:`, `xcorr:`, `mark:`, `statistics:`)
     * and its messages (`message:`), in order. */
    std::vector<std::string> lines{};
    /** @brief It ran past the time `--timeout` allows. */
    bool timedOut = false;
    /** @brief How long it took. */
    double seconds = 0;
    /** @brief Its working folder; empty when none is kept. */
    std::string output{};
};

/** @brief The working folder names of the inputs: each input's file name, with "-2", "-3", ...
 * added to a name an earlier input already has, so no two inputs share a folder. */
std::vector<std::string> workingFolderNames(const std::vector<std::string>& inputs);

/**
 * @brief Checks every line of a script before a batch touches any file: throws ScriptFault "script
 * line N: ..." for the first line the runner cannot read (the table placeholder counts as a path), or
 * that names a control the window does not have or that does not fit the verb. A placeholder of a
 * parameter stands for a number while the line is checked.
 */
void checkScriptLines(const std::string& script, const std::vector<std::string>& parameterNames = {});

/**
 * @brief Runs the script once on one input, as `specdesk-script SCRIPT INPUT` would, with `folder` as
 * its own drive C (set up as the installation leaves it, with `helpText` as the help file) and as the
 * place of the script's relative paths. The answers the script begins with serve the start-up's questions.
 * What the user would see is kept in `folder`/session.log, which says the input is unfinished while it
 * runs (so a batch killed meanwhile leaves no folder that looks done). "{OUT}" stands for `folder`,
 * "{z}" and the like for the input's `parameters`; then what `settings.keep` does not keep is removed.
 * Never throws: every failure is the outcome's message.
 */
BatchOutcome runBatchInput(const std::string& script, const std::string& input,
                           const std::filesystem::path& folder, const std::string& helpText,
                           const BatchSettings& settings = {},
                           const std::optional<Placeholders>& parameters = std::nullopt);
