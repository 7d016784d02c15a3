#pragma once

#include "platform/extended.h"

#include <span>
#include <string>

/**
 * @brief The text of a two-column table: for each point i, the text of `x[i]`, four blanks and the text
 * of `y[i]` under `separator`, the line with every ',' made '.', then CR LF; as many lines as the
 * shorter of `x` and `y` has values. No header; no points give empty text. How result tables and
 * imported spectra are written.
 */
std::string formatTwoColumnTable(std::span<const Extended> x, std::span<const Extended> y, char separator);

/** @brief The same with a third column (X, Y, σ of an imported spectrum), four blanks before it. */
std::string formatThreeColumnTable(std::span<const Extended> x, std::span<const Extended> y,
                                   std::span<const Extended> third, char separator);
