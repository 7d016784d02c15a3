#pragma once

#include "script/batch_input.h"

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/** @brief One script to run on many inputs, each in its own working folder. */
struct BatchPlan {
    std::string script;
    std::vector<std::string> inputs;
    std::vector<std::filesystem::path> folders;
    std::string helpText;
    BatchSettings settings;
    /** @brief The parameters of each input (one for each when `settings.parametersGiven`, nothing for an
     * input without a row); empty without `--params`. */
    std::vector<std::optional<Placeholders>> parameters;
    /** @brief Inputs run at the same time, each on a thread of its own with an application of its own. */
    unsigned jobs = 1;
    /** @brief Set (to the signal's number) when the user asks the batch to stop: no further input is
     * started, those running finish. Nothing when the batch cannot be stopped. */
    const std::atomic<int>* stop = nullptr;
};

/** @brief Called, one call at a time, as each input finishes: its position among the inputs, its
 * outcome and how many are done. */
using BatchProgress =
    std::function<void(std::size_t position, const BatchOutcome& finished, std::size_t done)>;

/** @brief Runs the plan; the outcomes are in the order of the inputs, "not run" for those a stop left
 * unstarted. A failing input never stops the others. */
std::vector<BatchOutcome> runBatch(const BatchPlan& plan, const BatchProgress& progress);
