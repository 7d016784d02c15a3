#pragma once

#include <string_view>

/** @brief The text without the `blanks` at either end (spaces and tabs unless told). */
std::string_view trimmed(std::string_view text, std::string_view blanks = " \t");

/** @brief Whether the two texts are the same letter for letter, ignoring ASCII case. */
bool equalIgnoringCase(std::string_view a, std::string_view b);
