#pragma once

#include "core/app_context.h"
#include "platform/app_error.h"
#include "platform/extended.h"
#include "platform/table_text.h"
#include "platform/work_text.h"
#include "table/table_scan_memory.h"

#include <optional>
#include <vector>

/** @brief The check boxes and radio buttons that shape the reading of a table. */
using TableScanSettings = TableScanMemory::Settings;

/**
 * @brief What reading a table gives: the points read, the work texts as the reading left them, the
 * decimal separator after it, and why it stopped early if it did. A work text the reading never came
 * to set is none (RestText is never set with two columns).
 */
struct TableScan {
    /** @brief One X and one Y for each line read; a line whose Y is refused still has its X here. */
    std::vector<Extended> x;
    std::vector<Extended> y;
    std::optional<WorkText> lineText;
    std::optional<WorkText> xText;
    std::optional<WorkText> yText;
    std::optional<WorkText> restText;
    /** @brief ',' once a number text has been readied for conversion, else the separator given. */
    char separator = ',';
    /** @brief More lines than `MaxPoints`: no line after the first has been read. */
    bool tooLong = false;
    /** @brief The refused conversion that ended the reading (without a hint), and its table line. */
    std::optional<ConversionError> refusal;
    int refusedLine = -1;

    /** @brief σ of each point from the field after Y, when it was asked for and every line gave one. */
    std::vector<Extended> sigma;
    /** @brief Why σ was not read (the line and its text); X and Y are read all the same. */
    std::string sigmaRefusal;

    /** @brief The number of complete points. */
    int points() const { return static_cast<int>(y.size()); }
};

/**
 * @brief Reads `table` as the program reads its tables: a first line without blank, ',' or '.' is a
 * count line (the number of lines including itself), every other line gives X and Y as `settings`
 * say. Reading stops at the first refused number; a table of more than `MaxPoints` lines is not read.
 * With `settings.readSigma` and Y from the second field, the field after Y is σ: a field that is missing
 * or no positive finite number stops the reading of σ alone (`sigmaRefusal`), never of X and Y.
 */
TableScan scanTable(const TableText& table, const TableScanSettings& settings, char separator);

/**
 * @brief Reads the selected table (the right one, or the left one when "PLOT THIS DATA" is ticked)
 * into `SpectrumX`, `SpectrumY`, `TableCount` and `PointCount`, and shows the count + 1 in
 * `StaticText5`. A conversion error ends it (and the calling command) at the failing line.
 * It also sets SpectrumSigma: σ from the third column when the table read is the one an import with σ
 * wrote (SpectrumModel) and the column mode reads Y from the second field (RadioButton6, captioned "Y= thrird
 * column"), else nothing; a refused σ
 * is a message. Reading a right table other than the import's makes the model "from the table".
 *
 * @return false when the table is too long: the message "Too long file" has been shown, no point is
 * stored and the counters and `StaticText5` are unchanged. The caller then ends its command at once,
 * without error; nothing it would do after the scan may run.
 */
[[nodiscard]] bool ScanTable(App& app);
