#pragma once

#include "units/flux_unit.h"
#include "units/spectral_axis.h"

#include <optional>
#include <string>
#include <vector>

/**
 * @brief The spectrum as its import wrote the table, the source every conversion starts from (never a
 * conversion of a conversion): the table's points at full precision, what their X means and the flux unit.
 */
struct NativeSpectrum {
    std::vector<double> x;
    std::vector<double> y;
    /** @brief σ point for point; empty without σ. */
    std::vector<double> sigma;
    /** @brief What X means; none when the file gives no unit the program knows (or a velocity without
     * its rest frequency), and then `unknownWhy` says so. */
    std::optional<AxisFrame> frame;
    std::string unknownWhy;
    /** @brief The X unit as the file writes it. */
    std::string unitText;
    /** @brief The flux unit as the file writes it, and as the program reads it (none when unknown). */
    std::string fluxText;
    std::optional<FluxUnit> flux;
    bool operator==(const NativeSpectrum&) const = default;
};

/** @brief What the units room keeps (`app.part<UnitsSession>()`): the native spectrum of the last import,
 * and the frame the table shows it in now (none while its unit is unknown). */
struct UnitsSession {
    std::optional<NativeSpectrum> native;
    std::optional<AxisFrame> shown;
    bool operator==(const UnitsSession&) const = default;
};
