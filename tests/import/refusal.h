#pragma once

#include "import/imported_spectrum.h"

#include <string>

/** @brief The reason `read` refuses its input with, or "<no refusal>" when it does not. */
template <class Read> std::string refusalOf(Read read)
{
    try {
        read();
    } catch (const SpectrumFormatError& error) {
        return error.what();
    }
    return "<no refusal>";
}
