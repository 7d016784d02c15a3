#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

/** @brief Whether a flux density is per unit wavelength (fλ) or per unit frequency (fν). */
enum class FluxDensity { PerWavelength, PerFrequency };

/**
 * @brief A flux density unit: its name, fλ or fν, and how many base units one of it is (erg s-1 cm-2
 * Angstrom-1 for fλ, erg s-1 cm-2 Hz-1 for fν).
 */
struct FluxUnit {
    std::string name;
    FluxDensity density;
    double scale;
    bool operator==(const FluxUnit&) const = default;
};

/** @brief The flux units the panel offers: erg/s/cm2/Angstrom, erg/s/cm2/Hz, Jy, mJy. */
std::span<const FluxUnit> offeredFluxUnits();

/**
 * @brief The unit a text names: an offered name, or a unit as files write it, with a leading factor
 * ("1E-17 erg/cm^2/s/Ang", "erg s-1 cm-2 A-1", "10^-17 erg/s/cm2/Angstrom", "W/m2/nm", "Jy"); none when
 * it is no flux density the program knows (counts, K, a normalised flux).
 */
std::optional<FluxUnit> fluxUnitNamed(std::string_view text);

/**
 * @brief The factor that turns a flux density in `from` into one in `to` at the vacuum wavelength λ
 * (Angstrom): fν = fλ λ² / c (c in Angstrom/s), the units' scales applied.
 */
double fluxFactor(const FluxUnit& from, const FluxUnit& to, double vacuumAngstrom);

/** @brief The offered names, for messages. */
std::string offeredFluxUnitNames();
