/*
 * Builds output grids and resamples a spectrum onto them in three ways: flux-conserving overlap of
 * pixel edges, linear interpolation with σ carried along, and a natural cubic spline without σ.
 * The flux-conserving path turns both grids' centres into edges with pixelEdges, then walks input
 * and output together with one forward index. The two interpolating paths share interpolateWithin.
 * It walks the output positions with a forward input index and hands each bracketing interval and
 * fraction to a per-method lambda. Output points the input does not cover are skipped and counted
 * in `dropped`.
 */
#include "operations/rebinning.h"

#include <algorithm>
#include <cmath>

std::vector<Extended> linearGrid(Extended start, Extended step, std::size_t count)
{
    std::vector<Extended> grid(count);
    // Each position from the start, so that no rounding piles up along the grid.
    for (std::size_t j = 0; j < count; ++j)
        grid[j] = start + static_cast<Extended>(j) * step;
    return grid;
}

std::vector<Extended> logGrid(Extended start, Extended logStep, std::size_t count)
{
    std::vector<Extended> grid(count);
    for (std::size_t j = 0; j < count; ++j)
        grid[j] = start * std::pow(Extended(10), static_cast<Extended>(j) * logStep);
    return grid;
}

bool strictlyIncreasing(std::span<const Extended> x)
{
    // Looks for the first neighbouring pair whose later value is not greater, so equal X or a NaN
    // fails the test, while an empty or single-point span passes.
    return std::adjacent_find(x.begin(), x.end(), [](Extended a, Extended b) { return !(a < b); }) == x.end();
}

std::vector<Extended> pixelEdges(std::span<const Extended> x)
{
    const std::size_t n = x.size();
    std::vector<Extended> edges(n + 1);
    // Interior edges fall at the midpoints; e.g. x = 1, 2, 4 gives edges 0.5, 1.5, 3, 5. The outer
    // edges read x[1] and x[n − 2], so at least two points are needed.
    for (std::size_t i = 1; i < n; ++i)
        edges[i] = (x[i - 1] + x[i]) / 2;
    edges[0] = x[0] - (x[1] - x[0]) / 2;
    edges[n] = x[n - 1] + (x[n - 1] - x[n - 2]) / 2;
    return edges;
}

Rebinned rebinFluxConserving(std::span<const Extended> inX, std::span<const Extended> inY,
                             std::span<const Extended> inSigma, std::span<const Extended> outX)
{
    const std::vector<Extended> in = pixelEdges(inX);
    const std::vector<Extended> out = pixelEdges(outX);
    const std::size_t n = inX.size();
    const std::size_t m = outX.size();
    Rebinned result;
    result.x.reserve(m);
    result.y.reserve(m);
    result.sigma.reserve(inSigma.empty() ? 0 : m);
    std::size_t i = 0; // the input pixel that holds the current output pixel's low edge
    for (std::size_t j = 0; j < m; ++j) {
        const Extended low = out[j];
        const Extended high = out[j + 1];
        // An output pixel is kept only when both its edges lie within the input's outer edges; a
        // partly covered pixel is dropped rather than rescaled.
        if (low < in[0] || high > in[n])
            continue;
        if (result.x.empty())
            result.first = j;
        // The index only moves forward: output pixels rise, so the input pixel holding the next
        // low edge never lies before the current one.
        while (in[i + 1] <= low)
            ++i;
        Extended shared = 0;
        Extended flux = 0;
        Extended variance = 0;
        // e.g. output pixel [1, 3] over input edges 0, 2, 4 with y 10 and 20: the overlaps are 1
        // and 1, flux is 30 and shared is 2, giving 15.
        for (std::size_t k = i; k < n && in[k] < high; ++k) {
            const Extended overlap = std::min(in[k + 1], high) - std::max(in[k], low);
            shared += overlap;
            flux += overlap * inY[k];
            if (!inSigma.empty())
                variance += overlap * inSigma[k] * overlap * inSigma[k];
        }
        result.x.push_back(outX[j]);
        // Dividing by the shared length, the whole output pixel here, turns the summed flux back
        // into a mean value per unit X.
        result.y.push_back(flux / shared);
        if (!inSigma.empty())
            result.sigma.push_back(std::sqrt(variance) / shared);
    }
    result.dropped = m - result.x.size();
    return result;
}

