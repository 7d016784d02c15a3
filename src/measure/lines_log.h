#pragma once

#include "core/working_files.h"
#include "measure/measurement_record.h"
#include "platform/file_path.h"

#include <string>

/**
 * @brief `existing` (the log's bytes so far, empty for a new log) with one more row: the header row
 * first when the log is empty, a line end after a last line that lacks one, every line ending CR LF. A
 * row with errors beyond the older columns (ew_err, errors) adds those columns to a log that lacks them:
 * the header gains them and the rows before get empty cells, so the table stays rectangular.
 */
std::string linesLogWithRow(std::string existing, const MeasurementRecord& record);

/** @brief Appends the row of `record` to the log `file`, replacing the file whole, so a reader never
 * sees half a row. Throws FileError when the log cannot be read or written (the file stays as it was). */
void appendToLinesLog(const FilePath& file, const MeasurementRecord& record);
