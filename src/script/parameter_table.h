#pragma once

#include "script/script_placeholders.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/**
 * @brief `--params TABLE.csv`: a header naming the columns, one of them `file`, then a row for each
 * spectrum (fields separated by ',', a field with a ',' or a '"' in double quotes with '"' doubled).
 */
class ParameterTable {
  public:
    /** @brief Reads the table; std::runtime_error naming the line at fault (no `file` column, a row of
     * the wrong length, a file named twice). */
    static ParameterTable read(const std::filesystem::path& file);
    /** @brief The same from the table's text. */
    static ParameterTable parse(const std::string& text);

    /** @brief The parameters of an input (every column but `file`): the row whose `file` is the same
     * path (relative ones from the current folder), else the only row with the same file name; nullptr
     * when there is none. */
    const Placeholders* rowFor(const std::string& input) const;

    const std::vector<std::string>& columns() const { return columns_; }

  private:
    std::vector<std::string> columns_;
    std::map<std::string, Placeholders> byPath_;
    std::multimap<std::string, const Placeholders*> byName_;
};

/** @brief The fields of one line of a comma-separated table. */
std::vector<std::string> csvFields(const std::string& line);
