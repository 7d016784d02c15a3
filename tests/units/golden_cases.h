#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

/** @brief One line of a golden file of this folder: its kind, the value, the units, the expected value
 * and, for velocities and flux densities, the rest or reference wavelength. */
struct GoldenCase {
    std::string kind;
    double value = 0;
    std::string from;
    std::string to;
    double expected = 0;
    double wavelength = 0;
    std::string text;
};

inline std::vector<GoldenCase> readGoldenCases(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<GoldenCase> cases;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        GoldenCase c;
        fields >> c.kind >> c.value >> c.from >> c.to >> c.expected;
        if (!(fields >> c.wavelength))
            c.wavelength = 0;
        c.text = line;
        cases.push_back(c);
    }
    return cases;
}
