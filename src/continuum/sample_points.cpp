/*
 * Selects and condenses spectrum points for a continuum fit. sampleRuns checks the regions and
 * turns the points inside any region into runs of consecutive indices. combineSamples cuts each
 * run into groups of |average| points and reduces each group to one fitting point: mean X, mean or
 * median Y, and a weight. That weight is the group size without σ, or the inverse variance of the
 * group mean with σ.
 */
#include "continuum/sample_points.h"

#include "continuum/continuum_error.h"
#include "platform/number_conversions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool insideAny(Extended x, std::span<const SampleRegion> regions)
{
    return std::any_of(regions.begin(), regions.end(),
                       [x](const SampleRegion& region) { return region.from <= x && x <= region.to; });
}

Extended mean(std::span<const Extended> values)
{
    Extended sum = 0;
    for (const Extended v : values)
        sum += v;
    return sum / static_cast<Extended>(values.size());
}

Extended median(std::span<const Extended> values)
{
    std::vector<Extended> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    const std::size_t half = sorted.size() / 2;
    // Example: the values 1 2 3 9 give (2 + 3) / 2 = 2.5.
    return sorted.size() % 2 == 1 ? sorted[half] : (sorted[half - 1] + sorted[half]) / 2;
}

// The inverse variance of the mean of a group with these σ.
Extended inverseVarianceOfMean(std::span<const Extended> sigma, int first)
{
    Extended variance = 0;
    for (std::size_t i = 0; i < sigma.size(); ++i) {
        // Written negated so NaN is refused along with zero and negative σ.
        if (!(sigma[i] > 0) || !std::isfinite(sigma[i]))
            throw ContinuumError("Continuum: sigma of point " + std::to_string(first + i + 1) +
                                 " is not a positive number; it cannot weight the fit");
        variance += sigma[i] * sigma[i];
    }
    const auto size = static_cast<Extended>(sigma.size());
    // The mean of n values has variance Σσ²/n², so its inverse is n²/Σσ²; for example, σ 1 and 1
    // give 4 / 2 = 2.
    return size * size / variance;
}

} // namespace

std::vector<IndexRun> sampleRuns(std::span<const Extended> x, std::span<const SampleRegion> regions)
{
    const int count = static_cast<int>(x.size());
    // Without regions the whole spectrum is one run; an empty spectrum gives 0 .. -1, which yields
    // no groups.
    if (regions.empty())
        return {{0, count - 1}};
    for (const SampleRegion& region : regions) {
        const std::string range =
            "region " + FloatToStr(region.from, '.') + " .. " + FloatToStr(region.to, '.');
        if (!(region.from < region.to))
            throw ContinuumError("Continuum: sample " + range + " is empty or reversed");
        if (std::none_of(x.begin(), x.end(),
                         [&region](Extended v) { return region.from <= v && v <= region.to; }))
            throw ContinuumError("Continuum: sample " + range + " holds no point of the spectrum");
    }
    std::vector<IndexRun> runs;
    for (int i = 0; i < count; ++i) {
        if (!insideAny(x[i], regions))
            continue;
        // A point right after the previous inside one extends its run, so overlapping or touching
        // regions merge.
        if (!runs.empty() && runs.back().last == i - 1)
            runs.back().last = i;
        else
            runs.push_back({i, i});
    }
    return runs;
}

FitPoints combineSamples(std::span<const Extended> x, std::span<const Extended> y,
                         std::span<const IndexRun> runs, int average, std::span<const Extended> sigma)
{
    FitPoints points;
    const int group = std::max(1, std::abs(average));
    // A short tail group needs at least min(group, 3) points and half the group; group 10 needs 5,
    // and group 2 needs 2.
    const int shortestLastGroup = std::max(std::min(group, 3), (group + 1) / 2);
    for (const IndexRun& run : runs) {
        for (int start = run.first; start <= run.last; start += group) {
            const int size = std::min(group, run.last - start + 1);
            // The first group of a run is kept however short it is, so a short run still gives a
            // point.
            if (start > run.first && size < shortestLastGroup)
                break;
            const auto groupStart = static_cast<std::size_t>(start);
            const auto groupSize = static_cast<std::size_t>(size);
            const auto groupX = x.subspan(groupStart, groupSize);
            const auto groupY = y.subspan(groupStart, groupSize);
            points.x.push_back(size == 1 ? groupX[0] : mean(groupX));
            // A negative average takes the median of Y; X is still averaged.
            points.y.push_back(size == 1 ? groupY[0] : (average < 0 ? median(groupY) : mean(groupY)));
            points.weight.push_back(sigma.empty()
                                        ? Extended(size)
                                        : inverseVarianceOfMean(sigma.subspan(groupStart, groupSize), start));
        }
    }
    return points;
}
