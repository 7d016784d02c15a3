#pragma once

#include "script/batch_input.h"

#include <cstddef>
#include <string>
#include <vector>

/**
 * @brief The progress bar of a batch on a terminal: a bar `width` characters wide, the count, the
 * rate and the time left, e.g. "[#####.....]  50/100  12.5 files/s  0:04 left".
 */
std::string progressBar(std::size_t done, std::size_t total, double elapsedSeconds, int width = 30);

/** @brief The plain progress line of one finished input: "[3/10] spec.txt: ok" (with the message of
 * a failure after the result). */
std::string progressLine(const BatchOutcome& outcome, std::size_t done, std::size_t total);

/** @brief The summary table (file, result, message), with a closing count of the results. */
std::string summaryTable(const std::vector<BatchOutcome>& outcomes);

/** @brief "1:05", "1:02:03": a time in whole seconds. */
std::string clockText(double seconds);
