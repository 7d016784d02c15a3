#pragma once

#include <string_view>
#include <vector>

/** @brief The words of `text` between runs of blanks (views into `text`). */
std::vector<std::string_view> blankSeparated(std::string_view text);
