#include "script/batch_command.h"
#include "core/working_files.h"

#include "platform/app_error.h"
#include "platform/atomic_file.h"
#include "platform/drive_mapping.h"
#include "platform/table_text.h"
#include "recording/scripted_ui.h"
#include "script/batch_options.h"
#include "script/batch_report.h"
#include "script/batch_runner.h"
#include "script/script_runner.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

class BatchStop : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::string readScript(const std::string& name)
{
    std::ostringstream text;
    if (name == "-") {
        text << std::cin.rdbuf();
        return text.str();
    }
    std::error_code error;
    std::ifstream file;
    if (!std::filesystem::is_directory(name, error))
        file.open(name, std::ios::binary);
    if (!file.is_open())
        throw BatchStop("cannot read the script \"" + name + "\"");
    text << file.rdbuf();
    return text.str();
}

// Made, and tried with a file of its own, before any input is run.
std::filesystem::path preparedOutputFolder(const std::filesystem::path& out)
{
    std::error_code error;
    std::filesystem::create_directories(out, error);
    const std::filesystem::path folder = std::filesystem::absolute(out, error);
    const std::filesystem::path probe = folder / (".specdesk-write-test-" + std::to_string(::getpid()));
    try {
        replaceFileWhole({probe.string(), probe}, "");
    } catch (const FileError& failure) {
        throw BatchStop("the output folder \"" + out.string() + "\" cannot be written: " + failure.what());
    }
    std::filesystem::remove(probe, error);
    return folder;
}

// The installed help file goes into every working folder, so "Help" shows the same there.
std::string installedHelpText()
{
    try {
        return readWholeFile(DriveMapping::fromEnvironment().map(HelpFile), MaxTableFileBytes);
    } catch (const FileError&) {
        return "";
    }
}

// A signal handler can reach nothing but a global: the signal that asked the batch to stop, 0 before.
std::atomic<int> stopSignal{0};

void askToStop(int signal)
{
    stopSignal.store(signal);
}

/** While it lives, SIGINT and SIGTERM ask the batch to stop; a second one ends the program as usual. */
class StopOnSignals {
  public:
    StopOnSignals()
    {
        stopSignal.store(0);
        struct sigaction action {};
        action.sa_handler = askToStop;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        ::sigaction(SIGINT, &action, &savedInterrupt_);
        ::sigaction(SIGTERM, &action, &savedTerminate_);
    }
    ~StopOnSignals()
    {
        ::sigaction(SIGINT, &savedInterrupt_, nullptr);
        ::sigaction(SIGTERM, &savedTerminate_, nullptr);
    }
    StopOnSignals(const StopOnSignals&) = delete;
    StopOnSignals& operator=(const StopOnSignals&) = delete;

  private:
    struct sigaction savedInterrupt_ {};
    struct sigaction savedTerminate_ {};
};

unsigned coreCount()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

int runBatchCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& progress,
                    bool terminal)
{
    BatchOptions options;
    BatchPlan plan;
    try {
        options = parseBatchOptions(arguments);
        plan.script = readScript(options.script);
        checkScriptLines(plan.script);
        plan.settings.scriptFolder = scriptFolderOf(options.script);
        plan.settings.window = options.window;
        const std::filesystem::path outFolder = preparedOutputFolder(options.out);
        const std::vector<std::string> names = workingFolderNames(options.inputs);
        for (const std::size_t i : shardPositions(options.inputs.size(), options.shard, options.shards)) {
            std::error_code error;
            const std::filesystem::path absolute = std::filesystem::absolute(options.inputs[i], error);
            plan.inputs.push_back(error ? options.inputs[i] : absolute.string());
            plan.folders.push_back(outFolder / names[i]);
        }
    } catch (const BatchUsageError& error) {
        progress << "specdesk-script: " << error.what() << "\n"
                 << "usage: specdesk-script SCRIPT --each FILE... [--out DIR] [--jobs N] [--shard K/N] "
                    "[--window X1 X2]\n";
        return ScriptFaulty;
    } catch (const std::runtime_error& error) {
        // A script line the runner cannot read, an unreadable script, an output folder that cannot be
        // written.
        progress << "specdesk-script: " << error.what() << std::endl;
        return ScriptFaulty;
    }
    plan.helpText = installedHelpText();
    plan.jobs = options.jobs != 0 ? options.jobs : coreCount();

    // The summary shows each input as the user named it.
    std::vector<std::string> named;
    for (const std::size_t i : shardPositions(options.inputs.size(), options.shard, options.shards))
        named.push_back(options.inputs[i]);
    const std::size_t total = plan.inputs.size();
    const auto started = std::chrono::steady_clock::now();
    const auto report = [&](std::size_t position, const BatchOutcome& finished, std::size_t done) {
        BatchOutcome shown = finished;
        shown.input = named[position];
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (terminal)
            progress << "\r" << progressBar(done, total, elapsed) << std::flush;
        else
            progress << progressLine(shown, done, total) << std::endl;
    };
    if (terminal)
        progress << progressBar(0, total, 0) << std::flush;
    std::vector<BatchOutcome> outcomes;
    int stoppedBy = 0;
    {
        const StopOnSignals stopping;
        plan.stop = &stopSignal;
        outcomes = runBatch(plan, report);
        stoppedBy = stopSignal.load();
    }
    if (terminal)
        progress << std::endl;

    bool allOk = true;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        outcomes[i].input = named[i];
        allOk = allOk && outcomes[i].result == BatchResult::Ok;
    }
    out << summaryTable(outcomes) << std::flush;
    if (stoppedBy != 0) {
        progress << "specdesk-script: stopped by " << (stoppedBy == SIGINT ? "SIGINT" : "SIGTERM")
                 << "; the inputs not run are listed as such" << std::endl;
        return BatchStoppedBySignal + stoppedBy;
    }
    return allOk ? 0 : 1;
}
