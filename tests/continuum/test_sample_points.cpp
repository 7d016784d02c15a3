/*
 * Tests the two steps that turn a spectrum into fit points. sampleRuns maps sample regions given
 * in X to sorted, merged runs of consecutive indices, and combineSamples groups each run's points
 * into weighted means or medians. A region includes both its ends and works on rising or falling
 * X. A region reaching past the spectrum keeps only its part inside. A region is refused with a
 * ContinuumError when it is empty, reversed or holds no point.
 */
#include "continuum/continuum_error.h"
#include "continuum/sample_points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Lets gtest print an IndexRun as first..last in failure messages.
void PrintTo(const IndexRun& run, std::ostream* out)
{
    *out << run.first << ".." << run.last;
}

namespace {

TEST(SampleRuns, RegionsBecomeRunsOfConsecutivePoints)
{
    const std::vector<Extended> rising{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<Extended> falling{10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    struct Case {
        const char* name;
        const std::vector<Extended>& x;
        std::vector<SampleRegion> regions;
        std::vector<IndexRun> runs;
    };
    // Region 2..3 over X 1..10 holds indices 1 and 2. Region 7.5..10 starts at index 7, the first
    // X at or above 7.5. With falling X, region 2..4 holds X 4, 3 and 2 at indices 6 to 8.
    const Case cases[] = {
        {"no regions: the whole spectrum", rising, {}, {{0, 9}}},
        {"two regions, ends included", rising, {{2, 3}, {7.5L, 10}}, {{1, 2}, {7, 9}}},
        {"overlapping regions join", rising, {{2, 5}, {4, 6}}, {{1, 5}}},
        {"regions out of order", rising, {{7, 8}, {1, 2}}, {{0, 1}, {6, 7}}},
        {"falling X", falling, {{2, 4}}, {{6, 8}}},
        {"a region beyond the spectrum keeps its part", rising, {{9, 100}}, {{8, 9}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sampleRuns(c.x, c.regions), c.runs) << c.name;
}

TEST(SampleRuns, ReversedEmptyAndPointlessRegionsAreRefused)
{
    const std::vector<Extended> x{1, 2, 3, 4};
    struct Case {
        SampleRegion region;
        const char* message;
    };
    const Case cases[] = {
        {{3, 2}, "Continuum: sample region 3 .. 2 is empty or reversed"},
        {{2, 2}, "Continuum: sample region 2 .. 2 is empty or reversed"},
        {{2.2L, 2.8L}, "Continuum: sample region 2.2 .. 2.8 holds no point of the spectrum"},
        {{5, 9}, "Continuum: sample region 5 .. 9 holds no point of the spectrum"},
    };
    for (const Case& c : cases) {
        // The valid region 1..2 comes first, so the error is raised for the second region and its
        // bounds are quoted in the message.
        const std::vector<SampleRegion> regions{{1, 2}, c.region};
        try {
            sampleRuns(x, regions);
            ADD_FAILURE() << c.message;
        } catch (const ContinuumError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST(CombineSamples, GroupsAverageOrTakeTheMedianPerRun)
{
    const std::vector<Extended> x{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<Extended> y{1, 9, 2, 5, 5, 6, 4, 8, 0, 3};
    struct Case {
        const char* name;
        std::vector<IndexRun> runs;
        int average;
        FitPoints expected;
    };
    // The weight of each fit point is the number of points in its group. With means of 3 over
    // indices 0..7, the groups give X 2 and 5 and Y (1+9+2)/3 = 4 and (5+5+6)/3 = 16/3.
    const Case cases[] = {
        {"1 keeps every point", {{0, 2}}, 1, {{1, 2, 3}, {1, 9, 2}, {1, 1, 1}}},
        {"-1 and 0 keep every point too", {{8, 9}}, -1, {{9, 10}, {0, 3}, {1, 1}}},
        // Groups of 3 from each run's start; a short last group needs 3 points unless it is the only one.
        {"means of 3", {{0, 7}}, 3, {{2, 5}, {4, 16.0L / 3}, {3, 3}}},
        {"medians of 3", {{0, 7}}, -3, {{2, 5}, {2, 5}, {3, 3}}},
        {"a run shorter than a group is one group", {{8, 9}}, 3, {{9.5L}, {1.5L}, {2}}},
        // Groups of 4: a last group of 2 (at least max(3, 2) needed) is dropped, one of 3 is kept.
        {"medians of 4 take the mean of the middle two", {{0, 9}}, -4, {{2.5L, 6.5L}, {3.5L, 5.5L}, {4, 4}}},
        {"a last group of 3 out of 4 is kept", {{0, 6}}, 4, {{2.5L, 6}, {4.25L, 5}, {4, 3}}},
        {"runs are grouped apart", {{0, 1}, {4, 5}}, 2, {{1.5L, 5.5L}, {5, 5.5L}, {2, 2}}},
    };
    for (const Case& c : cases) {
        const FitPoints points = combineSamples(x, y, c.runs, c.average);
        EXPECT_EQ(points.x, c.expected.x) << c.name;
        EXPECT_EQ(points.y, c.expected.y) << c.name;
        EXPECT_EQ(points.weight, c.expected.weight) << c.name;
    }
}

} // namespace
