#pragma once

#include "script/batch_input.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

/**
 * @brief The manifest of a batch: a JSON line for each input as it ends, appended at once (a batch
 * cut off keeps every line written before), with input (its absolute path), status, reason, output
 * (its working folder, "" when none is kept), duration (seconds), quality, script_sha256 and lines (its
 * result lines and messages, from which its catalogue rows are made again).
 */
std::string manifestLine(const BatchOutcome& outcome, unsigned quality, const std::string& scriptSha256);

/** @brief How every manifest's name begins. */
inline constexpr const char* ManifestPrefix = "specdesk-manifest";

/** @brief The manifest of shard K of N in the output folder: specdesk-manifest.jsonl, or
 * specdesk-manifest-K-of-N.jsonl when there are shards. */
std::filesystem::path manifestPath(const std::filesystem::path& out, std::size_t shard, std::size_t shards);

/** @brief Whether a file name is a manifest's (no working folder takes such a name). */
bool isManifestName(const std::string& name);

/** @brief Appends one line (and its CR LF) to the manifest; FileError when it cannot. */
void appendManifestLine(const std::filesystem::path& manifest, const std::string& line);

/**
 * @brief `--resume`: the inputs an earlier run of the same script did well, by absolute path, as the
 * last line for each input in every manifest*.jsonl of the output folder says (a line that cannot be
 * read counts as not done).
 */
std::map<std::string, BatchOutcome> inputsDoneBefore(const std::filesystem::path& out,
                                                     const std::string& scriptSha256);
