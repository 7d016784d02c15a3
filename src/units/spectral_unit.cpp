/*
 * Maps unit texts to SpectralUnit values through three constexpr tables searched in order: the
 * offered units by exact name, other spellings by exact, case-sensitive text, and words compared
 * ignoring case. Units that files use beyond the offered ones carry their own names and scales, so
 * the program writes them back under those names.
 */
#include "units/spectral_unit.h"

#include "platform/text_compare.h"

#include <array>

namespace {

// The spelling and word tables refer to these by index (offered[0] Angstrom, [1] nm, [2] um, [5]
// cm-1, [7] km/s), so reordering this array changes what those spellings mean.
constexpr std::array<SpectralUnit, 8> offered{{
    {"Angstrom", SpectralQuantity::Wavelength, 1},
    {"nm", SpectralQuantity::Wavelength, 10},
    {"um", SpectralQuantity::Wavelength, 1e4},
    {"Hz", SpectralQuantity::Frequency, 1},
    {"GHz", SpectralQuantity::Frequency, 1e9},
    {"cm-1", SpectralQuantity::Wavenumber, 1},
    {"eV", SpectralQuantity::Energy, 1},
    {"km/s", SpectralQuantity::Velocity, 1},
}};

// Pairs a text with the unit it names. The unit's name can differ from the text; "m s-1", for
// instance, names m/s.
struct Spelling {
    std::string_view text;
    SpectralUnit unit;
};

// Other spellings of the offered units, and units files write that the panel does not offer. Case
// matters (MHz is not mHz) except for the words, which are compared in lower case.
constexpr std::array<Spelling, 24> spellings{{
    {"\xc3\x85", offered[0]}, // Å in UTF-8
    {"\xc5", offered[0]},     // Å in Latin-1
    {"A", offered[0]},
    {"AA", offered[0]},
    {"0.1 nm", offered[0]},
    {"\xc2\xb5m", offered[2]}, // µm in UTF-8
    {"\xb5m", offered[2]},     // µm in Latin-1
    {"\xce\xbcm", offered[2]}, // μm (Greek mu) in UTF-8
    {"cm^-1", offered[5]},
    {"cm**-1", offered[5]},
    {"1/cm", offered[5]},
    {"cm\xe2\x81\xbb\xc2\xb9", offered[5]}, // cm⁻¹ in UTF-8
    {"km s-1", offered[7]},
    {"km.s-1", offered[7]},
    {"km s^-1", offered[7]},
    {"m", {"m", SpectralQuantity::Wavelength, 1e10}},
    {"mm", {"mm", SpectralQuantity::Wavelength, 1e7}},
    {"kHz", {"kHz", SpectralQuantity::Frequency, 1e3}},
    {"MHz", {"MHz", SpectralQuantity::Frequency, 1e6}},
    {"keV", {"keV", SpectralQuantity::Energy, 1e3}},
    {"m/s", {"m/s", SpectralQuantity::Velocity, 1e-3}},
    {"m s-1", {"m/s", SpectralQuantity::Velocity, 1e-3}},
    {"m.s-1", {"m/s", SpectralQuantity::Velocity, 1e-3}},
    {"THz", {"THz", SpectralQuantity::Frequency, 1e12}},
}};

struct Word {
    std::string_view lower;
    SpectralUnit unit;
};

// These are compared with equalIgnoringCase, so "ANGSTROMS" and "Microns" match here.
constexpr std::array<Word, 6> words{{
    {"angstrom", offered[0]},
    {"angstroms", offered[0]},
    {"ang", offered[0]},
    {"micron", offered[2]},
    {"microns", offered[2]},
    {"nanometer", offered[1]},
}};

} // namespace

std::span<const SpectralUnit> offeredSpectralUnits()
{
    return offered;
}

std::optional<SpectralUnit> spectralUnitNamed(std::string_view text)
{
    // The text is trimmed first, so surrounding blanks do not matter; the first table that matches
    // wins.
    text = trimmed(text);
    for (const SpectralUnit& unit : offered)
        if (unit.name == text)
            return unit;
    for (const Spelling& spelling : spellings)
        if (spelling.text == text)
            return spelling.unit;
    for (const Word& word : words)
        if (equalIgnoringCase(word.lower, text))
            return word.unit;
    return std::nullopt;
}

std::string_view quantityName(SpectralQuantity quantity)
{
    switch (quantity) {
    case SpectralQuantity::Wavelength:
        return "wavelength";
    case SpectralQuantity::Frequency:
        return "frequency";
    case SpectralQuantity::Wavenumber:
        return "wavenumber";
    case SpectralQuantity::Energy:
        return "energy";
    case SpectralQuantity::Velocity:
        return "velocity";
    }
    // This is reached only for a value outside the enumerators.
    return "wavelength";
}

std::string offeredSpectralUnitNames()
{
    std::string names;
    for (const SpectralUnit& unit : offered)
        names += (names.empty() ? "" : ", ") + std::string(unit.name);
    return names;
}
