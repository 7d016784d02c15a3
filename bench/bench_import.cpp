// Importing a spectrum from start-up to the first plot drawn: the SDSS spectrum file (3842 rows,
// 222 masked, σ from ivar) and a synthetic 30000-point FITS image (the most a table holds), without
// and with an ERROR image (σ into the third column of the table and read back by the table reading). Each is
// timed in process (a fresh context, start-up with the file as its argument: read, import, F0.txt, ranging,
// drawing) and as a whole run of specdesk-script, from the start of the process to its end after the
// first plot.

#include "app/rooms.h"
#include "app/startup.h"
#include "core/app_context.h"
#include "core/command_runner.h"
#include "import/fits_spectrum_writer.h"
#include "platform/bitmap_file.h"
#include "support/null_ui.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// The user sees only the last message or error of the start-up.
class QuietUi : public NullUi {
  public:
    void showMessage(const std::string& text) override { seen = "message: " + text.substr(0, 100); }
    void reportError(const std::string& text) override { seen = "error: " + text.substr(0, 100); }
    std::string seen;
};

/** A drive C as the set-up program leaves it, removed at the end. */
struct BenchDrive {
    BenchDrive()
    {
        fs::create_directories(root / "VELK" / "KOLDAR");
        writeBitmapFile(FilePath{"initialBMP.bmp", root / "VELK" / "initialBMP.bmp"},
                        Raster::blank16Colour());
    }
    ~BenchDrive() { fs::remove_all(root); }
    fs::path root = fs::temp_directory_path() / ("specdesk-import-bench-" + std::to_string(::getpid()));
};

fs::path sdssFile()
{
    return fs::path(SPECDESK_SOURCE_DIR) / "tests/import/data/spectra/spec-0266-51602-0031.fits";
}

fs::path syntheticFile(const fs::path& folder, bool withSigma)
{
    std::vector<Extended> x;
    std::vector<Extended> y;
    std::vector<Extended> sigma;
    for (int i = 0; i < 30000; ++i) {
        x.push_back(4000 + i * 0.25L);
        y.push_back(1 + 0.5 * std::sin(i / 300.0));
        sigma.push_back(0.01 + 0.005 * std::cos(i / 70.0));
    }
    FitsExportExtras extras;
    if (withSigma)
        extras.sigma = sigma;
    const fs::path file = folder / (withSigma ? "synthetic_30000_sigma.fits" : "synthetic_30000.fits");
    std::ofstream(file, std::ios::binary) << writeFitsSpectrum(x, y, "synthetic", extras).bytes;
    return file;
}

void inProcess(benchmark::State& state, const std::function<fs::path(const fs::path&)>& file)
{
    BenchDrive drive;
    const fs::path spectrum = file(drive.root);
    QuietUi ui;
    for (auto _ : state) {
        const auto app = makeProgramApp(ui, DriveMapping(drive.root), '.');
        runCommand(*app, [&spectrum](App& a) { startpart(a, {spectrum.string()}); });
        state.counters["points"] = app->state.PointCount;
    }
    state.SetLabel(ui.seen);
}

void wholeProcess(benchmark::State& state, const std::function<fs::path(const fs::path&)>& file)
{
    BenchDrive drive;
    const fs::path spectrum = file(drive.root);
    const fs::path script = drive.root / "empty.script";
    std::ofstream(script) << "# start-up only\n";
    const std::string program = SPECDESK_SCRIPT_PROGRAM;
    std::vector<std::string> environment{"SPECDESK_DRIVE_C=" + drive.root.string()};
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (std::string(*entry).rfind("SPECDESK_DRIVE_C=", 0) != 0)
            environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string scriptArgument = script.string();
    std::string spectrumArgument = spectrum.string();
    std::string programArgument = program;
    char* argv[] = {programArgument.data(), scriptArgument.data(), spectrumArgument.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) {
            state.SkipWithError("specdesk-script cannot be started");
            break;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("specdesk-script failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

void sdss_in_process(benchmark::State& state)
{
    inProcess(state, [](const fs::path&) { return sdssFile(); });
}

void synthetic_30000_in_process(benchmark::State& state)
{
    inProcess(state, [](const fs::path& folder) { return syntheticFile(folder, false); });
}

void synthetic_30000_with_sigma_in_process(benchmark::State& state)
{
    inProcess(state, [](const fs::path& folder) { return syntheticFile(folder, true); });
}

void sdss_process_start_to_first_plot(benchmark::State& state)
{
    wholeProcess(state, [](const fs::path&) { return sdssFile(); });
}

void synthetic_30000_process_start_to_first_plot(benchmark::State& state)
{
    wholeProcess(state, [](const fs::path& folder) { return syntheticFile(folder, false); });
}

} // namespace

BENCHMARK(sdss_in_process)->Unit(benchmark::kMillisecond);
BENCHMARK(synthetic_30000_in_process)->Unit(benchmark::kMillisecond);
BENCHMARK(synthetic_30000_with_sigma_in_process)->Unit(benchmark::kMillisecond);
BENCHMARK(sdss_process_start_to_first_plot)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(synthetic_30000_process_start_to_first_plot)->Unit(benchmark::kMillisecond)->UseRealTime();
