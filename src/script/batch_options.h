#pragma once

#include "platform/describing_ui.h"
#include "script/batch_input.h"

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

/** @brief `specdesk-script SCRIPT --each FILE... | --files-from LIST [--out DIR] [--jobs N] [--shard K/N]
 * [--window X1 X2] [--params TABLE.csv] [--catalogue FILE] [--keep none|results|all] [--resume]
 * [--timeout S]`. */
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
    /** @brief `--files-from LIST`: a file naming inputs, one a line, after those of `--each`. */
    std::optional<std::filesystem::path> filesFrom;
    /** @brief `--params TABLE.csv`: the parameters of each input. */
    std::optional<std::filesystem::path> params;
    /** @brief `--catalogue FILE` (.csv, .jsonl or .fits): one row per input and measurement. */
    std::optional<std::filesystem::path> catalogue;
    /** @brief `--keep none|results|all`. */
    BatchKeep keep = BatchKeep::Results;
    /** @brief `--resume`: inputs an earlier run of the same script did well are not run again. */
    bool resume = false;
    /** @brief `--timeout S`: seconds an input may take. */
    std::optional<double> timeoutSeconds;
};

/** @brief Whether a command line of specdesk-script (without the program) asks for a batch. */
bool isBatchCommandLine(const std::vector<std::string>& arguments);

/** @brief The usage line of a batch. */
inline constexpr const char* BatchUsage =
    "usage: specdesk-script SCRIPT --each FILE... | --files-from LIST [--out DIR] [--jobs N] [--shard K/N]\n"
    "           [--window X1 X2] [--params TABLE.csv] [--catalogue FILE] [--keep none|results|all]\n"
    "           [--resume] [--timeout S]\n";

/** @brief The input files a `--files-from` list names: one a line, blank lines skipped, a CR at a line's
 * end dropped. BatchUsageError when it cannot be read. */
std::vector<std::string> filesListed(const std::filesystem::path& list);

/**
 * @brief Reads a batch command line (without the program). Options may come anywhere after the
 * script; "--" ends them, so the words after it are input files whatever they look like. Throws
 * BatchUsageError naming what is wrong.
 */
BatchOptions parseBatchOptions(const std::vector<std::string>& arguments);

/** @brief The positions of the inputs shard `shard` of `shards` takes: every `shards`-th input,
 * starting with input number `shard` (counting from 1). */
std::vector<std::size_t> shardPositions(std::size_t inputCount, std::size_t shard, std::size_t shards);
