#include "lines/redshift.h"

#include "platform/number_conversions.h"

#include <algorithm>
#include <cmath>

RedshiftValue redshiftFromLine(double centre, std::optional<double> centreError, double rest)
{
    RedshiftValue value{centre / rest - 1, std::nullopt};
    if (centreError)
        value.error = *centreError / rest;
    return value;
}

std::optional<double> redshiftOfText(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const std::optional<double> z = readCNumber(text);
    if (!z || !(*z > -1))
        return std::nullopt;
    return z;
}

std::vector<SpectralLine> nearestLines(std::span<const SpectralLine> lines, double centre, double z,
                                       WavelengthMedium medium)
{
    std::vector<SpectralLine> ordered(lines.begin(), lines.end());
    const auto distance = [&](const SpectralLine& line) {
        return std::abs(restWavelengthIn(line, medium) * (1 + z) - centre);
    };
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const SpectralLine& a, const SpectralLine& b) { return distance(a) < distance(b); });
    return ordered;
}
