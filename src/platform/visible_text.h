#pragma once

#include <string>
#include <string_view>

/**
 * @brief The text with each NUL byte written as the two characters "\0", for quoting in a message: a
 * message travels as a C string and would end at the NUL.
 */
std::string withVisibleNul(std::string_view text);
