#pragma once

// Reading the summary table of a batch in tests.

#include <sstream>
#include <string>

/** The summary row of an input, with its columns joined by " | ". */
inline std::string rowOf(const std::string& summary, const std::string& input)
{
    std::istringstream lines(summary);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(input + " ", 0) != 0)
            continue;
        std::string row;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line.compare(i, 2, "  ") == 0) {
                row += " | ";
                i = line.find_first_not_of(' ', i) - 1;
            } else {
                row += line[i];
            }
        }
        return row;
    }
    return "<no row>";
}
