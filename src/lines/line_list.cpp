/*
 * Reads the line list's CSV text into SpectralLine records, merges a second list into a first by
 * name, and gives a line's rest wavelength in a chosen medium. parseLineList does all the checking
 * of the text; mergedLineList and restWavelengthIn take the records as parsed.
 */
#include "lines/line_list.h"

#include "platform/number_conversions.h"
#include "platform/text_compare.h"
#include "units/air_vacuum.h"

#include <algorithm>

namespace {

constexpr std::string_view WhiteSpace = " \t\r";

} // namespace

std::vector<SpectralLine> parseLineList(std::string_view text)
{
    std::vector<SpectralLine> lines;
    // Every line is counted, skipped ones included, so an error names the line as an editor
    // numbers it.
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Trimming '\r' with the blanks lets CR LF files read like LF ones, and a line of only
        // blanks then counts as empty and is skipped.
        const std::string_view line = trimmed(text.substr(0, end), WhiteSpace);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        const std::string where = "line " + std::to_string(number) + " (\"" + std::string(line) + "\")";
        const std::vector<std::string_view> fields = splitTrimmed(line, ',', WhiteSpace);
        // A line such as ",6563,air,emission" is refused for its empty name, but an empty kind is
        // kept.
        if (fields.size() != 4 || fields[0].empty())
            throw LineListError(where + " is not name,wavelength,medium,kind");
        const std::optional<double> wavelength = readCNumber(fields[1]);
        // The negated comparison also refuses a NaN, since any comparison with NaN is false.
        if (!wavelength || !(*wavelength > 0))
            throw LineListError(where + " has no wavelength above zero");
        WavelengthMedium medium = WavelengthMedium::Vacuum;
        // The medium is matched exactly, so "Air" or "VACUUM" throws.
        if (fields[2] == "air")
            medium = WavelengthMedium::Air;
        else if (fields[2] != "vacuum")
            throw LineListError(where + " gives the medium \"" + std::string(fields[2]) +
                                "\", not vacuum or air");
        lines.push_back({std::string(fields[0]), *wavelength, medium, std::string(fields[3])});
    }
    return lines;
}

std::vector<SpectralLine> mergedLineList(std::vector<SpectralLine> base,
                                         const std::vector<SpectralLine>& extra)
{
    for (const SpectralLine& line : extra) {
        // A linear search for each extra line; a name repeated within `extra` ends as its last
        // copy, because the first copy was appended to `base` and is then replaced.
        const auto same = std::find_if(base.begin(), base.end(),
                                       [&](const SpectralLine& known) { return known.name == line.name; });
        if (same != base.end())
            *same = line;
        else
            base.push_back(line);
    }
    return base;
}

double restWavelengthIn(const SpectralLine& line, WavelengthMedium medium)
{
    const bool wantAir = medium == WavelengthMedium::Air;
    const bool inAir = line.medium == WavelengthMedium::Air;
    // Any medium other than Air counts as vacuum on both sides, so no conversion happens between
    // two non-air media.
    if (wantAir == inAir)
        return line.wavelength;
    return wantAir ? vacuumToAir(line.wavelength) : airToVacuum(line.wavelength);
}
