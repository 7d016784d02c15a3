#include "measure/lines_log.h"

#include "platform/atomic_file.h"
#include "platform/table_text.h"

#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

/** The log with the error columns added: the new header, two empty cells at the end of every row. */
std::string withErrorColumns(const std::string& log)
{
    std::string out = linesCsvHeader(true) + "\r\n";
    std::size_t start = log.find('\n') + 1;
    while (start < log.size()) {
        const std::size_t end = log.find('\n', start);
        std::string_view line(log.data() + start, (end == std::string::npos ? log.size() : end) - start);
        const bool carriageReturn = !line.empty() && line.back() == '\r';
        if (carriageReturn)
            line.remove_suffix(1);
        out += line;
        if (!line.empty())
            out += ",,";
        out += carriageReturn ? "\r\n" : "\n";
        start = end == std::string::npos ? log.size() : end + 1;
    }
    return out;
}

} // namespace

std::string linesLogWithRow(std::string existing, const MeasurementRecord& record)
{
    const bool errorColumnsNeeded = needsErrorColumns(record);
    if (existing.empty())
        existing = linesCsvHeader(errorColumnsNeeded) + "\r\n";
    else if (existing.back() != '\n')
        existing += "\r\n";
    // A log of the older columns gains the error columns with the first row that has errors to write.
    bool errorColumns = existing.starts_with(linesCsvHeader(true) + "\r\n");
    if (!errorColumns && errorColumnsNeeded && existing.starts_with(linesCsvHeader(false) + "\r\n")) {
        existing = withErrorColumns(existing);
        errorColumns = true;
    }
    return existing + linesCsvRow(record, errorColumns || errorColumnsNeeded) + "\r\n";
}

void appendToLinesLog(const FilePath& file, const MeasurementRecord& record)
{
    std::error_code error;
    const bool exists = std::filesystem::exists(file.native, error);
    replaceFileWhole(
        file, linesLogWithRow(exists ? readWholeFile(file, MaxTableFileBytes) : std::string(), record));
}
