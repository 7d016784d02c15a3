/*
 * Runs one script over many inputs as a batch, and joins catalogues into one. runBatchCommand
 * first does everything that can fail without touching an input: it parses the options, reads and
 * checks the script, makes and tries the output folder, resets or reads the manifest, and builds a
 * BatchPlan from the inputs of this shard that an earlier run has not done. Any fault there
 * returns ScriptFaulty. It then installs the shared files once and runs the plan under
 * StopOnSignals. A report callback passes each finished outcome to BatchRecords for the manifest
 * and draws progress. Last, it puts the fresh and earlier outcomes back into the order the user
 * gave them, for the summary table and the catalogue.
 */
#include "script/batch_command.h"
#include "core/working_files.h"

#include "platform/app_error.h"
#include "platform/atomic_file.h"
#include "platform/drive_mapping.h"
#include "platform/table_text.h"
#include "recording/scripted_ui.h"
#include "script/batch_catalogue.h"
#include "script/batch_manifest.h"
#include "script/batch_options.h"
#include "script/batch_report.h"
#include "script/batch_runner.h"
#include "script/parameter_table.h"
#include "script/script_runner.h"
#include "script/sha256.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

// Derived from std::runtime_error, so runBatchCommand's runtime_error handler reports it and
// returns ScriptFaulty like any other set-up fault.
class BatchStop : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// "-" reads the whole script from standard input. A folder is never opened, so it ends in the same
// BatchStop as a missing or unreadable file.
std::string readScript(const std::string& name)
{
    std::ostringstream text;
    if (name == "-") {
        text << std::cin.rdbuf();
        return text.str();
    }
    std::error_code error;
    std::ifstream file;
    // With an error code, is_directory gives false instead of throwing when the path cannot be
    // checked; the open below then decides.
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
    // Errors from making the folder are ignored here: the probe write below is the test that
    // counts.
    std::error_code error;
    std::filesystem::create_directories(out, error);
    const std::filesystem::path folder = std::filesystem::absolute(out, error);
    // The process number in the probe's name keeps shards that write into the same folder at once
    // from using the same probe file.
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
        // A help file that cannot be read gives "" instead of stopping the batch.
        return readWholeFile(DriveMapping::fromEnvironment().map(HelpFile), MaxTableFileBytes);
    } catch (const FileError&) {
        return "";
    }
}

// A signal handler can reach nothing but a global: the signal that asked the batch to stop, 0 before.
std::atomic<int> stopSignal{0};

// Only stores the number; the batch reads stopSignal itself and decides what to do.
void askToStop(int signal)
{
    stopSignal.store(signal);
}

/** While it lives, SIGINT and SIGTERM ask the batch to stop; a second one ends the program as usual. */
class StopOnSignals {
  public:
    StopOnSignals()
    {
        // Cleared first, so a signal caught by an earlier batch in the same process does not stop
        // this one.
        stopSignal.store(0);
        struct sigaction action {};
        action.sa_handler = askToStop;
        sigemptyset(&action.sa_mask);
        // SA_RESETHAND puts back the default action once the handler has run, so a second SIGINT
        // or SIGTERM ends the program.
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
    // The dispositions in force before, put back by the destructor.
    struct sigaction savedInterrupt_ {};
    struct sigaction savedTerminate_ {};
};

unsigned coreCount()
{
    // hardware_concurrency gives 0 when the count is unknown; max makes it at least one job.
    return std::max(1u, std::thread::hardware_concurrency());
}

/** What a batch keeps of its inputs besides their working folders: the manifest, line by line, and the
 * catalogue's rows. */
class BatchRecords {
  public:
    BatchRecords(std::filesystem::path manifest, CatalogueProvenance provenance, std::ostream& progress)
        : manifest_(std::move(manifest)), provenance_(std::move(provenance)), progress_(progress)
    {
    }

    // Called once for each finished input. When appending to the manifest fails, the reason is
    // printed only the first time, and the batch goes on without those manifest lines.
    void finished(const BatchOutcome& outcome)
    {
        try {
            appendManifestLine(manifest_,
                               manifestLine(outcome, inputQuality(outcome), provenance_.scriptSha256));
        } catch (const FileError& error) {
            if (!manifestFailed_)
                progress_ << "specdesk-script: " << error.what() << std::endl;
            manifestFailed_ = true;
        }
    }

