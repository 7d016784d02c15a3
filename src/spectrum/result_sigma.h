#pragma once

#include "core/app_context.h"
#include "spectrum/spectrum_model.h"

#include <span>
#include <vector>

/**
 * @brief σ of the result (`AppState::ResultX`/`ResultY`) as the last continuum command or red shift
 * made it, point for point (`app.part<ResultSigma>()`). Empty when the spectrum it came from had no σ.
 */
struct ResultSigma {
    std::vector<Extended> sigma;
};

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
