#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

/** @brief What a spectral axis measures. */
enum class SpectralQuantity { Wavelength, Frequency, Wavenumber, Energy, Velocity };

/**
 * @brief A unit of a spectral axis: its name as the program writes it (the FITS spelling), what it
 * measures, and how many base units one of it is (Angstrom, Hz, cm-1, eV or km/s).
 */
struct SpectralUnit {
    std::string_view name;
    SpectralQuantity quantity;
    double scale;
    bool operator==(const SpectralUnit&) const = default;
};

/** @brief The units a spectrum can be shown in, in the order the Units panel offers them. */
std::span<const SpectralUnit> offeredSpectralUnits();

/**
 * @brief The unit a text names: the offered names, their other spellings ("Å", "angstrom", "0.1 nm",
 * "µm", "micron", "cm^-1", "km s-1", ...) and units files write beside them (m, kHz, MHz, keV, m/s);
 * none when the text names no spectral unit.
 */
std::optional<SpectralUnit> spectralUnitNamed(std::string_view text);

/** @brief "wavelength", "frequency", "wavenumber", "energy" or "velocity". */
std::string_view quantityName(SpectralQuantity quantity);

/** @brief The offered names, "Angstrom, nm, ...", for messages. */
std::string offeredSpectralUnitNames();
