/*
 * Runs the script on one input inside that input's own working folder, and supplies what a batch
 * needs first: unique folder names, a one-time install of the working files, and a check of every
 * script line. runBatchInput times runInputInFolder. That function rejects unreadable inputs and
 * inputs without a parameter row, sets the folder up as a drive C, and runs a HeadlessSession
 * whose line callback builds the log, the outcome's result lines and its first error. It then
 * writes session.log and removes what the keep setting drops. Failures become the outcome's result
 * and message instead of exceptions.
 */
#include "script/batch_input.h"

#include "app/installation.h"
#include "core/working_files.h"
#include "platform/app_error.h"
#include "platform/atomic_file.h"
#include "platform/file_kind.h"
#include "recording/script_parser.h"
#include "recording/script_writer.h"
#include "script/batch_manifest.h"
#include "script/headless_session.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What an input is when it cannot be read, or nothing when it can. The kind is decided from the file's
// status before anything opens it: opening a named pipe would wait for a writer for ever.
std::optional<BatchOutcome> unreadableInput(const std::string& input)
{
    struct stat info {};
    if (::stat(input.c_str(), &info) != 0) {
        // A missing path (ENOENT) is Missing; any other stat failure is Unreadable with the
        // system's text.
        const int error = errno;
        if (error == ENOENT)
            return BatchOutcome{input, BatchResult::Missing, "no such file"};
        return BatchOutcome{input, BatchResult::Unreadable, std::strerror(error)};
    }
    if (S_ISDIR(info.st_mode))
        return BatchOutcome{input, BatchResult::Unreadable, "a folder, not a file"};
    if (!S_ISREG(info.st_mode))
        return BatchOutcome{input, BatchResult::Unreadable, notRegularFileReason(info.st_mode)};
    // O_NONBLOCK lets open return at once; the descriptor only proves the file can be opened and
    // is closed straight away.
    const int descriptor = ::open(input.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return BatchOutcome{input, BatchResult::Unreadable, std::strerror(errno)};
    ::close(descriptor);
    return std::nullopt;
}

std::string firstLine(const std::string& text)
{
    // Without a newline, find gives npos and the whole text is returned.
    return text.substr(0, text.find('\n'));
}

// Hard links to the files installed once: the same bytes without writing them again (each command
// replaces a file whole, so no input ever writes into a linked file). Where a link cannot be made the
// installation writes the file.
void linkInstalledFiles(const std::filesystem::path& installed, const DriveMapping& drive)
{
    const DriveMapping source(installed);
    std::error_code error;
    std::filesystem::create_directories(drive.map(KoldarFolder).native, error);
    // Each link's failure is left in the error code and ignored.
    for (const char* file : {BackgroundBitmap, HelpFile, ManualPage})
        std::filesystem::create_hard_link(source.map(file).native, drive.map(file).native, error);
}

// The batch's own folder of installed files: the prefix and a process number.
bool isInstalledOnceName(const std::string& name)
{
    const std::string_view prefix = InstalledOnceFolder;
    // Example: ".specdesk-installed123" matches; the bare prefix, or the prefix followed by "x",
    // does not.
    return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

bool isResultOrMessage(const std::string& line)
{
    // rfind with position 0 tests whether the line starts with the kind.
    for (const char* kind : {"measure: ", "continuum: ", "xcorr: ", "mark: ", "statistics: ", "message: "})
        if (line.rfind(kind, 0) == 0)
            return true;
    return false;
}

// The program's working files (the background, the manual, the copies of the input, the intermediate
// tables) are most of the bytes; what a survey keeps is the log, the measurements and what the script saved.
void removeWhatIsNotKept(const std::filesystem::path& folder, BatchKeep keep, std::string& output)
{
    std::error_code error;
    // None drops the whole folder and clears output, so no working folder is reported.
    if (keep == BatchKeep::None) {
        std::filesystem::remove_all(folder, error);
        output.clear();
        return;
    }
    if (keep == BatchKeep::All)
        return;
    // Results: removes every file under the working folder except the measurements file, and keeps
    // what the script saved elsewhere in the folder.
    const DriveMapping drive(folder);
    const std::filesystem::path measurements = drive.map(LinesFile).native;
    const std::filesystem::path working = drive.map(WorkingFolder).native;
    std::vector<std::filesystem::path> removed;
    // Files are collected first and removed afterwards, so removal does not disturb the running
    // directory iteration; the walk stops at its first error.
    for (auto entry = std::filesystem::recursive_directory_iterator(working, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error))
        if (!entry->is_directory(error) && entry->path() != measurements)
            removed.push_back(entry->path());
    for (const std::filesystem::path& file : removed)
        std::filesystem::remove(file, error);
    // Folders left empty go too (removing a folder that is not empty does nothing).
    std::filesystem::remove(measurements.parent_path(), error);
    std::filesystem::remove(working, error);
}
} // namespace

const char* resultWord(BatchResult result)
{
    switch (result) {
    case BatchResult::Ok:
        return "ok";
    case BatchResult::Failed:
        return "failed";
    case BatchResult::Missing:
        return "missing";
    case BatchResult::Unreadable:
        return "unreadable";
    case BatchResult::NotRun:
        return "not run";
    }
    // Reached only for a value outside the listed results.
    return "failed";
}

std::vector<std::string> workingFolderNames(const std::vector<std::string>& inputs)
{
    std::vector<std::string> names;
    std::set<std::string> taken;
    for (const std::string& input : inputs) {
        std::string name = std::filesystem::path(input).filename().string();
        if (name.empty() || name == "." || name == "..")
            name = "input";
        // An input may itself be named like the folder of an earlier one ("s.txt-2").
        std::string unique = name;
        // Names are also kept clear of manifest and installed-once names. Example: inputs a/s.txt,
        // b/s.txt, s.txt-2 get s.txt, s.txt-2 and s.txt-2-2. An input with no file name part gets
        // "input".
        for (int use = 2; taken.count(unique) != 0 || isManifestName(unique) || isInstalledOnceName(unique);
             ++use)
            unique = name + "-" + std::to_string(use);
        taken.insert(unique);
        names.push_back(unique);
    }
    return names;
}

void installOnce(const std::filesystem::path& folder, const std::string& helpText)
{
    installWorkingFiles(DriveMapping(folder), helpText);
}

void checkScriptLines(const std::string& script, const std::vector<std::string>& parameterNames)
{
    // Parameters stand for a number, the output placeholders for a path.
    Placeholders standIns{{"OUT", "OUT"}, {"NAME", "NAME"}};
    for (const std::string& name : parameterNames)
        standIns[name] = "1";
    // The controls as the window starts; nothing of it is run.
    HeadlessSession window([](const std::string&) {}, DriveMapping(std::filesystem::path()), '.');
    std::istringstream lines(script);
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        try {
            // The table placeholder becomes the path "TABLE" before the other placeholders are
            // filled in. Lines that yield no step are skipped.
            if (const auto step =
                    parseScriptLine(withPlaceholders(withTableSubstituted(line, "TABLE"), standIns)))
                checkStepNames(window.app(), *step);
        } catch (const ScriptFault& fault) {
            throw ScriptFault("script line " + std::to_string(lineNumber) + ": " + fault.what());
        }
    }
}

