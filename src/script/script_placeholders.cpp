/*
 * Builds the placeholder values of a session, substitutes "{NAME}" words into script lines, and
 * reads the redshift parameter. placeholdersOf starts from the batch parameters. When a table is
 * set, it adds the output folder and the table's file name under the keys that OutPlaceholder and
 * NamePlaceholder hold between their braces.
 */
#include "script/script_placeholders.h"

#include "platform/number_conversions.h"
#include "recording/script_writer.h"

#include <cmath>

namespace {

std::string inner(std::string_view placeholder)
{
    // Drops the first and last characters, the braces.
    return std::string(placeholder.substr(1, placeholder.size() - 2));
}

} // namespace

Placeholders placeholdersOf(const ScriptSession& session)
{
    Placeholders values = session.surroundings.parameters;
    if (session.table.empty())
        return values;
    const std::filesystem::path table(session.table);
    std::filesystem::path out = session.surroundings.outFolder;
    if (out.empty())
        out = table.parent_path().empty() ? std::filesystem::path(".") : table.parent_path();
    values[inner(OutPlaceholder)] = out.string();
    values[inner(NamePlaceholder)] = table.filename().string();
    return values;
}

std::string withPlaceholders(std::string_view line, const Placeholders& values)
{
    // Checked before any substitution, so a line needing {OUT} or {NAME} without a table fails
    // outright.
    for (const std::string_view needed : {OutPlaceholder, NamePlaceholder})
        if (line.find(needed) != std::string_view::npos && values.count(inner(needed)) == 0)
            throw ScriptFault("the script names " + std::string(needed) + ", but no table was given");
    std::string result;
    std::size_t from = 0;
    while (from < line.size()) {
        const std::size_t open = line.find('{', from);
        // Each pass finds the next '{' and the first '}' after it; when either is missing, the
        // loop ends and the rest is copied unchanged.
        const std::size_t close = open == std::string_view::npos ? open : line.find('}', open);
        if (close == std::string_view::npos)
            break;
        const auto found = values.find(line.substr(open + 1, close - open - 1));
        result.append(line.substr(from, open - from));
        if (found == values.end()) {
            // An unknown name keeps its '{' and scanning resumes just after it, so in "{a{z}" with
            // z known the inner {z} is still replaced.
            result += '{';
            from = open + 1;
            continue;
        }
        result += found->second;
        from = close + 1;
    }
    result.append(line.substr(std::min(from, line.size())));
    return result;
}

double redshiftOf(const Placeholders& parameters)
{
    const auto z = parameters.find("z");
    if (z == parameters.end())
        throw ScriptFault("a rest step needs the redshift z: give --params a table with a column z");
    const std::optional<double> value = readCNumber(z->second);
    // Values of -1 and below are refused, since 1 + z must stay positive.
    if (!value || *value <= -1)
        throw ScriptFault("the redshift z \"" + z->second + "\" is not a number above -1");
    return *value;
}
