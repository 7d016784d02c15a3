#pragma once

#include "platform/extended.h"
#include "platform/table_text.h"

#include <optional>
#include <string>
#include <vector>

/** @brief Whether the wavelengths are measured in air or in vacuum, when the file says. */
enum class WavelengthMedium { Unknown, Air, Vacuum };

/** @brief One header card as the file has it: keyword, value text (strings without their quotes), comment. */
struct HeaderCard {
    std::string keyword;
    std::string value;
    std::string comment;
    /** @brief The value was a quoted string (so that it is written back as one). */
    bool text = false;
    bool operator==(const HeaderCard&) const = default;
};

/** @brief What identifies the observation, picked out of the header cards (empty or none when absent). */
struct Observation {
    std::string object;
    /** @brief Target position in degrees. */
    std::optional<double> ra;
    std::optional<double> dec;
    /** @brief Start of the exposure as the file writes it (ISO), and its length in seconds. */
    std::string dateObs;
    std::optional<double> exposure;
    /** @brief The observatory or telescope as the file names it. */
    std::string site;
    bool operator==(const Observation&) const = default;
};

/**
 * @brief The spectrum as its file has it, kept beside the tables (`app.part<SpectrumModel>()`): the
 * points with their uncertainties and mask, the units, air or vacuum, and the header. The right table
 * stays the pipe of the designed commands; with σ it holds three columns X, Y, σ and the model says so
 * (`sigmaInTable()`), so that reading the table also reads σ (SpectrumSigma).
 */
struct SpectrumModel {
    /** @brief The file it came from, or empty for a spectrum typed or opened as a plain table. */
    std::string file;
    std::vector<double> x;
    std::vector<double> y;
    /** @brief σ of each point; none when the file has no uncertainties. */
    std::optional<std::vector<double>> sigma;
    /** @brief True for a point the file marks bad (or whose σ is unusable); such points are not in the table.
     */
    std::vector<bool> masked;
    /** @brief Where σ came from ("ERROR column", "IVAR HDU", "err column"), for the messages and the dump. */
    std::string sigmaSource;
    /** @brief Units of the table's X and Y: as the file writes them (CUNIT1/TUNITn, BUNIT), or those a
     * conversion of the units room wrote the table in; empty when unknown. */
    std::string spectralUnit;
    std::string fluxUnit;
    WavelengthMedium medium = WavelengthMedium::Unknown;
    /** @brief The X title the axis brings when it is no plain wavelength ("Velocity (radio, ...)
     * [km/s]"); empty: "Wavelength" with the medium and the unit. */
    std::string axisTitle;
    std::vector<HeaderCard> header;
    Observation observation;
    /** @brief The right table's third column is σ: an import writes σ there whenever the file gives it. */
    bool sigmaInTable() const { return sigma.has_value(); }
    /** @brief The right table as the import wrote it. The first reading of a right table with other text
     * (opened, typed, edited, moved in) makes the model "from the table": empty, without σ. */
    std::optional<TableText> table;
    bool operator==(const SpectrumModel&) const = default;
};

/**
 * @brief σ of the spectrum as the table was last read, point for point with `AppState::SpectrumX`/`Y`
 * (`app.part<SpectrumSigma>()`). Empty when the table carries no σ: every consumer then behaves as it
 * always has. Written by the table reading alone.
 */
struct SpectrumSigma {
    std::vector<Extended> sigma;
    bool operator==(const SpectrumSigma&) const = default;
};
