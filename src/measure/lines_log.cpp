#include "measure/lines_log.h"

#include "platform/atomic_file.h"
#include "platform/table_text.h"

#include <filesystem>
#include <system_error>

std::string linesLogWithRow(std::string existing, const MeasurementRecord& record)
{
    if (existing.empty())
        existing = linesCsvHeader() + "\r\n";
    else if (existing.back() != '\n')
        existing += "\r\n";
    return existing + linesCsvRow(record) + "\r\n";
}

void appendToLinesLog(const FilePath& file, const MeasurementRecord& record)
{
    std::error_code error;
    const bool exists = std::filesystem::exists(file.native, error);
    replaceFileWhole(
        file, linesLogWithRow(exists ? readWholeFile(file, MaxTableFileBytes) : std::string(), record));
}
