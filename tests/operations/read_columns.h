/*
 * Reads a whitespace-separated numeric table from the test data folder into one vector per column.
 * A column starts when some line first reaches it, so lines of unequal width leave later columns
 * shorter and out of line with earlier ones.
 */
#pragma once

#include "platform/extended.h"

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using Values = std::vector<Extended>;
using Columns = std::vector<Values>;

/** The columns of a whitespace-separated table under data/, `name` relative to it. */
inline Columns readColumns(const std::string& name)
{
    std::ifstream file(std::string(SPECDESK_TEST_DATA) + "/" + name);
    EXPECT_TRUE(file) << name;
    Columns columns;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string word;
        for (std::size_t c = 0; words >> word; ++c) {
            double value = 0;
            /* A word that does not parse leaves value at 0. */
            std::from_chars(word.data(), word.data() + word.size(), value);
            if (columns.size() <= c)
                columns.emplace_back();
            columns[c].push_back(value);
        }
    }
    return columns;
}
