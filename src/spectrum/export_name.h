#pragma once

#include "spectrum/spectrum_model.h"

#include <string>
#include <string_view>

/**
 * @brief The file name an export dialog proposes: the spectrum's object name ("NGC 4151" gives
 * "NGC_4151"), every character but letters, digits, '+', '-', '_' and '.' made '_', and `extension`
 * after a dot; `fallback` in its place when the spectrum names no object.
 */
std::string exportFileName(const SpectrumModel& model, std::string_view fallback, std::string_view extension);
