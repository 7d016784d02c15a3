/*
 * Looks up an observatory by name in the bundled table, which has one site per line with fields
 * separated by '|'. Blank lines and lines starting with '#' are skipped. A name matches, in any
 * case, the first two fields or any field after the height. The first matching line whose
 * latitude, longitude and height all parse is returned.
 */
#include "velocity/observatories.h"

#include "platform/form.h"
#include "platform/text_compare.h"

#include <algorithm>
#include <vector>

namespace {

// Any white space, a carriage return of a table saved on Windows among it.
constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

} // namespace

std::optional<Observatory> findObservatory(std::string_view name)
{
    name = trimmed(name, WhiteSpace);
    if (name.empty())
        return std::nullopt;
    std::string_view table = observatoryTable();
    while (!table.empty()) {
        // The last line may have no newline, and the min guards both the substring and the prefix
        // removal.
        const std::size_t end = std::min(table.find('\n'), table.size());
        const std::string_view line = table.substr(0, end);
        table.remove_prefix(std::min(end + 1, table.size()));
        if (line.empty() || line.front() == '#')
            continue;
        const std::vector<std::string_view> fields = splitTrimmed(line, '|', WhiteSpace);
        // Five fields are needed: two names, latitude, longitude and height.
        if (fields.size() < 5)
            continue;
        // The names are the first two fields and those after the height.
        if (!std::any_of(fields.begin(), fields.begin() + 2,
                         [&](std::string_view f) { return equalIgnoringCase(f, name); }) &&
            !std::any_of(fields.begin() + 5, fields.end(),
                         [&](std::string_view f) { return equalIgnoringCase(f, name); }))
            continue;
        const auto latitude = formNumber(fields[2]);
        const auto longitude = formNumber(fields[3]);
        const auto height = formNumber(fields[4]);
        // A line whose numbers do not parse is skipped, so a later line with the same name can
        // still match.
        if (!latitude || !longitude || !height)
            continue;
        return Observatory{std::string(fields[0]), std::string(fields[1]), {*latitude, *longitude, *height}};
    }
    return std::nullopt;
}
