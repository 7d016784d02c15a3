#pragma once

#include "core/app_context.h"
#include "table/two_column_table.h"

#include <span>
#include <string>
#include <string_view>

/**
 * @brief The text of a result table: for each point i below `count`, the text of `x[i]`, four
 * blanks and the text of `y[i]` under `separator`, the line with every ',' made '.', then CR LF.
 * With `sigma` (as many values as points), four blanks and the text of `sigma[i]` follow `y[i]`:
 * the three columns "Three columns  Y= second column" reads. No header; no points give empty text.
 */
std::string formatResultTable(const SpectrumArray& x, const SpectrumArray& y, int count, char separator,
                              std::span<const Extended> sigma = {});

/**
 * @brief Replaces the working file `programPath` with the result arrays (`ResultX`, `ResultY`,
 * `PointCount` points, and `sigma` as a third column when it is not empty), loads it into the left
 * table and shows "LOADED LEFT TABLE". When the file cannot be written, shows `failureMessage`
 * instead, leaves the file and the left table alone and returns false.
 */
bool publishResultTable(App& app, std::string_view programPath, const std::string& failureMessage,
                        std::span<const Extended> sigma = {});

/** @brief The same for a result of `count` points, which a rebin makes different from `PointCount`. */
bool publishResultTable(App& app, std::string_view programPath, const std::string& failureMessage,
                        std::span<const Extended> sigma, int count);
