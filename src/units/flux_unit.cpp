/*
 * Reads flux unit names into a FluxUnit: a density kind, per wavelength or per frequency, and a
 * scale relative to erg/s/cm2 per Angstrom or per Hz. fluxUnitNamed first tries the offered names
 * exactly. Otherwise it splits off a leading numeric factor, then tries Jy and mJy, then reads the
 * rest word by word. fluxFactor divides the scales and crosses between the two kinds at a given
 * vacuum wavelength.
 */
#include "units/flux_unit.h"

#include "platform/number_conversions.h"
#include "platform/text_compare.h"
#include "spectrum/physical_constants.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace {

const std::array<FluxUnit, 4>& offered()
{
    // 1 Jy is 1e-23 erg/s/cm2/Hz. The order matters, because fluxUnitNamed takes entries 2 and 3
    // by index.
    static const std::array<FluxUnit, 4> units{{
        {"erg/s/cm2/Angstrom", FluxDensity::PerWavelength, 1},
        {"erg/s/cm2/Hz", FluxDensity::PerFrequency, 1},
        {"Jy", FluxDensity::PerFrequency, 1e-23},
        {"mJy", FluxDensity::PerFrequency, 1e-26},
    }};
    return units;
}

std::string lowered(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return lower;
}

/** A leading factor "1E-17", "10^-17", "10**-17" and the rest of the text; factor 1 without one. */
std::pair<double, std::string_view> leadingFactor(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {1, {}};
    text.remove_prefix(first);
    // The factor ends at the first space or '*'. "1E-17 erg/s/cm2/A" splits into "1E-17" and
    // "erg/s/cm2/A"; with no separator, as in "Jy", the whole text is the unit.
    const std::size_t end = text.find_first_of(" *");
    if (end == std::string_view::npos)
        return {1, text};
    const std::string_view head = text.substr(0, end);
    std::string_view rest = text.substr(end);
    // When only spaces and stars follow, min turns npos into the size, so rest becomes empty.
    rest.remove_prefix(std::min(rest.find_first_not_of(" *"), rest.size()));
    // "10^-17" and "10**-17" both give pow(10, -17).
    for (const std::string_view power : {"10^", "10**"})
        if (head.substr(0, power.size()) == power)
            if (const auto exponent = readCNumber(head.substr(power.size())))
                return {std::pow(10.0, *exponent), rest};
    // A factor that is not positive is not taken. The whole text is then read as the unit.
    if (const auto factor = readCNumber(head); factor && *factor > 0)
        return {*factor, rest};
    // When the head is no number, the trimmed text comes back whole: for "erg s-1 cm-2 A-1" the
    // head "erg" is part of the unit.
    return {1, text};
}

