#pragma once

#include <cmath>
#include <string>

/** @brief The text of a full table: 30000 lines "X Y" from 4000 in steps of 0.1, one emission line at
 * 5500 on a flat continuum of 1 with a little ripple, CR LF after each line. */
inline std::string fullSpectrumTable()
{
    std::string table;
    for (int i = 0; i < 30000; ++i) {
        const double x = 4000 + i * 0.1;
        const double y = 1 + 0.5 * std::exp(-std::pow((x - 5500) / 20, 2)) + 0.0001 * (i % 17);
        table += std::to_string(x) + " " + std::to_string(y) + "\r\n";
    }
    return table;
}
