#pragma once

#include "core/app_context.h"
#include "table/table_scan_memory.h"

#include <vector>

/** @brief The settings of the window that shape a reading: the two boxes and the column mode (the
 * caller says whether σ is read). */
TableScanMemory::Settings scanSettings(const App& app);

/**
 * @brief Restores the last complete reading of a table (TableScanMemory) when `table` equals the table
 * it read and the reading `settings` are the same: the points, their counts, σ, the count shown, the
 * decimal separator and the work texts become what reading `table` again would make them. False, with
 * nothing changed, otherwise.
 */
bool restoreRememberedScan(App& app, const TableText& table, const TableScanMemory::Settings& settings);

/** @brief Remembers the reading of `table` with `settings` just completed, which gave the points `x`, `y`
 * (at least one) and left σ and the work texts in the state. */
void rememberScan(App& app, const TableText& table, const TableScanMemory::Settings& settings,
                  std::vector<Extended> x, std::vector<Extended> y);
