#pragma once

#include "core/app_context.h"
#include "table/table_scan_memory.h"

/**
 * @brief Restores the last complete reading of a table (TableScanMemory) when `table` equals the table
 * it read and the reading settings are the same: the points, their counts, the count shown, the decimal
 * separator and the work texts become what reading `table` again would make them. False, with nothing
 * changed, otherwise.
 */
bool restoreRememberedScan(App& app, const TableText& table);

/** @brief Remembers the reading of `table` just completed, which gave `points` points (at least one). */
void rememberScan(App& app, const TableText& table, int points);
