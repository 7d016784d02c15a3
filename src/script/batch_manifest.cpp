/*
 * Writes and reads the batch manifest. manifestLine turns an outcome into one JSON line, and
 * appendManifestLine adds it with a single append write to the file that manifestPath names for
 * the shard. inputsDoneBefore reads every manifest in the output folder back for --resume, through
 * doneEntry, which counts an input as done only when its line says ok and carries the same script
 * SHA-256. The keys a line is written with (input, status, output, script_sha256, lines) are the
 * ones doneEntry reads back, so both sides must change together.
 */
#include "script/batch_manifest.h"

#include "platform/app_error.h"
#include "platform/number_conversions.h"
#include "script/json_text.h"

#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

// Text fields go through jsonString and numbers are written bare; the line carries no line end of
// its own, which appendManifestLine adds.
std::string manifestLine(const BatchOutcome& outcome, unsigned quality, const std::string& scriptSha256)
{
    std::string line = "{\"input\": " + jsonString(outcome.input) +
                       ", \"status\": " + jsonString(resultWord(outcome.result)) +
                       ", \"reason\": " + jsonString(outcome.message) +
                       ", \"output\": " + jsonString(outcome.output) +
                       ", \"duration\": " + shortestNumberText(outcome.seconds) +
                       ", \"quality\": " + std::to_string(quality) +
                       ", \"script_sha256\": " + jsonString(scriptSha256) + ", \"lines\": [";
    // The separator goes only before items after the first, so an empty list gives [] and two
    // lines give ["a", "b"].
    for (std::size_t i = 0; i < outcome.lines.size(); ++i)
        line += (i == 0 ? "" : ", ") + jsonString(outcome.lines[i]);
    return line + "]}";
}

// Shard 2 of 4 gives specdesk-manifest-2-of-4.jsonl, so each shard writes a file of its own, and
// every such name still passes isManifestName.
std::filesystem::path manifestPath(const std::filesystem::path& out, std::size_t shard, std::size_t shards)
{
    if (shards == 1)
        return out / (std::string(ManifestPrefix) + ".jsonl");
    return out / (std::string(ManifestPrefix) + "-" + std::to_string(shard) + "-of-" +
                  std::to_string(shards) + ".jsonl");
}

void appendManifestLine(const std::filesystem::path& manifest, const std::string& line)
{
    // One write of the whole line, appended: shards never share a manifest, and a line is never half there
    // unless the machine stops in the middle of the write.
    const std::string text = line + "\r\n";
    // O_APPEND puts the write at the file's current end even if another write grew it, O_CREAT
    // makes the manifest on the first outcome, and O_CLOEXEC keeps the descriptor out of child
    // processes.
    const int descriptor = ::open(manifest.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
        throw FileError("the manifest \"" + manifest.string() + "\" cannot be written");
    const ssize_t written = ::write(descriptor, text.data(), text.size());
    ::close(descriptor);
    // A short write fails just as a failed open does; the descriptor is closed before the check,
    // so the throw never leaves it open.
    if (written != static_cast<ssize_t>(text.size()))
        throw FileError("the manifest \"" + manifest.string() + "\" cannot be written");
}

bool isManifestName(const std::string& name)
{
    // rfind at position 0 tests only the prefix, so specdesk-manifest-1-of-2.jsonl matches, while
    // a name holding the prefix further in does not.
    return name.rfind(ManifestPrefix, 0) == 0 && std::filesystem::path(name).extension() == ".jsonl";
}

namespace {

// Gives nothing for a line that is not JSON, a Failed outcome for a JSON line that is not an ok of
// this script, and otherwise an Ok outcome with its output and lines; an absent or non-text field
// reads as an empty string.
std::optional<BatchOutcome> doneEntry(const std::string& line, const std::string& scriptSha256)
{
    try {
        const JsonNode entry = parseJsonNode(line);
        const auto field = [&entry](const char* name) {
            const JsonNode* value = entry.member(name);
            return value != nullptr ? value->text().value_or("") : std::string();
        };
        // A failed entry still carries its input, so inputsDoneBefore can erase an earlier success
        // of that input; an entry with no input is skipped there.
        if (field("status") != "ok" || field("script_sha256") != scriptSha256 || field("input").empty())
            return BatchOutcome{field("input"), BatchResult::Failed, ""};
        BatchOutcome done{field("input"), BatchResult::Ok, ""};
        done.output = field("output");
        if (const JsonNode* lines = entry.member("lines"))
            if (const auto* list = std::get_if<JsonNode::Array>(&lines->value))
                for (const JsonNode& item : *list)
                    done.lines.push_back(item.text().value_or(""));
        return done;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace

std::map<std::string, BatchOutcome> inputsDoneBefore(const std::filesystem::path& out,
                                                     const std::string& scriptSha256)
{
    std::map<std::string, BatchOutcome> done;
    std::error_code error;
    // With the error_code form, a missing output folder does not throw: the loop sees no entries
    // and nothing counts as done.
    for (const auto& entry : std::filesystem::directory_iterator(out, error)) {
        const std::string name = entry.path().filename().string();
        if (!isManifestName(name))
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        // Lines are taken in file order, so a later line overrides an earlier one in the same
        // file; across files, the order is that of the directory listing.
        for (std::string line; std::getline(file, line);) {
            const std::optional<BatchOutcome> read = doneEntry(line, scriptSha256);
            if (!read || read->input.empty())
                continue;
            // The last line of an input decides.
            if (read->result == BatchResult::Ok)
                done[read->input] = *read;
            else
                done.erase(read->input);
        }
    }
    return done;
}
