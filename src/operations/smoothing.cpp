#include "operations/smoothing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/** Half-width of the window at point i: the kernel's own, or the distance to the nearer end. */
std::size_t shrunkHalfWidth(std::size_t half, std::size_t i, std::size_t n)
{
    return std::min({half, i, n - 1 - i});
}

/** Room for one value per point, and one σ per point when there are σ. */
OperationResult sizedFor(std::size_t n, bool withSigma)
{
    OperationResult out;
    out.y.resize(n);
    if (withSigma)
        out.sigma.resize(n);
    return out;
}

} // namespace

OperationResult boxcarSmooth(std::span<const Extended> y, std::span<const Extended> sigma, int width)
{
    const std::size_t n = y.size();
    const auto half = static_cast<std::size_t>(std::max(width, 1) / 2);
    OperationResult out = sizedFor(n, !sigma.empty());
    // The window's sums are carried from point to point (both its ends only move right), so a wide window
    // costs no more than a narrow one. They are summed afresh every window's length of points, and whenever
    // a value taken out dwarfs what is left, so that the rounding of additions and removals cannot build up.
    const std::size_t refresh = 2 * half + 1;
    std::size_t low = 0;
    std::size_t high = 0;
    Extended sum = 0;
    Extended variance = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t h = shrunkHalfWidth(half, i, n);
        Extended removedY = 0;
        Extended removedVariance = 0;
        for (; low < i - h && low < high; ++low) {
            sum -= y[low];
            removedY = std::max(removedY, std::fabs(y[low]));
            if (!sigma.empty()) {
                variance -= sigma[low] * sigma[low];
                removedVariance = std::max(removedVariance, sigma[low] * sigma[low]);
            }
        }
        constexpr Extended Dwarfs = 256;
        if (i % refresh == 0 || removedY > Dwarfs * std::fabs(sum) || removedVariance > Dwarfs * variance) {
            sum = 0;
            variance = 0;
            low = high = i - h;
        }
        for (; high <= i + h; ++high) {
            sum += y[high];
            if (!sigma.empty())
                variance += sigma[high] * sigma[high];
        }
        const auto m = static_cast<Extended>(2 * h + 1);
        out.y[i] = sum / m;
        if (!sigma.empty())
            out.sigma[i] = std::sqrt(variance) / m;
    }
    return out;
}

OperationResult medianSmooth(std::span<const Extended> y, std::span<const Extended> sigma, int width)
{
    const std::size_t n = y.size();
    const auto half = static_cast<std::size_t>(std::max(width, 1) / 2);
    OperationResult out = sizedFor(n, !sigma.empty());
    std::vector<Extended> window;
    window.reserve(2 * half + 1);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t h = shrunkHalfWidth(half, i, n);
        window.assign(y.begin() + static_cast<std::ptrdiff_t>(i - h),
                      y.begin() + static_cast<std::ptrdiff_t>(i + h + 1));
        // The window is odd, so its median is its middle value.
        const auto middle = window.begin() + static_cast<std::ptrdiff_t>(h);
        std::nth_element(window.begin(), middle, window.end());
        out.y[i] = *middle;
        if (sigma.empty())
            continue;
        if (h == 0) {
            out.sigma[i] = sigma[i];
            continue;
        }
        const auto m = static_cast<Extended>(2 * h + 1);
        Extended variance = 0;
        for (std::size_t j = i - h; j <= i + h; ++j)
            variance += sigma[j] * sigma[j];
        out.sigma[i] = std::sqrt(std::numbers::pi_v<Extended> / 2 * (variance / m) / m);
    }
    return out;
}

OperationResult gaussianSmooth(std::span<const Extended> x, std::span<const Extended> y,
                               std::span<const Extended> sigma, GaussianWidth width)
{
    const std::size_t n = y.size();
    const bool pixels = x.empty();
    const auto position = [&](std::size_t i) { return pixels ? static_cast<Extended>(i) : x[i]; };
    OperationResult out = sizedFor(n, !sigma.empty());
    if (n == 0)
        return out;
    const Extended first = position(0);
    const Extended last = position(n - 1);
    // In pixels with one width the weights depend on the offset alone: worked out once, not per point.
    std::vector<Extended> pixelWeights;
    if (pixels && width.perPosition == 0) {
        const Extended s = width.constant;
        const Extended reach = std::min(std::floor(4 * s + Extended(0.5)), last);
        for (Extended d = 0; d <= reach; ++d)
            pixelWeights.push_back(std::exp(-(d / s) * (d / s) / 2));
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Extended centre = position(i);
        const Extended s = width.constant + width.perPosition * centre;
        // scipy's radius for pixels, so that the weights match gaussian_filter1d's away from the ends.
        const Extended kernelReach = pixels ? std::floor(4 * s + Extended(0.5)) : 4 * s;
        const Extended reach = std::min({kernelReach, centre - first, last - centre});
        std::size_t low = i;
        while (low > 0 && centre - position(low - 1) <= reach)
            --low;
        std::size_t high = i;
        while (high + 1 < n && position(high + 1) - centre <= reach)
            ++high;
        Extended weights = 0;
        Extended sum = 0;
        Extended weightedVariance = 0;
        for (std::size_t j = low; j <= high; ++j) {
            const Extended u = (position(j) - centre) / s;
            const Extended k =
                pixelWeights.empty() ? std::exp(-u * u / 2) : pixelWeights[j > i ? j - i : i - j];
            weights += k;
            sum += k * y[j];
            if (!sigma.empty())
                weightedVariance += k * k * sigma[j] * sigma[j];
        }
        out.y[i] = sum / weights;
        if (!sigma.empty())
            out.sigma[i] = std::sqrt(weightedVariance) / weights;
    }
    return out;
}
