/*
 * Finds the continuum level at two line marks, either from a fitted curve or from a median of
 * nearby spectrum points.
 */
#include "data_steps/mark_continuum.h"

#include "continuum/continuum_overlays.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// `below`: the points at or below the mark; otherwise at or above it.
double medianBeside(const App& app, double mark, bool below)
{
    const AppState& s = app.state;
    // Pairs sort by distance first, so the partial sort keeps the nearest points, and ties go to
    // the lower Y.
    std::vector<std::pair<Extended, Extended>> nearest; // distance, Y
    for (int i = 0; i < s.PointCount; ++i) {
        const Extended x = s.SpectrumX[i];
        if (std::isfinite(x) && std::isfinite(s.SpectrumY[i]) && (below ? x <= mark : x >= mark))
            nearest.emplace_back(std::fabs(x - mark), s.SpectrumY[i]);
    }
    // Keeps at most MarkWindowPoints (9); fewer points on this side leave a smaller window.
    const std::size_t kept = std::min<std::size_t>(nearest.size(), MarkWindowPoints);
    std::partial_sort(nearest.begin(), nearest.begin() + static_cast<std::ptrdiff_t>(kept), nearest.end());
    std::vector<Extended> ys;
    for (std::size_t i = 0; i < kept; ++i)
        ys.push_back(nearest[i].second);
    std::sort(ys.begin(), ys.end());
    // Nothing on this side of the mark gives NaN, not an exception.
    if (ys.empty())
        return NAN;
    // Example: Y {1, 2, 3, 4} gives (2 + 3) / 2 = 2.5, and {1, 2, 3} gives 2.
    const std::size_t half = ys.size() / 2;
    return static_cast<double>(ys.size() % 2 == 1 ? ys[half] : (ys[half - 1] + ys[half]) / 2);
}

} // namespace

MarkLevels markLevels(const App& app, double x1, double x2)
{
    if (const FittedCurve* curve = fitOfSpectrumOnDisplay(app))
        return {static_cast<double>(curve->valueAt(x1)), static_cast<double>(curve->valueAt(x2)), true};
    // Each mark looks outward. If x1 ≤ x2, x1 takes points at or below itself and x2 takes points
    // at or above. Swapped marks swap the sides. Equal marks look below for x1 and above for x2.
    return {medianBeside(app, x1, x1 <= x2), medianBeside(app, x2, x2 < x1), false};
}
