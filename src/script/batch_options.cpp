/*
 * Turns a batch command line into BatchOptions and picks the inputs of a shard. parseBatchOptions
 * walks the words once and hands each option's value to a small reader (positiveNumber, readShard,
 * readWindow, keepWord, seconds), which throws BatchUsageError naming the bad word. After the loop
 * it appends the inputs of a --files-from list and refuses a batch that names no input.
 * isBatchCommandLine makes a lighter pass over the same words to decide whether a batch is asked
 * for at all.
 */
#include "script/batch_options.h"

#include "platform/number_conversions.h"
#include "recording/script_parser.h"
#include "script/batch_catalogue.h"

#include <cmath>
#include <fstream>

#include <charconv>

namespace {

// from_chars must consume the whole text: "4x" stops early and is refused, "-1" does not parse
// into an unsigned type, an overflow sets error, and "0" is refused by the last test.
std::size_t positiveNumber(const std::string& text, const std::string& what)
{
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value == 0)
        throw BatchUsageError(what + " expects a whole number from 1 up, not \"" + text + "\"");
    return value;
}

// Splits at the first slash: "2/4" gives shard 2 of 4, "5/4" and "0/4" are refused, and "1/2/3"
// fails because "2/3" is not a whole number.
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
    // A ScriptFault from windowAnswer is rethrown as BatchUsageError, the one error type a bad
    // command line raises here.
    try {
        options.window = windowAnswer(from, to);
    } catch (const ScriptFault&) {
        throw BatchUsageError("--window expects two numbers X1 X2, not \"" + from + " " + to + "\"");
    }
}

BatchKeep keepWord(const std::string& word)
{
    if (word == "none")
        return BatchKeep::None;
    if (word == "results")
        return BatchKeep::Results;
    if (word == "all")
        return BatchKeep::All;
    throw BatchUsageError("--keep expects none, results or all, not \"" + word + "\"");
}

// !(value > 0) also refuses NaN, which fails every comparison, as well as 0 and negative times.
double seconds(const std::string& text)
{
    const std::optional<double> value = readCNumber(text);
    if (!value || !(*value > 0))
        throw BatchUsageError("--timeout expects seconds above 0, not \"" + text + "\"");
    return *value;
}

} // namespace

// The directory test is separate from is_open; its error_code form treats a path it cannot inspect
// as no directory and leaves that case to the open test.
std::vector<std::string> filesListed(const std::filesystem::path& list)
{
    std::ifstream file(list, std::ios::binary);
    std::error_code error;
    if (std::filesystem::is_directory(list, error) || !file.is_open())
        throw BatchUsageError("--files-from: cannot read \"" + list.string() + "\"");
    std::vector<std::string> inputs;
    for (std::string line; std::getline(file, line);) {
        // Dropping the CR makes a list with CR LF line ends give the same names; a line holding
        // only blanks or tabs is skipped, but other lines keep their leading and trailing spaces.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(" \t") != std::string::npos)
            inputs.push_back(line);
    }
    return inputs;
}

// Index 0 is the script, so the scan starts at 1; a "--" met first makes every later word a file,
// so a file named --each after it does not make this a batch.
bool isBatchCommandLine(const std::vector<std::string>& arguments)
{
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--")
            return false;
        if (arguments[i] == "--each" || arguments[i] == "--files-from")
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
    // valueOf moves i onto the value it returns, so the loop's own ++i then reaches the word after
    // it; with no word left, it throws naming the option.
    const auto valueOf = [&arguments](std::size_t& i) -> const std::string& {
        if (i + 1 >= arguments.size())
            throw BatchUsageError(arguments[i] + " expects a value");
        return arguments[++i];
    };
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        // A word not starting with -- is an input, as is every word after "--"; inputs are
        // accepted only once --each has been seen, so "s a.txt --each b.txt" is refused at a.txt.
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
            // Both following words must exist before readWindow reads them, and i then moves past
            // the two.
            if (i + 2 >= arguments.size())
                throw BatchUsageError("--window expects two numbers X1 X2");
            readWindow(arguments[i + 1], arguments[i + 2], options);
            i += 2;
        } else if (word == "--files-from") {
            options.filesFrom = valueOf(i);
        } else if (word == "--params") {
            options.params = valueOf(i);
        } else if (word == "--catalogue") {
            options.catalogue = valueOf(i);
            if (!isCatalogueName(*options.catalogue))
                throw BatchUsageError("--catalogue expects a .csv, .jsonl or .fits file, not \"" +
                                      options.catalogue->string() + "\"");
        } else if (word == "--keep") {
            options.keep = keepWord(valueOf(i));
        } else if (word == "--resume") {
            options.resume = true;
        } else if (word == "--timeout") {
            options.timeoutSeconds = seconds(valueOf(i));
        } else {
            throw BatchUsageError("unknown option \"" + word + "\"");
        }
    }
    // Either --each or --files-from is enough here; an --each with no words after it is caught
    // only below, when the list adds none either.
    if (!each && !options.filesFrom)
        throw BatchUsageError("--each FILE... is missing");
    // Listed inputs go after those of --each, whichever order the two options came in.
    if (options.filesFrom) {
        const std::vector<std::string> listed = filesListed(*options.filesFrom);
        options.inputs.insert(options.inputs.end(), listed.begin(), listed.end());
    }
    if (options.inputs.empty())
        throw BatchUsageError(options.filesFrom ? "--each and --files-from name no file"
                                                : "--each names no file");
    return options;
}

// i starts at shard - 1 and steps by shards: 10 inputs with shard 2 of 3 give positions 1, 4 and
// 7, and a shard past the count, such as 3 of 3 with 2 inputs, gives none.
std::vector<std::size_t> shardPositions(std::size_t inputCount, std::size_t shard, std::size_t shards)
{
    std::vector<std::size_t> positions;
    // Counted so that a huge N cannot wrap the position round to the start of the list.
    for (std::size_t i = shard - 1; i < inputCount; i += shards) {
        positions.push_back(i);
        // With 10 inputs and shards 3, at i = 7 the test 3 > 3 is false, so i steps to 10 and the
        // loop ends; once fewer than shards inputs remain after i, the break stops the loop before
        // the addition.
        if (shards > inputCount - i)
            break;
    }
    return positions;
}
