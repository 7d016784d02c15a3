#pragma once

#include "platform/describing_ui.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/** @brief A command line of a batch that cannot be run as written. */
class BatchUsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/** @brief `specdesk-script SCRIPT --each FILE... [--out DIR] [--jobs N] [--shard K/N] [--window X1 X2]`. */
struct BatchOptions {
    std::string script;
    std::vector<std::string> inputs;
    std::filesystem::path out = "specdesk-out";
    /** @brief Runs at the same time; 0 for one per core. */
    unsigned jobs = 0;
    /** @brief This run takes shard `shard` of `shards` (counting from 1). */
    std::size_t shard = 1;
    std::size_t shards = 1;
    /** @brief `--window X1 X2`: the answer to the X window question of a long spectrum's start-up
     * import, as `answer window X1 X2` gives it; nothing when not given. */
    std::optional<QueuedAnswer> window;
};

/** @brief Whether a command line of specdesk-script (without the program) asks for a batch. */
bool isBatchCommandLine(const std::vector<std::string>& arguments);

/**
 * @brief Reads a batch command line (without the program). Options may come anywhere after the
 * script; "--" ends them, so the words after it are input files whatever they look like. Throws
 * BatchUsageError naming what is wrong.
 */
BatchOptions parseBatchOptions(const std::vector<std::string>& arguments);

/** @brief The positions of the inputs shard `shard` of `shards` takes: every `shards`-th input,
 * starting with input number `shard` (counting from 1). */
std::vector<std::size_t> shardPositions(std::size_t inputCount, std::size_t shard, std::size_t shards);
