/*
 * Runs a BatchPlan on worker threads that take input positions from one shared atomic counter, so
 * each position is run once. Outcomes start as NotRun and only a taken position is overwritten,
 * which is what a stop leaves behind; progress calls and the done count share one mutex.
 */
#include "script/batch_runner.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

std::vector<BatchOutcome> runBatch(const BatchPlan& plan, const BatchProgress& progress)
{
    std::vector<BatchOutcome> outcomes;
    for (const std::string& input : plan.inputs)
        outcomes.push_back({input, BatchResult::NotRun, "the batch was stopped before it"});
    const auto stopped = [&plan] { return plan.stop != nullptr && plan.stop->load() != 0; };
    std::atomic<std::size_t> next{0};
    std::mutex reporting;
    std::size_t done = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < plan.inputs.size() && !stopped(); i = next++) {
            outcomes[i] =
                runBatchInput(plan.script, plan.inputs[i], plan.folders[i], plan.helpText, plan.settings,
                              plan.parameters.empty() ? std::nullopt : plan.parameters[i]);
            const std::lock_guard<std::mutex> lock(reporting);
            progress(i, outcomes[i], ++done);
        }
    };
    // The calling thread works too, so 3 jobs start two more threads; the count is at least 1 and
    // at most the number of inputs.
    const std::size_t threads =
        std::clamp<std::size_t>(plan.jobs, 1, std::max<std::size_t>(plan.inputs.size(), 1));
    std::vector<std::thread> workers;
    for (std::size_t t = 1; t < threads; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();
    return outcomes;
}
