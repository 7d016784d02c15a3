#pragma once

#include "core/app_context.h"
#include "spectrum/spectrum_model.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/**
 * @brief What the result (`AppState::ResultX`/`ResultY`) carries beside its values
 * (`app.part<ResultSigma>()`): σ point for point as the command that made it left it (empty when the
 * spectrum it came from had no σ), and its own number of points.
 */
struct ResultSigma {
    std::vector<Extended> sigma;
    /** @brief The points of a result whose length is its own (a rebin may make more or fewer than the
     * spectrum has); none for the continuum commands and red shift, whose result runs over the
     * spectrum's `PointCount` points whatever spectrum is on display. */
    std::optional<std::int32_t> count;
    bool operator==(const ResultSigma&) const = default;
};

/** @brief How many points of `ResultX`/`ResultY` the result has: its own count, else `PointCount`. */
inline std::int32_t resultCountOf(const App& app)
{
    return std::clamp<std::int32_t>(app.part<ResultSigma>().count.value_or(app.state.PointCount), 0,
                                    MaxPoints);
}

/**
 * @brief σ of the spectrum on display, one for each of its `PointCount` points; empty when the table
 * carries none, or when the spectrum has changed since the table was read and σ no longer matches it.
 */
inline std::span<const Extended> spectrumSigmaOf(const App& app)
{
    const std::vector<Extended>& sigma = app.part<SpectrumSigma>().sigma;
    if (sigma.empty() || sigma.size() != static_cast<std::size_t>(std::max(app.state.PointCount, 0)))
        return {};
    return sigma;
}
