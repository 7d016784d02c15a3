#include "script/batch_options.h"

#include "recording/script_parser.h"

#include <charconv>

namespace {

std::size_t positiveNumber(const std::string& text, const std::string& what)
{
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value == 0)
        throw BatchUsageError(what + " expects a whole number from 1 up, not \"" + text + "\"");
    return value;
}

void readShard(const std::string& text, BatchOptions& options)
{
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos)
        throw BatchUsageError("--shard expects K/N, e.g. 1/4, not \"" + text + "\"");
    options.shard = positiveNumber(text.substr(0, slash), "--shard K");
    options.shards = positiveNumber(text.substr(slash + 1), "--shard N");
    if (options.shard > options.shards)
        throw BatchUsageError("--shard " + text + ": K counts from 1 to N");
}

// Read as the script's own `answer window X1 X2` reads them.
void readWindow(const std::string& from, const std::string& to, BatchOptions& options)
{
    try {
        options.window = windowAnswer(from, to);
    } catch (const ScriptFault&) {
        throw BatchUsageError("--window expects two numbers X1 X2, not \"" + from + " " + to + "\"");
    }
}

} // namespace

bool isBatchCommandLine(const std::vector<std::string>& arguments)
{
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--")
            return false;
        if (arguments[i] == "--each")
            return true;
    }
    return false;
}

BatchOptions parseBatchOptions(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        throw BatchUsageError("the script is missing");
    BatchOptions options;
    options.script = arguments.front();
    bool each = false;
    bool optionsEnded = false;
    const auto valueOf = [&arguments](std::size_t& i) -> const std::string& {
        if (i + 1 >= arguments.size())
            throw BatchUsageError(arguments[i] + " expects a value");
        return arguments[++i];
    };
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (optionsEnded || word.rfind("--", 0) != 0) {
            if (!each)
                throw BatchUsageError("\"" + word + "\" comes before --each");
            options.inputs.push_back(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else if (word == "--each") {
            each = true;
        } else if (word == "--out") {
            options.out = valueOf(i);
            if (options.out.empty())
                throw BatchUsageError("--out expects a folder");
        } else if (word == "--jobs") {
            options.jobs = static_cast<unsigned>(positiveNumber(valueOf(i), "--jobs"));
        } else if (word == "--shard") {
            readShard(valueOf(i), options);
        } else if (word == "--window") {
            if (i + 2 >= arguments.size())
                throw BatchUsageError("--window expects two numbers X1 X2");
            readWindow(arguments[i + 1], arguments[i + 2], options);
            i += 2;
        } else {
            throw BatchUsageError("unknown option \"" + word + "\"");
        }
    }
    if (!each)
        throw BatchUsageError("--each FILE... is missing");
    if (options.inputs.empty())
        throw BatchUsageError("--each names no file");
    return options;
}

std::vector<std::size_t> shardPositions(std::size_t inputCount, std::size_t shard, std::size_t shards)
{
    std::vector<std::size_t> positions;
    // Counted so that a huge N cannot wrap the position round to the start of the list.
    for (std::size_t i = shard - 1; i < inputCount; i += shards) {
        positions.push_back(i);
        if (shards > inputCount - i)
            break;
    }
    return positions;
}