/** The words of a unit: letters and digits, '^', '-' and '*' kept (cm^2, cm-2, cm**2). */
std::vector<std::string> unitWords(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    // Separators end a word. '/' is kept as a word; the others add an empty string, removed below.
    // "erg/(s cm2 A)" gives erg, /, s, cm2, a.
    for (const char c : lowered(text)) {
        if (c == '/' || c == ' ' || c == '.' || c == '(' || c == ')') {
            if (!word.empty())
                words.push_back(word);
            words.push_back(c == '/' ? "/" : "");
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(word);
    words.erase(std::remove(words.begin(), words.end(), std::string()), words.end());
    return words;
}

bool isOneOf(const std::string& word, std::initializer_list<std::string_view> spellings)
{
    return std::find(spellings.begin(), spellings.end(), word) != spellings.end();
}

/** erg s-1 cm-2 X-1 or W m-2 X-1 written with '/' or negative powers; the X and the energy's factor. */
std::optional<FluxUnit> perUnitOf(const std::vector<std::string>& words)
{
    if (words.empty())
        return std::nullopt;
    double energy = 0;
    double area = 0;
    bool time = false;
    std::optional<std::pair<FluxDensity, double>> per;
    // Position and sign are not read: "erg/s/cm2/A" and "erg s-1 cm-2 A-1" give the same words.
    // Each word only marks its quantity.
    for (const std::string& word : words) {
        if (word == "/")
            continue;
        if (isOneOf(word, {"erg", "ergs"}))
            energy = 1;
        else if (word == "w") {
            // A watt is already per second.
            energy = 1e7;
            time = true;
        } else if (isOneOf(word, {"s", "sec", "s-1", "s^-1", "s**-1"}))
            time = true;
        else if (isOneOf(word, {"cm2", "cm^2", "cm**2", "cm-2", "cm^-2", "cm**-2"}))
            area = 1;
        else if (isOneOf(word, {"m2", "m^2", "m**2", "m-2", "m^-2", "m**-2"}))
            area = 1e-4;
        else if (isOneOf(word, {"a", "aa", "ang", "angstrom", "angstroms", "a-1", "angstrom-1", "\xc3\xa5",
                                "\xe5"}))
            per = {{FluxDensity::PerWavelength, 1}};
        else if (isOneOf(word, {"nm", "nm-1"}))
            per = {{FluxDensity::PerWavelength, 0.1}};
        else if (isOneOf(word, {"um", "um-1", "micron", "\xc2\xb5m", "\xb5m"}))
            per = {{FluxDensity::PerWavelength, 1e-4}};
        else if (isOneOf(word, {"hz", "hz-1"}))
            per = {{FluxDensity::PerFrequency, 1}};
        else
            return std::nullopt;
    }
    // Energy, area, time and a per unit must all appear.
    if (energy == 0 || area == 0 || !time || !per)
        return std::nullopt;
    // The name is left for the caller to fill. For "W/m2/nm": 1e7 * 1e-4 * 0.1 = 100 times
    // erg/s/cm2/Angstrom.
    return FluxUnit{{}, per->first, energy * area * per->second};
}

} // namespace

std::span<const FluxUnit> offeredFluxUnits()
{
    return offered();
}

std::optional<FluxUnit> fluxUnitNamed(std::string_view text)
{
    // An exact match keeps the offered name and scale, and needs no parsing.
    for (const FluxUnit& unit : offered())
        if (unit.name == text)
            return unit;
    const auto [factor, rest] = leadingFactor(text);
    std::optional<FluxUnit> unit;
    // Compared ignoring case, after the factor: "1e-3 Jy" gets scale 1e-23 * 1e-3 = 1e-26, that of
    // mJy.
    if (equalIgnoringCase(rest, "Jy"))
        unit = offered()[2];
    else if (equalIgnoringCase(rest, "mJy"))
        unit = offered()[3];
    else
        unit = perUnitOf(unitWords(rest));
    if (!unit)
        return std::nullopt;
    // The name is the whole text as given, factor included.
    unit->name = std::string(text);
    unit->scale *= factor;
    return unit;
}

double fluxFactor(const FluxUnit& from, const FluxUnit& to, double vacuumAngstrom)
{
    // To the base unit of `from`, across fλ/fν when the kinds differ, then to `to`.
    double factor = from.scale / to.scale;
    // The factor between a per-Hz and a per-Angstrom value of one flux at this wavelength, from fν
    // = fλ λ²/c.
    const double perHzOverPerAngstrom = vacuumAngstrom * vacuumAngstrom / (SpeedOfLight * 1e10);
    // With the same kind, only the scales count: Jy to mJy is 1e-23 / 1e-26 = 1000.
    if (from.density == FluxDensity::PerWavelength && to.density == FluxDensity::PerFrequency)
        factor *= perHzOverPerAngstrom;
    else if (from.density == FluxDensity::PerFrequency && to.density == FluxDensity::PerWavelength)
        factor /= perHzOverPerAngstrom;
    return factor;
}

std::string offeredFluxUnitNames()
{
    std::string names;
    for (const FluxUnit& unit : offered())
        names += (names.empty() ? "" : ", ") + unit.name;
    return names;
}
