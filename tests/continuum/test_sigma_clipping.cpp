#include "continuum/continuum_error.h"
#include "continuum/sigma_clipping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A flat level of 10 with a small alternating ripple, and dips or peaks at given points.
FitPoints flatWith(std::vector<std::pair<int, Extended>> offsets, int count = 40)
{
    FitPoints points;
    for (int i = 0; i < count; ++i) {
        points.x.push_back(100 + i);
        points.y.push_back(10 + (i % 2 == 0 ? 0.01L : -0.01L));
        points.weight.push_back(1);
    }
    for (const auto& [at, offset] : offsets)
        points.y[at] += offset;
    return points;
}

std::vector<int> rejectedIndices(const ClippedFit& fit)
{
    std::vector<int> indices;
    for (std::size_t i = 0; i < fit.rejected.size(); ++i)
        if (fit.rejected[i])
            indices.push_back(static_cast<int>(i));
    return indices;
}

const CurveShape flatLine{CurveFunction::Legendre, 1, 100, 139};

TEST(SigmaClipping, RejectsOnTheSidesAskedAndGrowsInX)
{
    struct Case {
        const char* name;
        ClippingSettings settings;
        std::vector<int> rejected;
    };
    // A dip at 10 and a peak at 30.
    const Case cases[] = {
        {"no rejection", {0, 0, 10, 1}, {}},
        {"low side only: the dip", {2, 0, 10, 0}, {10}},
        {"high side only: the peak", {0, 2, 10, 0}, {30}},
        {"both sides", {2, 2, 10, 0}, {10, 30}},
        {"grow 1 takes the neighbours", {2, 0, 10, 1}, {9, 10, 11}},
        {"grow 2.5 takes two on each side", {2, 0, 10, 2.5L}, {8, 9, 10, 11, 12}},
        {"no iterations: the first fit stays", {2, 2, 0, 1}, {}},
    };
    const FitPoints points = flatWith({{10, -5}, {30, 5}});
    for (const Case& c : cases) {
        const ClippedFit fit = fitWithClipping(flatLine, points, c.settings);
        EXPECT_EQ(rejectedIndices(fit), c.rejected) << c.name;
        EXPECT_EQ(fit.used + fit.rejectedCount, 40) << c.name;
        EXPECT_EQ(fit.rejectedCount, static_cast<int>(c.rejected.size())) << c.name;
    }
}

TEST(SigmaClipping, IteratesUntilNothingNewIsRejected)
{
    // A deep dip hides a shallow one at first: after the deep one goes, sigma shrinks and the shallow
    // one is found in the next pass; with one pass only the deep one goes.
    const FitPoints points = flatWith({{5, -20}, {25, -0.5L}});
    const ClippedFit many = fitWithClipping(flatLine, points, {3, 0, 10, 0});
    EXPECT_EQ(rejectedIndices(many), (std::vector<int>{5, 25}));
    const ClippedFit one = fitWithClipping(flatLine, points, {3, 0, 1, 0});
    EXPECT_EQ(rejectedIndices(one), (std::vector<int>{5}));
    // The level is the mean of the 38 points used (20 at +0.01, 18 at -0.01), the rms theirs about it.
    const Extended shift = 0.02L / 38;
    const Extended rms =
        std::sqrt((20 * (0.01L - shift) * (0.01L - shift) + 18 * (0.01L + shift) * (0.01L + shift)) / 38);
    EXPECT_NEAR(static_cast<double>(many.curve.valueAt(120)), static_cast<double>(10 + shift), 1e-12);
    EXPECT_NEAR(static_cast<double>(many.rms), static_cast<double>(rms), 1e-12);
}

TEST(SigmaClipping, FewerThanFivePointsAreNotClipped)
{
    const FitPoints points = flatWith({{1, -5}}, 4);
    const ClippedFit fit = fitWithClipping(flatLine, points, {1, 1, 10, 0});
    EXPECT_EQ(fit.rejectedCount, 0);
    EXPECT_EQ(fit.used, 4);
}

TEST(SigmaClipping, RejectingTooMuchIsAnError)
{
    struct Case {
        const char* name;
        CurveShape shape;
        Extended grow;
        const char* message;
    };
    const Case cases[] = {
        {"a grow wider than the spectrum", flatLine, 100, "Continuum: all points were rejected"},
        {"fewer points left than terms",
         {CurveFunction::Spline1, 37, 100, 139},
         3,
         " points left for 38 terms after rejection"},
    };
    const FitPoints points = flatWith({{10, -5}});
    for (const Case& c : cases) {
        try {
            fitWithClipping(c.shape, points, {2, 0, 10, c.grow});
            ADD_FAILURE() << c.name;
        } catch (const ContinuumError& error) {
            EXPECT_TRUE(std::string(error.what()).ends_with(c.message)) << c.name << ": " << error.what();
        }
    }
}

} // namespace
