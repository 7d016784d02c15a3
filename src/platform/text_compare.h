#pragma once

#include <string_view>
#include <vector>

/** @brief The text without the `blanks` at either end (spaces and tabs unless told). */
std::string_view trimmed(std::string_view text, std::string_view blanks = " \t");

/** @brief Whether the two texts are the same letter for letter, ignoring ASCII case. */
bool equalIgnoringCase(std::string_view a, std::string_view b);

/** @brief The fields of a line between `separator`s, each without the `blanks` at its ends. */
std::vector<std::string_view> splitTrimmed(std::string_view line, char separator, std::string_view blanks);
