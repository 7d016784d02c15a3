#pragma once

#include "core/app_state.h"

#include <fstream>
#include <string>

/** Reads a two-column table of tests/velocity/data into state arrays (make_shifted_pair.py); the point count.
 */
inline int loadShiftedPairFile(const std::string& file, SpectrumArray& x, SpectrumArray& y)
{
    std::ifstream in(std::string(SPECDESK_SOURCE_DIR) + "/tests/velocity/data/" + file);
    double a = 0, b = 0;
    int count = 0;
    while (in >> a >> b) {
        x[count] = a;
        y[count] = b;
        ++count;
    }
    return count;
}
