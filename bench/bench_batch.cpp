// A batch of many spectra through one recorded session: 1000 copies (SPECDESK_BATCH_FILES) of a
// 30000-point spectrum, each started on, plotted, fitted through three picked points and corrected for a
// red shift in a working folder of its own, on one job and on two. The counter files_per_second is the
// figure to report:
//   bench_batch --benchmark_counters_tabular=true

#include "script/batch_runner.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* const FitAndRedShift = "click Button11\n"
                                   "mouseup Image1 100 300\n"
                                   "mouseup Image1 400 290\n"
                                   "mouseup Image1 700 280\n"
                                   "click Button15\n"
                                   "text Edit10 0.01\n"
                                   "click Button23\n";

std::size_t fileCount()
{
    const char* text = std::getenv("SPECDESK_BATCH_FILES");
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : 1000;
}

// A sloping continuum with an absorption line and some ripple, 0.1 apart from 4000 on.
std::string spectrum30000()
{
    std::string text;
    char line[64];
    for (int i = 0; i < 30000; ++i) {
        const double x = 4000 + i * 0.1;
        const double y =
            1000 + 0.05 * (x - 4000) - 300 * std::exp(-std::pow((x - 5000) / 2, 2)) + 5 * std::sin(i * 0.37);
        std::snprintf(line, sizeof line, "%.1f %.4f\r\n", x, y);
        text += line;
    }
    return text;
}

/** The inputs, made once, and a place for the working folders; removed at the end. */
struct BatchInputs {
    fs::path root = fs::temp_directory_path() / ("specdesk-bench-batch-" + std::to_string(::getpid()));
    std::vector<std::string> inputs;

    BatchInputs()
    {
        fs::create_directories(root / "in");
        const std::string bytes = spectrum30000();
        for (std::size_t i = 0; i < fileCount(); ++i) {
            const fs::path input = root / "in" / ("spec" + std::to_string(i) + ".txt");
            std::ofstream(input, std::ios::binary) << bytes;
            inputs.push_back(input.string());
        }
    }
    ~BatchInputs() { fs::remove_all(root); }
};

BatchInputs& batchInputs()
{
    static BatchInputs inputs;
    return inputs;
}

void BM_batch_fit_and_red_shift(benchmark::State& state)
{
    BatchInputs& made = batchInputs();
    BatchPlan plan;
    plan.script = FitAndRedShift;
    plan.inputs = made.inputs;
    plan.jobs = static_cast<unsigned>(state.range(0));
    const fs::path out = made.root / ("out-" + std::to_string(plan.jobs));
    for (std::size_t i = 0; i < made.inputs.size(); ++i)
        plan.folders.push_back(out / ("spec" + std::to_string(i) + ".txt"));

    std::size_t failed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(out);
        state.ResumeTiming();
        for (const BatchOutcome& outcome :
             runBatch(plan, [](std::size_t, const BatchOutcome&, std::size_t) {}))
            failed += outcome.result == BatchResult::Ok ? 0 : 1;
    }
    fs::remove_all(out);
    if (failed > 0)
        state.SkipWithError("some inputs failed");
    state.counters["files"] = static_cast<double>(made.inputs.size());
    state.counters["files_per_second"] = benchmark::Counter(static_cast<double>(made.inputs.size()),
                                                            benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_batch_fit_and_red_shift)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("jobs")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
