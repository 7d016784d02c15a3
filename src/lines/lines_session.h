#pragma once

#include "lines/line_list.h"

#include <optional>
#include <vector>

/** @brief What the lines room keeps (`app.part<LinesSession>()`): the line list read when the ticks were
 * last turned on (or a line last asked for), the bundled list with the user's file merged in. */
struct LinesSession {
    std::optional<std::vector<SpectralLine>> list;
};
