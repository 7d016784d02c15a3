/*
 * Computes a redshift from a measured line centre, reads a redshift box, and orders a line list by
 * how near each line falls to a centre at a given z.
 */
#include "lines/redshift.h"

#include "platform/number_conversions.h"
#include "platform/text_compare.h"

#include <algorithm>
#include <cmath>

RedshiftValue redshiftFromLine(double centre, std::optional<double> centreError, double rest)
{
    // Example: a centre of 6700 with a rest wavelength of 6563 gives z ≈ 0.0209, and a centre
    // error of 1.3 gives 1.3 / 6563 ≈ 0.0002.
    RedshiftValue value{centre / rest - 1, std::nullopt};
    if (centreError)
        value.error = *centreError / rest;
    return value;
}

std::optional<double> redshiftOfText(std::string_view text)
{
    const std::optional<double> z = readCNumber(trimmed(text, " "));
    // The negated test also rejects NaN. z must exceed -1 so that 1 + z stays positive.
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
    // stable_sort keeps list order among equal distances. The distance is recomputed on every
    // comparison.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const SpectralLine& a, const SpectralLine& b) { return distance(a) < distance(b); });
    return ordered;
}
