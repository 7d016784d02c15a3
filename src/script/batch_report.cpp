/*
 * Builds the text of a batch's progress and final report. clockText renders seconds as m:ss or
 * h:mm:ss, progressBar uses it for the time left after its bar and counts, progressLine gives one
 * line per finished input, and summaryTable lays the outcomes out in padded columns with a closing
 * count for each result.
 */
#include "script/batch_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

std::string padded(const std::string& text, std::size_t width)
{
    // Pads on the right only; a text already wider than width is returned whole.
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

// %.*f takes the decimals as an argument, so fixed(12.345, 1) gives "12.3".
std::string fixed(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

} // namespace

std::string clockText(double seconds)
{
    // Negative times clamp to 0 and the rest round to whole seconds: 3723.4 gives 1:02:03, and 65
    // gives 1:05 with the minutes unpadded.
    const long whole = std::lround(std::max(seconds, 0.0));
    char buffer[64];
    if (whole >= 3600)
        std::snprintf(buffer, sizeof buffer, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
    else
        std::snprintf(buffer, sizeof buffer, "%ld:%02ld", whole / 60, whole % 60);
    return buffer;
}

std::string progressBar(std::size_t done, std::size_t total, double elapsedSeconds, int width)
{
    // With no total the bar is full; otherwise the filled part truncates, so 50 of 100 over width
    // 30 fills 15 characters.
    const double share = total == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(total);
    const int filled = static_cast<int>(share * width);
    std::string line = "[" + std::string(filled, '#') + std::string(width - filled, '.') + "]  ";
    const std::string totalText = std::to_string(total);
    // Pads the done count on the left to the total's width, so " 5/10" and "10/10" line up.
    line += std::string(totalText.size() - std::min(totalText.size(), std::to_string(done).size()), ' ');
    line += std::to_string(done) + "/" + totalText;
    // Rate and time left need at least one finished input and a positive elapsed time, since one
    // divides by the time and the other by the rate.
    if (done == 0 || elapsedSeconds <= 0)
        return line;
    const double rate = static_cast<double>(done) / elapsedSeconds;
    // 50 done in 4 seconds gives 12.5 files/s, shown with one decimal because it is not below 10,
    // and 50 left at that rate shows as 0:04.
    line += "  " + fixed(rate, rate < 10 ? 2 : 1) + " files/s  " +
            clockText(static_cast<double>(total - done) / rate) + " left";
    return line;
}

std::string progressLine(const BatchOutcome& outcome, std::size_t done, std::size_t total)
{
    std::string line = "[" + std::to_string(done) + "/" + std::to_string(total) + "] " + outcome.input +
                       ": " + resultWord(outcome.result);
    if (!outcome.message.empty())
        line += " (" + outcome.message + ")";
    return line;
}

std::string summaryTable(const std::vector<BatchOutcome>& outcomes)
{
    std::size_t fileWidth = 4;
    std::size_t resultWidth = 6;
    // counts is indexed by the BatchResult value, one slot for each of the five results listed
    // below; the widths start at the lengths of the FILE and RESULT headers.
    std::size_t counts[5] = {};
    for (const BatchOutcome& outcome : outcomes) {
        fileWidth = std::max(fileWidth, outcome.input.size());
        resultWidth = std::max(resultWidth, std::string(resultWord(outcome.result)).size());
        ++counts[static_cast<int>(outcome.result)];
    }
    std::string table = padded("FILE", fileWidth) + "  " + padded("RESULT", resultWidth) + "  MESSAGE\n";
    for (const BatchOutcome& outcome : outcomes) {
        std::string row = padded(outcome.input, fileWidth) + "  " +
                          padded(resultWord(outcome.result), resultWidth) + "  " + outcome.message;
        // Trailing blanks are trimmed, so a row with an empty message does not end in padding.
        row.erase(row.find_last_not_of(' ') + 1);
        table += row + "\n";
    }
    table += std::to_string(outcomes.size()) + (outcomes.size() == 1 ? " file: " : " files: ");
    bool first = true;
    for (const BatchResult result : {BatchResult::Ok, BatchResult::Failed, BatchResult::Missing,
                                     BatchResult::Unreadable, BatchResult::NotRun}) {
        const std::size_t count = counts[static_cast<int>(result)];
        // ok is shown even at 0; the other results appear only when some input had them, as in "3
        // files: 2 ok, 1 failed".
        if (count == 0 && result != BatchResult::Ok)
            continue;
        table += (first ? "" : ", ") + std::to_string(count) + " " + resultWord(result);
        first = false;
    }
    return table + "\n";
}
