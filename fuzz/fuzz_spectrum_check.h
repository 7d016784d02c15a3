#pragma once

#include "fuzz_check.h"
#include "import/imported_spectrum.h"

#include <cmath>

/** @brief What every spectrum an importer gives must be: points of finite values, as many X as Y, X
 * running strictly one way. */
inline void checkImportedPoints(const ImportedSpectrum& spectrum)
{
    fuzzCheck(!spectrum.x.empty() && spectrum.x.size() == spectrum.y.size(),
              "a spectrum without matching points");
    const bool rising = spectrum.x.size() < 2 || spectrum.x[1] > spectrum.x[0];
    for (std::size_t i = 0; i < spectrum.x.size(); ++i) {
        fuzzCheck(std::isfinite(spectrum.x[i]) && std::isfinite(spectrum.y[i]), "a point that is not finite");
        if (i > 0)
            fuzzCheck(spectrum.x[i] != spectrum.x[i - 1] && (spectrum.x[i] > spectrum.x[i - 1]) == rising,
                      "X that does not run strictly one way");
    }
    // σ, when there is any, belongs to every point and is usable: a bad one masks its point.
    fuzzCheck(spectrum.sigma.empty() || spectrum.sigma.size() == spectrum.x.size(), "σ not point for point");
    for (double sigma : spectrum.sigma)
        fuzzCheck(std::isfinite(sigma) && sigma > 0, "a σ that is not finite and above zero");
}