namespace {

BatchOutcome runInputInFolder(const std::string& script, const std::string& input,
                              const std::filesystem::path& folder, const std::string& helpText,
                              const BatchSettings& settings, const std::optional<Placeholders>& parameters,
                              std::chrono::steady_clock::time_point started)
{
    if (auto unreadable = unreadableInput(input))
        return *unreadable;
    // With --params, an input without a row fails before its folder is made.
    if (settings.parametersGiven && !parameters)
        return BatchOutcome{input, BatchResult::Failed, "the parameters table has no row for it"};
    BatchOutcome outcome{input, BatchResult::Ok, ""};
    outcome.output = folder.string();
    ScriptSurroundings surroundings{folder, parameters.value_or(Placeholders()), std::nullopt};
    // The deadline counts from started, so setting up the folder uses up part of it; for example,
    // 2.5 seconds is turned into 2.5 seconds of steady_clock.
    if (settings.timeoutSeconds)
        surroundings.deadline = started + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                              std::chrono::duration<double>(*settings.timeoutSeconds));
    std::string log;
    try {
        std::filesystem::create_directories(folder);
        // Written before anything runs and replaced at the end, so a folder with this text marks
        // an input whose run never finished.
        replaceFileWhole({"session.log", folder / "session.log"},
                         "unfinished: the batch ended before this input was done\r\n");
        const DriveMapping drive(folder);
        if (!settings.installedOnce.empty())
            linkInstalledFiles(settings.installedOnce, drive);
        installWorkingFiles(drive, helpText);

        HeadlessSession session(
            [&](const std::string& line) {
                log += line + "\r\n";
                if (isResultOrMessage(line))
                    outcome.lines.push_back(line);
                if (outcome.message.empty() && line.rfind("error: ", 0) == 0) {
                    outcome.result = BatchResult::Failed;
                    outcome.message = line.substr(7);
                }
            },
            drive);
        if (settings.window)
            session.ui().setStandingAnswer("window", *settings.window);
        std::ostringstream faults;
        std::istringstream lines(script);
        const int status =
            session.startAndRun({input}, lines, faults, folder, settings.scriptFolder, surroundings);
        // Counts as timed out only when the script did not run to its end and the deadline has
        // passed.
        outcome.timedOut = status != ScriptRan && surroundings.deadline &&
                           std::chrono::steady_clock::now() > *surroundings.deadline;
        std::istringstream faultLines(faults.str());
        for (std::string line; std::getline(faultLines, line);)
            log += line + "\r\n";
        // A script fault overrides any earlier "error: " message with the first fault line.
        if (status != ScriptRan) {
            outcome.result = BatchResult::Failed;
            outcome.message = firstLine(faults.str());
        }
    } catch (const std::exception& failure) {
        outcome.result = BatchResult::Failed;
        outcome.message = failure.what();
    }
    // The full log replaces the placeholder. Failing to write it turns only an Ok result into
    // Failed, so an earlier reason is kept.
    try {
        replaceFileWhole({"session.log", folder / "session.log"}, log);
    } catch (const FileError& error) {
        if (outcome.result == BatchResult::Ok) {
            outcome.result = BatchResult::Failed;
            outcome.message = error.what();
        }
    }
    // Done last, so session.log is already written; it stays unless keep is None.
    removeWhatIsNotKept(folder, settings.keep, outcome.output);
    return outcome;
}

} // namespace

BatchOutcome runBatchInput(const std::string& script, const std::string& input,
                           const std::filesystem::path& folder, const std::string& helpText,
                           const BatchSettings& settings, const std::optional<Placeholders>& parameters)
{
    // Taken before the unreadable check, so seconds and the timeout both cover the whole input.
    const auto started = std::chrono::steady_clock::now();
    BatchOutcome outcome = runInputInFolder(script, input, folder, helpText, settings, parameters, started);
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return outcome;
}