    std::vector<CatalogueRow> rows(const std::vector<BatchOutcome>& outcomes) const
    {
        std::vector<CatalogueRow> all;
        for (const BatchOutcome& outcome : outcomes) {
            // A stopped batch writes the catalogue so far: what it did not run has no row yet.
            if (outcome.result == BatchResult::NotRun)
                continue;
            for (CatalogueRow& row : catalogueRows(outcome, provenance_))
                all.push_back(std::move(row));
        }
        return all;
    }

  private:
    std::filesystem::path manifest_;
    CatalogueProvenance provenance_;
    std::ostream& progress_;
    // Set after the first manifest failure; it keeps later failures from being printed again.
    bool manifestFailed_ = false;
};

// One entry for each plan input, in the same order. It is nullopt where the table has no row,
// which runInputInFolder turns into a failed input because parametersGiven is set.
std::vector<std::optional<Placeholders>> parametersOf(const ParameterTable& table,
                                                      const std::vector<std::string>& inputs)
{
    std::vector<std::optional<Placeholders>> parameters;
    for (const std::string& input : inputs) {
        const Placeholders* row = table.rowFor(input);
        parameters.push_back(row != nullptr ? std::optional<Placeholders>(*row) : std::nullopt);
    }
    return parameters;
}

// Every input builds and frees the same large blocks (the state's arrays, the picture, the tables):
// kept by malloc instead of handed back to the kernel, they are not faulted in and zeroed again for
// each input.
void keepFreedMemoryForReuse()
{
    // Blocks below 64 MiB come from the heap instead of their own mappings, and up to 256 MiB of
    // free memory at the top of the heap is kept before any is given back.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

} // namespace

int runBatchCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& progress,
                    bool terminal)
{
    BatchOptions options;
    BatchPlan plan;
    std::filesystem::path manifest;
    std::string scriptHash;
    // The inputs of this shard as the user named them, and those an earlier run did (by position).
    std::vector<std::string> named;
    // Parallel to named: the earlier outcome of each input, or nullopt when it must run now.
    std::vector<std::optional<BatchOutcome>> doneBefore;
    // Example: named a, b, c with b done before gives planned {0, 2} and plan inputs a, c, so plan
    // position 1 maps back to c.
    std::vector<std::size_t> planned; // the position of each input of the plan among `named`
    try {
        options = parseBatchOptions(arguments);
        plan.script = readScript(options.script);
        std::optional<ParameterTable> parameters;
        if (options.params)
            parameters = ParameterTable::read(*options.params);
        // The table's column names are passed so that lines using parameter placeholders pass the
        // check.
        checkScriptLines(plan.script, parameters ? parameters->columns() : std::vector<std::string>());
        plan.settings.scriptFolder = scriptFolderOf(options.script);
        plan.settings.window = options.window;
        plan.settings.keep = options.keep;
        plan.settings.timeoutSeconds = options.timeoutSeconds;
        plan.settings.parametersGiven = parameters.has_value();
        const std::filesystem::path outFolder = preparedOutputFolder(options.out);
        scriptHash = sha256Hex(plan.script);
        manifest = manifestPath(outFolder, options.shard, options.shards);
        std::map<std::string, BatchOutcome> done;
        // Earlier outcomes are looked up below by absolute path. Without --resume the manifest is
        // emptied, so lines from an earlier run are not mixed in.
        if (options.resume)
            done = inputsDoneBefore(outFolder, scriptHash);
        else
            replaceFileWhole({manifest.string(), manifest}, "");
        // Names are made for all inputs, not only this shard's, so each shard gives an input the
        // same folder name.
        const std::vector<std::string> names = workingFolderNames(options.inputs);
        for (const std::size_t i : shardPositions(options.inputs.size(), options.shard, options.shards)) {
            std::error_code error;
            const std::filesystem::path absolute = std::filesystem::absolute(options.inputs[i], error);
            // When the absolute path cannot be made, the name as given is used.
            const std::string input = error ? options.inputs[i] : absolute.string();
            named.push_back(options.inputs[i]);
            // An input done before keeps its slot in named and doneBefore but is left out of the
            // plan.
            if (const auto found = done.find(input); found != done.end()) {
                doneBefore.push_back(found->second);
                continue;
            }
            doneBefore.push_back(std::nullopt);
            planned.push_back(named.size() - 1);
            plan.inputs.push_back(input);
            plan.folders.push_back(outFolder / names[i]);
        }
        if (parameters)
            plan.parameters = parametersOf(*parameters, plan.inputs);
    } catch (const BatchUsageError& error) {
        progress << "specdesk-script: " << error.what() << "\n" << BatchUsage;
        return ScriptFaulty;
    } catch (const std::runtime_error& error) {
        // A script line the runner cannot read, an unreadable script or parameters table, an output
        // folder that cannot be written.
        progress << "specdesk-script: " << error.what() << std::endl;
        return ScriptFaulty;
    }
    plan.helpText = installedHelpText();
    // --jobs 0 or absent means one job for each core.
    plan.jobs = options.jobs != 0 ? options.jobs : coreCount();
    const std::filesystem::path installed =
        std::filesystem::absolute(options.out) / (InstalledOnceFolder + std::to_string(::getpid()));
    // If the single install fails, installedOnce stays empty and each input writes its own files.
    try {
        installOnce(installed, plan.helpText);
        plan.settings.installedOnce = installed;
    } catch (const FileError&) {
        // Each input installs its own files, as it would anyway.
    }
    BatchRecords records(manifest, {SPECDESK_VERSION, scriptHash}, progress);

    const std::size_t total = plan.inputs.size();
    const auto started = std::chrono::steady_clock::now();
    // position indexes the plan and done counts finished inputs. The manifest gets the outcome
    // unchanged (absolute path), while the progress line shows the name as the user typed it.
    const auto report = [&](std::size_t position, const BatchOutcome& finished, std::size_t done) {
        records.finished(finished);
        BatchOutcome shown = finished;
        shown.input = named[planned[position]];
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // "\r" redraws the bar over itself on the same terminal line.
        if (terminal)
            progress << "\r" << progressBar(done, total, elapsed) << std::flush;
        else
            progress << progressLine(shown, done, total) << std::endl;
    };
    if (terminal)
        progress << progressBar(0, total, 0) << std::flush;
    std::vector<BatchOutcome> ran;
    int stoppedBy = 0;
    {
        // The scope limits the handlers to the run. stoppedBy is read before the destructor puts
        // the old handlers back.
        const StopOnSignals stopping;
        plan.stop = &stopSignal;
        keepFreedMemoryForReuse();
        ran = runBatch(plan, report);
        stoppedBy = stopSignal.load();
    }
    if (terminal)
        progress << std::endl;
    std::error_code error;
    // Removed only after every input has finished with the linked files; errors are ignored.
    std::filesystem::remove_all(installed, error);

    // Back in the user's order: the fresh outcomes go into the slots of their positions in
    // planned, and the loop below fills the slots of inputs done before.
    std::vector<BatchOutcome> outcomes(named.size());
    for (std::size_t i = 0; i < ran.size(); ++i)
        outcomes[planned[i]] = std::move(ran[i]);
    bool allOk = true;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        // An input done by an earlier run counts toward allOk with its earlier result.
        if (doneBefore[i]) {
            outcomes[i] = *doneBefore[i];
            outcomes[i].message = "done by an earlier run";
        }
        // Every outcome shows the name as typed, replacing the absolute path used while running.
        outcomes[i].input = named[i];
        allOk = allOk && outcomes[i].result == BatchResult::Ok;
    }
    out << summaryTable(outcomes) << std::flush;
    // Written even after a stop. A catalogue that cannot be written makes the exit status 1.
    if (options.catalogue) {
        try {
            writeCatalogue(*options.catalogue, records.rows(outcomes));
        } catch (const FileError& error) {
            progress << "specdesk-script: the catalogue was not written: " << error.what() << std::endl;
            allOk = false;
        }
    }
    if (stoppedBy != 0) {
        progress << "specdesk-script: stopped by " << (stoppedBy == SIGINT ? "SIGINT" : "SIGTERM")
                 << "; the inputs not run are listed as such" << std::endl;
        // For example, SIGINT (2) gives 130, as a shell reports a program ended by that signal.
        return BatchStoppedBySignal + stoppedBy;
    }
    return allOk ? 0 : 1;
}

int runMergeCataloguesCommand(const std::vector<std::string>& arguments, std::ostream& progress)
{
    // arguments[0] is "--merge-catalogues", so OUT and at least one IN need three words.
    if (arguments.size() < 3) {
        progress << "usage: specdesk-script --merge-catalogues OUT IN...\n";
        return ScriptFaulty;
    }
    try {
        mergeCatalogues(arguments[1],
                        std::vector<std::filesystem::path>(arguments.begin() + 2, arguments.end()));
    } catch (const std::runtime_error& error) {
        progress << "specdesk-script: " << error.what() << std::endl;
        return ScriptFaulty;
    }
    return 0;
}
