/*
 * Reads the --params CSV into rows keyed by each file's normalised absolute path, with a second
 * index by bare file name for inputs that are named differently. parse treats the first non-blank
 * line as the header and finds the file column. It then stores every other column of each later
 * row under that row's path key. rowFor looks up by path first, then by name when exactly one row
 * carries that name.
 */
#include "script/parameter_table.h"

#include "platform/app_error.h"
#include "platform/atomic_file.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace {

std::string pathKey(const std::string& path)
{
    // If absolute fails, the path as given is only normalised, so "a/./b.fits" and "a/b.fits"
    // still share one key.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return (error ? std::filesystem::path(path) : absolute).lexically_normal().string();
}

std::string fileName(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

} // namespace

std::vector<std::string> csvFields(const std::string& line)
{
    // Starts with one empty field, so an empty line gives one empty field and "a,,b" gives three.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Inside quotes a doubled quote is one literal quote, e.g. "x""y" gives x"y.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            // Quote characters that open or close quoting are never kept, wherever they occur in
            // the field.
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

ParameterTable ParameterTable::read(const std::filesystem::path& file)
{
    try {
        // A FileError from reading is rethrown as runtime_error carrying its text.
        return parse(readWholeFile({file.string(), file}, 1 << 30));
    } catch (const FileError& error) {
        throw std::runtime_error("the parameters table cannot be read: " + std::string(error.what()));
    }
}

ParameterTable ParameterTable::parse(const std::string& text)
{
    ParameterTable table;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    std::size_t fileColumn = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Strips a trailing CR so files with CRLF line ends read the same as LF ones.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Lines of only spaces and tabs are skipped but still counted, so reported line numbers
        // match the file.
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;
        std::vector<std::string> fields = csvFields(line);
        // The first non-blank line is the header; every later line is a row.
        if (table.columns_.empty()) {
            table.columns_ = fields;
            const auto found = std::find(fields.begin(), fields.end(), "file");
            if (found == fields.end())
                throw std::runtime_error("the parameters table has no column \"file\"");
            fileColumn = static_cast<std::size_t>(found - fields.begin());
            continue;
        }
        const std::string where = "the parameters table, line " + std::to_string(number) + ": ";
        // Every row must have exactly as many fields as the header.
        if (fields.size() != table.columns_.size())
            throw std::runtime_error(where + std::to_string(fields.size()) + " fields, not " +
                                     std::to_string(table.columns_.size()));
        Placeholders row;
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (i != fileColumn)
                row[table.columns_[i]] = fields[i];
        const std::string& file = fields[fileColumn];
        // Two rows whose paths normalise to the same key count as named twice, even when written
        // differently.
        if (!table.byPath_.emplace(pathKey(file), std::move(row)).second)
            throw std::runtime_error(where + "\"" + file + "\" is named twice");
    }
    if (table.columns_.empty())
        throw std::runtime_error("the parameters table is empty");
    // byName_ is filled from byPath_'s stored keys, so names come from the normalised paths, and
    // each entry points at a row held in byPath_.
    for (const auto& [path, row] : table.byPath_)
        table.byName_.emplace(fileName(path), &row);
    return table;
}

const Placeholders* ParameterTable::rowFor(const std::string& input) const
{
    if (const auto found = byPath_.find(pathKey(input)); found != byPath_.end())
        return &found->second;
    const auto [first, last] = byName_.equal_range(fileName(input));
    // A file name shared by two or more rows is ambiguous and matches no row.
    if (first != last && std::next(first) == last)
        return first->second;
    return nullptr;
}
