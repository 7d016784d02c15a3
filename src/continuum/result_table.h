#pragma once

#include "core/app_context.h"
#include "table/two_column_table.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

/**
 * @brief The text of a result table: for each point i below `count`, the text of `x[i]`, four
 * blanks and the text of `y[i]` under `separator`, the line with every ',' made '.', then CR LF.
 * With `sigma` (as many values as points), four blanks and the text of `sigma[i]` follow `y[i]`:
 * the three columns "Three columns  Y= second column" reads. No header; no points give empty text.
 */
std::string formatResultTable(const SpectrumArray& x, const SpectrumArray& y, int count, char separator,
                              std::span<const Extended> sigma = {});

/** @brief Whether a result runs over the spectrum's points, as the designed commands' results do, or
 * has a length of its own. */
enum class ResultLength { OfSpectrum, Own };

/**
 * @brief Makes `x` and `y` the result (`ResultX`, `ResultY`; the values after them stay) with `sigma`,
 * and notes its length. A result of a length of its own is drawn over its own points; the other over
 * the spectrum's `PointCount` points.
 */
void keepResult(App& app, std::span<const Extended> x, std::span<const Extended> y,
                std::vector<Extended> sigma, ResultLength length);

/**
 * @brief Replaces the working file `programPath` with the result (`ResultX`, `ResultY` over the result's
 * points, and its σ as a third column when it has one), loads it into the left table and shows "LOADED
 * LEFT TABLE". When the file cannot be written, shows `failureMessage` instead, leaves the file and the
 * left table alone and returns false.
 */
bool publishResultTable(App& app, std::string_view programPath, const std::string& failureMessage);

/** @brief What a command that makes a result does with it: `keepResult`, then `publishResultTable`. */
bool publishResult(App& app, std::span<const Extended> x, std::span<const Extended> y,
                   std::vector<Extended> sigma, std::string_view programPath,
                   const std::string& failureMessage, ResultLength length);
