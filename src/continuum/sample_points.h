#pragma once

#include "platform/extended.h"

#include <span>
#include <vector>

/** @brief A sample region: the points with `from` <= X <= `to`. */
struct SampleRegion {
    Extended from;
    Extended to;
};

/** @brief Consecutive points `first` .. `last` (both included). */
struct IndexRun {
    int first;
    int last;
    bool operator==(const IndexRun&) const = default;
};

/** @brief The points a curve is fitted to: X, Y and weight (how many points of the spectrum each stands for).
 */
struct FitPoints {
    std::vector<Extended> x;
    std::vector<Extended> y;
    std::vector<Extended> weight;
};

/**
 * @brief The runs of consecutive points whose X lies in one of the regions (overlapping regions join);
 * with no regions, the whole spectrum. ContinuumError for a region whose end lies before its start or
 * that holds no point.
 */
std::vector<IndexRun> sampleRuns(std::span<const Extended> x, std::span<const SampleRegion> regions);

/**
 * @brief The fitting points of the runs. `average` 1, 0 or -1 keeps every point (weight 1). Otherwise
 * each run is cut into groups of |average| points from its start; a short last group is kept when it
 * is the run's only group or holds at least max(min(|average|, 3), (|average| + 1) / 2) points. A group
 * gives one point: the mean X, the mean Y (`average` > 1) or the median Y (`average` < -1), with the
 * group's size as its weight.
 *
 * With `sigma` (one for each point of `x`) the weight is instead the inverse variance of the group's
 * mean, n² / Σσ² (1/σ² for a single point), the median taken as the mean. ContinuumError for a σ of
 * the sample that is not a positive number.
 */
FitPoints combineSamples(std::span<const Extended> x, std::span<const Extended> y,
                         std::span<const IndexRun> runs, int average, std::span<const Extended> sigma = {});
