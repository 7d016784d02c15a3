#pragma once

#include <string>
#include <string_view>

/** @brief The SHA-256 digest of `bytes` (FIPS 180-4) as 64 lower-case hexadecimal digits. */
std::string sha256Hex(std::string_view bytes);