namespace {

/**
 * Walks the output positions that lie within the input's range, each with the input interval [i, i + 1]
 * it falls in: `add(result, i, t)` appends the values at fraction t of that interval. Positions outside
 * are dropped.
 */
template <class Add>
Rebinned interpolateWithin(std::span<const Extended> inX, std::span<const Extended> outX, Add add)
{
    const std::size_t n = inX.size();
    Rebinned result;
    result.x.reserve(outX.size());
    result.y.reserve(outX.size());
    std::size_t i = 0; // the input point at or below the current output position
    for (std::size_t j = 0; j < outX.size(); ++j) {
        const Extended x = outX[j];
        // Positions before the first or after the last input point are skipped, never
        // extrapolated.
        if (x < inX[0] || x > inX[n - 1])
            continue;
        if (result.x.empty())
            result.first = j;
        // i stops at n − 2, so i + 1 is always a valid point, and a position equal to the last
        // input X gets t = 1 in the final interval.
        while (i + 2 < n && inX[i + 1] <= x)
            ++i;
        result.x.push_back(x);
        add(result, i, (x - inX[i]) / (inX[i + 1] - inX[i]));
    }
    result.dropped = outX.size() - result.x.size();
    return result;
}

} // namespace

Rebinned rebinLinear(std::span<const Extended> inX, std::span<const Extended> inY,
                     std::span<const Extended> inSigma, std::span<const Extended> outX)
{
    return interpolateWithin(inX, outX, [&](Rebinned& result, std::size_t i, Extended t) {
        // e.g. t = 0.25 between y 10 and 20 gives 12.5; σ 2 at both ends gives √(1.5² + 0.5²) ≈
        // 1.58.
        result.y.push_back((1 - t) * inY[i] + t * inY[i + 1]);
        if (!inSigma.empty()) {
            const Extended a = (1 - t) * inSigma[i];
            const Extended b = t * inSigma[i + 1];
            result.sigma.push_back(std::sqrt(a * a + b * b));
        }
    });
}

namespace {

/** Second derivatives of the natural cubic spline through (x, y): the tridiagonal system by elimination. */
std::vector<Extended> splineCurvatures(std::span<const Extended> x, std::span<const Extended> y)
{
    const std::size_t n = x.size();
    std::vector<Extended> curvature(n, 0);
    std::vector<Extended> upper(n, 0); // the eliminated system's superdiagonal, normalised
    // This is the forward elimination. The end curvatures stay 0, which makes the spline natural,
    // and `right` is six times the change in slope across point i.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const Extended below = x[i] - x[i - 1];
        const Extended above = x[i + 1] - x[i];
        const Extended right = 6 * ((y[i + 1] - y[i]) / above - (y[i] - y[i - 1]) / below);
        const Extended pivot = 2 * (below + above) - below * upper[i - 1];
        upper[i] = above / pivot;
        curvature[i] = (right - below * curvature[i - 1]) / pivot;
    }
    // Back substitution runs from the top interior point down to point 1; curvature[n − 1] stays
    // 0.
    for (std::size_t i = n - 1; i-- > 1;)
        curvature[i] -= upper[i] * curvature[i + 1];
    return curvature;
}

} // namespace

Rebinned rebinSpline(std::span<const Extended> inX, std::span<const Extended> inY,
                     std::span<const Extended> outX)
{
    const std::vector<Extended> curvature = splineCurvatures(inX, inY);
    return interpolateWithin(inX, outX, [&](Rebinned& result, std::size_t i, Extended t) {
        const Extended h = inX[i + 1] - inX[i];
        const Extended u = 1 - t;
        // The linear interpolant plus curvature terms that vanish at t = 0 and t = 1, so the curve
        // passes through every input point.
        result.y.push_back(u * inY[i] + t * inY[i + 1] +
                           h * h / 6 * ((u * u * u - u) * curvature[i] + (t * t * t - t) * curvature[i + 1]));
    });
}
