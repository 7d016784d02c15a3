#pragma once

#include "synthetic_lines.h"

#include <fstream>
#include <map>
#include <sstream>
#include <string>

/** @brief A table of the test data folder: wavelength, intensity and, in a third column, σ. */
inline SampledSpectrum readFixtureSpectrum(const std::string& name)
{
    std::ifstream in(std::string(SPECDESK_TEST_DATA) + "/" + name);
    SampledSpectrum s;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        fields.imbue(std::locale::classic());
        double x = 0;
        double y = 0;
        if (fields >> x >> y) {
            s.x.push_back(x);
            s.y.push_back(y);
            if (double sigma = 0; fields >> sigma)
                s.sigma.push_back(sigma);
        }
    }
    return s;
}

/** @brief The "name value" lines of a file of expected values made by tools/make_measure_fixtures.py. */
inline std::map<std::string, double> readExpectedValues(const std::string& name)
{
    std::ifstream in(std::string(SPECDESK_TEST_DATA) + "/" + name);
    std::map<std::string, double> values;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        fields.imbue(std::locale::classic());
        std::string key;
        double value = 0;
        if (fields >> key >> value)
            values[key] = value;
    }
    return values;
}
