#pragma once

#include "fuzz_check.h"
#include "import/imported_spectrum.h"

#include <algorithm>
#include <cmath>

/** @brief What every spectrum an importer gives must be: the file's points with a mark for each left out,
 * and kept points of finite values, as many X as Y, X running strictly one way. */
inline void checkImportedPoints(const ImportedSpectrum& spectrum)
{
    fuzzCheck(spectrum.x.size() == spectrum.y.size() && spectrum.masked.size() == spectrum.x.size(),
              "a spectrum without matching points");
    fuzzCheck(static_cast<std::size_t>(std::count(spectrum.masked.begin(), spectrum.masked.end(), true)) ==
                  spectrum.leftOut,
              "points left out without their mark");
    const KeptPoints kept = keptPoints(spectrum);
    fuzzCheck(!kept.x.empty() && kept.x.size() == spectrum.keptCount(), "a spectrum without kept points");
    const bool rising = kept.x.size() < 2 || kept.x[1] > kept.x[0];
    for (std::size_t i = 0; i < kept.x.size(); ++i) {
        fuzzCheck(std::isfinite(kept.x[i]) && std::isfinite(kept.y[i]), "a point that is not finite");
        if (i > 0)
            fuzzCheck(kept.x[i] != kept.x[i - 1] && (kept.x[i] > kept.x[i - 1]) == rising,
                      "X that does not run strictly one way");
    }
    // σ, when there is any, belongs to every point and is usable: a bad one masks its point.
    fuzzCheck(spectrum.sigma.empty() || spectrum.sigma.size() == spectrum.x.size(), "σ not point for point");
    for (double sigma : kept.sigma)
        fuzzCheck(std::isfinite(sigma) && sigma > 0, "a σ that is not finite and above zero");
}
