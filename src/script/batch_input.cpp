#include "script/batch_input.h"

#include "app/installation.h"
#include "platform/app_error.h"
#include "platform/atomic_file.h"
#include "recording/script_parser.h"
#include "recording/script_writer.h"
#include "script/headless_session.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// What an input is when it cannot be read, or nothing when it can.
std::optional<BatchOutcome> unreadableInput(const std::string& input)
{
    std::error_code error;
    if (!std::filesystem::exists(input, error))
        return BatchOutcome{input, BatchResult::Missing, "no such file"};
    if (std::filesystem::is_directory(input, error))
        return BatchOutcome{input, BatchResult::Unreadable, "a folder, not a file"};
    errno = 0;
    std::ifstream file(input, std::ios::binary);
    if (!file.is_open())
        return BatchOutcome{input, BatchResult::Unreadable,
                            errno != 0 ? std::strerror(errno) : "cannot be opened"};
    return std::nullopt;
}

std::string firstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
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
    }
    return "failed";
}

std::vector<std::string> workingFolderNames(const std::vector<std::string>& inputs)
{
    std::vector<std::string> names;
    std::map<std::string, int> uses;
    for (const std::string& input : inputs) {
        std::string name = std::filesystem::path(input).filename().string();
        if (name.empty() || name == "." || name == "..")
            name = "input";
        const int use = ++uses[name];
        names.push_back(use == 1 ? name : name + "-" + std::to_string(use));
    }
    return names;
}

void checkScriptLines(const std::string& script)
{
    // The controls as the window starts; nothing of it is run.
    HeadlessSession window([](const std::string&) {}, DriveMapping(std::filesystem::path()), '.');
    std::istringstream lines(script);
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        try {
            if (const auto step = parseScriptLine(withTableSubstituted(line, "TABLE")))
                checkStepNames(window.app(), *step);
        } catch (const ScriptFault& fault) {
            throw ScriptFault("script line " + std::to_string(lineNumber) + ": " + fault.what());
        }
    }
}

BatchOutcome runBatchInput(const std::string& script, const std::string& input,
                           const std::filesystem::path& folder, const std::string& helpText)
{
    if (auto unreadable = unreadableInput(input))
        return *unreadable;
    BatchOutcome outcome{input, BatchResult::Ok, ""};
    std::string log;
    try {
        std::filesystem::create_directories(folder);
        const DriveMapping drive(folder);
        installWorkingFiles(drive, helpText);

        HeadlessSession session(
            [&](const std::string& line) {
                log += line + "\r\n";
                if (outcome.message.empty() && line.rfind("error: ", 0) == 0) {
                    outcome.result = BatchResult::Failed;
                    outcome.message = line.substr(7);
                }
            },
            drive);
        std::ostringstream faults;
        std::istringstream lines(script);
        int status = session.start({input}, faults);
        if (status == ScriptRan)
            status = session.run(lines, faults, folder);
        std::istringstream faultLines(faults.str());
        for (std::string line; std::getline(faultLines, line);)
            log += line + "\r\n";
        if (status != ScriptRan) {
            outcome.result = BatchResult::Failed;
            outcome.message = firstLine(faults.str());
        }
    } catch (const std::exception& failure) {
        outcome.result = BatchResult::Failed;
        outcome.message = failure.what();
    }
    try {
        replaceFileWhole({"session.log", folder / "session.log"}, log);
    } catch (const FileError& error) {
        if (outcome.result == BatchResult::Ok) {
            outcome.result = BatchResult::Failed;
            outcome.message = error.what();
        }
    }
    return outcome;
}
