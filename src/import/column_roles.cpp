/*
 * Classifies table columns and HDUs by name, turns raw uncertainty values into σ, and reads the
 * wavelength medium from header cards, comparing every word without regard to case. columnRole and
 * sigmaKind map a name to an enum. sigmaFromValues then uses that SigmaKind to rewrite a column of
 * values as σ in place. mediumOf tries three keywords in a fixed order and returns at the first
 * value that settles the medium.
 */
#include "import/column_roles.h"

#include "spectrum/spectrum_header.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Equal length is checked first, so std::equal never reads past b. Each char goes through unsigned
// char because std::tolower of a negative char is undefined.
bool sameWord(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char p, char q) {
               return std::tolower(static_cast<unsigned char>(p)) ==
                      std::tolower(static_cast<unsigned char>(q));
           });
}

// substr(0, n) clamps to the text's length, so a text shorter than start yields a shorter piece
// whose size differs, and the match fails instead of throwing.
bool startsWithWord(std::string_view text, std::string_view start)
{
    return sameWord(text.substr(0, start.size()), start);
}

// Names and header values may come padded with blanks.
std::string_view withoutBlanks(std::string_view text)
{
    // Only the space character is stripped, not tabs. An empty or all-blank text returns an empty
    // view. For example, "  vac " has first 2 and last 4, giving length 3, "vac".
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

// The whole name must match apart from case and is not trimmed, so "flux_err" or " flux" with a
// leading blank gives Other.
ColumnRole columnRole(std::string_view name)
{
    constexpr std::array<std::string_view, 3> wavelengths{"wave", "wavelength", "lambda"};
    constexpr std::array<std::string_view, 3> fluxes{"flux", "intensity", "counts"};
    for (std::string_view word : wavelengths)
        if (sameWord(name, word))
            return ColumnRole::Wavelength;
    if (sameWord(name, "loglam"))
        return ColumnRole::LogWavelength;
    for (std::string_view word : fluxes)
        if (sameWord(name, word))
            return ColumnRole::Flux;
    return ColumnRole::Other;
}

SigmaKind sigmaKind(std::string_view name)
{
    // Unlike columnRole, the name is trimmed first, so " IVAR " still counts as an inverse
    // variance.
    name = withoutBlanks(name);
    for (std::string_view word : {"err", "error", "sigma", "stddev", "uncert"})
        if (sameWord(name, word))
            return SigmaKind::Sigma;
    if (sameWord(name, "ivar") || sameWord(name, "invvar"))
        return SigmaKind::InverseVariance;
    if (sameWord(name, "var") || sameWord(name, "variance"))
        return SigmaKind::Variance;
    return SigmaKind::None;
}

std::vector<double> sigmaFromValues(SigmaKind kind, std::vector<double> values)
{
    for (double& value : values) {
        double sigma = std::numeric_limits<double>::quiet_NaN();
        // Zero, negative, NaN and infinite inputs skip the switch and stay NaN. For example, an
        // ivar of 4 gives σ = 1/√4 = 0.5, and a var of 4 gives σ = 2.
        if (std::isfinite(value) && value > 0) {
            switch (kind) {
            case SigmaKind::InverseVariance:
                sigma = 1 / std::sqrt(value);
                break;
            case SigmaKind::Variance:
                sigma = std::sqrt(value);
                break;
            // Both Sigma and None pass the value through unchanged.
            default:
                sigma = value;
            }
        }
        value = std::isfinite(sigma) && sigma > 0 ? sigma : std::numeric_limits<double>::quiet_NaN();
    }
    return values;
}

WavelengthMedium mediumOf(const std::vector<HeaderCard>& cards)
{
    // AIRORVAC is checked first, so AIRORVAC = 'air' means air whatever VACUUM or CTYPE1 say. A
    // value matching neither branch falls through to the next keyword.
    if (const HeaderCard* card = findCard(cards, "AIRORVAC")) {
        const std::string_view value = withoutBlanks(card->value);
        if (sameWord(value, "air"))
            return WavelengthMedium::Air;
        if (startsWithWord(value, "vac"))
            return WavelengthMedium::Vacuum;
    }
    if (const HeaderCard* card = findCard(cards, "VACUUM")) {
        const std::string_view value = withoutBlanks(card->value);
        // Only the single letters T or F decide; a value such as 'true' falls through.
        if (sameWord(value, "t"))
            return WavelengthMedium::Vacuum;
        if (sameWord(value, "f"))
            return WavelengthMedium::Air;
    }
    if (const HeaderCard* card = findCard(cards, "CTYPE1")) {
        const std::string_view value = withoutBlanks(card->value);
        if (startsWithWord(value, "awav"))
            return WavelengthMedium::Air;
        // 'WAVE-LOG' counts as vacuum, but 'WAVELENGTH' does not, because after WAVE the prefix
        // test needs a dash.
        if (sameWord(value, "wave") || startsWithWord(value, "wave-"))
            return WavelengthMedium::Vacuum;
    }
    return WavelengthMedium::Unknown;
}
