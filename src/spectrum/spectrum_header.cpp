/*
 * Turns a spectrum's header cards into an Observation and names a wavelength medium. Cards are
 * found by exact keyword, first match winning. Positions come from the first keyword pair whose RA
 * and DEC both parse, each read as plain degrees or as sexagesimal text, RA text in hours. Missing
 * text cards give empty strings, and missing or unreadable numbers give none.
 */
#include "spectrum/spectrum_header.h"

#include "platform/number_conversions.h"
#include "platform/text_compare.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// "12:34:56.7", "-05 06 07" or "12h34m56s": degrees, or hours for RA.
std::optional<double> sexagesimal(std::string_view text)
{
    // The sign is read once before the fields, so "-00 30 00" gives -0.5, not +0.5.
    text = trimmed(text, " ");
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    std::array<double, 3> parts{};
    std::size_t count = 0;
    std::size_t start = 0;
    // Any of ':', ' ', 'h', 'd', 'm', 's' ends a field. Empty fields between separators, as after
    // the trailing 's' of "12h34m56s", are skipped, and fields after the third are ignored.
    while (start <= text.size() && count < parts.size()) {
        const std::size_t end = text.find_first_of(": hdms", start);
        const std::string_view part = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!part.empty()) {
            const std::optional<double> value = readCNumber(part);
            // A minus inside a field is refused; only the leading sign counts.
            if (!value || *value < 0)
                return std::nullopt;
            parts[count++] = *value;
        }
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    // A lone number is not sexagesimal: degrees and minutes at least. "12:30:36" gives 12 + 30/60
    // + 36/3600 = 12.51.
    if (count < 2)
        return std::nullopt;
    const double value = parts[0] + parts[1] / 60 + parts[2] / 3600;
    return negative ? -value : value;
}

std::optional<double> angle(const HeaderCard* card, bool hours)
{
    if (card == nullptr)
        return std::nullopt;
    // A card not written as a quoted string, or a string that reads as one number, is taken as
    // degrees as it stands, with no hours conversion.
    if (!card->text || readCNumber(card->value))
        return readCNumber(card->value);
    const std::optional<double> value = sexagesimal(card->value);
    if (!value)
        return std::nullopt;
    // Hours to degrees at 15 per hour: 12.51 h gives 187.65°.
    return hours ? *value * 15 : *value;
}

} // namespace

const HeaderCard* findCard(const std::vector<HeaderCard>& cards, std::string_view keyword)
{
    const auto found = std::find_if(cards.begin(), cards.end(),
                                    [&](const HeaderCard& card) { return card.keyword == keyword; });
    return found == cards.end() ? nullptr : &*found;
}

Observation observationOf(const std::vector<HeaderCard>& cards)
{
    Observation observation;
    // A missing card gives "", so `object`, `dateObs` and `site` are empty rather than absent.
    const auto text = [&](std::string_view keyword) {
        const HeaderCard* card = findCard(cards, keyword);
        return card == nullptr ? std::string() : std::string(trimmed(card->value, " "));
    };
    observation.object = text("OBJECT");
    // The most specific position first: an SDSS file's RA/DEC are the plate's boresight, up to 1.5 degrees
    // from the fibre's object (PLUG_RA/PLUG_DEC), which moves a barycentric correction by ~0.7 km/s.
    // Half a pair is no position: the next pair is looked at instead.
    for (const auto& [ra, dec] : {std::pair{"PLUG_RA", "PLUG_DEC"}, {"OBJRA", "OBJDEC"}, {"RA", "DEC"}}) {
        const std::optional<double> raValue = angle(findCard(cards, ra), true);
        const std::optional<double> decValue = angle(findCard(cards, dec), false);
        if (raValue && decValue) {
            observation.ra = raValue;
            observation.dec = decValue;
            break;
        }
    }
    observation.dateObs = text("DATE-OBS");
    // An EXPTIME that does not read as a number leaves `exposure` empty.
    if (const HeaderCard* exposure = findCard(cards, "EXPTIME"))
        observation.exposure = readCNumber(exposure->value);
    observation.site = text("OBSERVAT");
    if (observation.site.empty())
        observation.site = text("TELESCOP");
    return observation;
}

std::string mediumName(WavelengthMedium medium)
{
    switch (medium) {
    case WavelengthMedium::Air:
        return "air";
    case WavelengthMedium::Vacuum:
        return "vacuum";
    // Covers WavelengthMedium::Unknown and any other value.
    default:
        return "unknown";
    }
}
