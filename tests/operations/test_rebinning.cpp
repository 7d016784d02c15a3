#include "operations/rebinning.h"

#include "operations/values_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

namespace {

using Values = std::vector<Extended>;

TEST(PixelEdges, MidwayBetweenNeighboursAndHalfAStepBeyondTheEnds)
{
    EXPECT_EQ(pixelEdges(Values{30, 50, 130}), (Values{20, 40, 90, 170}));
    EXPECT_EQ(pixelEdges(Values{1, 2}), (Values{0.5L, 1.5L, 2.5L}));
}

TEST(Grids, LinearAndLogPositions)
{
    EXPECT_EQ(linearGrid(4000, 0.5L, 3), (Values{4000, 4000.5L, 4001}));
    expectNear(logGrid(1000, 1, 3), Values{1000, 10000, 100000}, 1e-9L, "log grid");
    EXPECT_TRUE(strictlyIncreasing(Values{1, 2, 3}));
    EXPECT_FALSE(strictlyIncreasing(Values{1, 2, 2}));
    EXPECT_FALSE(strictlyIncreasing(Values{3, 2}));
}

// Carnall's formulas on uneven pixels: the case of specutils issue #1059 (1.9.1 gives 7.81 for the last
// pixel, where the overlaps 10 × 4.5 + 30 × 8.5 over 40 give 7.5). The first output pixel starts below
// the input and is dropped.
TEST(RebinFluxConserving, UnevenPixelsGiveTheOverlapWeightedMean)
{
    const Rebinned r = rebinFluxConserving(Values{30, 50, 130}, Values{2.5L, 4.5L, 8.5L}, Values{1, 2, 3},
                                           Values{20, 60, 100});
    EXPECT_EQ(r.first, 1U);
    EXPECT_EQ(r.dropped, 1U);
    EXPECT_EQ(r.x, (Values{60, 100}));
    expectNear(r.y, Values{4.5L, 7.5L}, 1e-15L, "flux");
    // σ_j = √Σ(overlap σ)² / Σ overlap: 40·2/40 and √(10²·2² + 30²·3²)/40.
    expectNear(r.sigma, Values{2, std::sqrt(Extended(400 + 8100)) / 40}, 1e-15L, "sigma");
}

TEST(RebinFluxConserving, TheSameGridIsTheIdentity)
{
    const Values x{4000, 4001.5L, 4002, 4004, 4007};
    const Values y{1, -2, 3.25L, 4, 0.5L};
    const Values sigma{0.1L, 0.2L, 0.3L, 0.4L, 0.5L};
    const Rebinned r = rebinFluxConserving(x, y, sigma, x);
    EXPECT_EQ(r.dropped, 0U);
    EXPECT_EQ(r.x, x);
    expectNear(r.y, y, 1e-15L, "flux");
    expectNear(r.sigma, sigma, 1e-15L, "sigma");
}

// Σ f Δλ over whole output pixels equals the input's over the same stretch, whatever the grids.
TEST(RebinFluxConserving, ConservesFluxOverWholePixels)
{
    Values x;
    Values y;
    for (int i = 0; i < 200; ++i) {
        x.push_back(5000 + i * 0.7L + 0.001L * i * i);
        y.push_back(1 + std::sin(i * 0.3L) + 0.01L * i);
    }
    const std::vector<Extended> inEdges = pixelEdges(x);
    struct Case {
        Extended step;
        const char* what;
    };
    for (const Case c : {Case{0.31L, "finer"}, Case{2.9L, "coarser"}, Case{0.7L, "similar"}}) {
        // Whole input pixels 10 to 189 cut into output pixels of the given step, the last one shortened so
        // that the output ends on an input edge: one more output pixel with its own centre.
        const Extended from = inEdges[10];
        const Extended to = inEdges[190];
        Values outX;
        for (Extended low = from; low + c.step <= to; low += c.step)
            outX.push_back(low + c.step / 2);
        const Rebinned r = rebinFluxConserving(x, y, {}, outX);
        const std::vector<Extended> outEdges = pixelEdges(outX);
        Extended outFlux = 0;
        for (std::size_t j = 0; j < r.x.size(); ++j)
            outFlux += r.y[j] * (outEdges[r.first + j + 1] - outEdges[r.first + j]);
        Extended inFlux = 0;
        const Extended low = outEdges[r.first];
        const Extended high = outEdges[r.first + r.x.size()];
        for (std::size_t i = 0; i < x.size(); ++i) {
            const Extended overlap = std::min(inEdges[i + 1], high) - std::max(inEdges[i], low);
            if (overlap > 0)
                inFlux += overlap * y[i];
        }
        EXPECT_NEAR(static_cast<double>(outFlux / inFlux), 1.0, 1e-12) << c.what;
        EXPECT_GT(r.x.size(), 10U) << c.what;
    }
}

TEST(RebinFluxConserving, DropsPixelsTheInputDoesNotCoverWhole)
{
    const Values x{1, 2, 3, 4}; // edges 0.5 .. 4.5
    const Values y{1, 1, 1, 1};
    struct Case {
        Values outX;
        std::size_t first;
        std::size_t kept;
        const char* what;
    };
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 5}, 1, 4, "both ends stick out"}, // edges -0.5 0.5 ... 5.5
        {{1.5L, 2.5L}, 0, 2, "inside"},
        {{10, 11, 12}, 0, 0, "beyond the end"},
        {{0.5L, 1}, 1, 1, "first half-covered"}, // edges 0.25 0.75 1.25
    };
    for (const Case& c : cases) {
        const Rebinned r = rebinFluxConserving(x, y, {}, c.outX);
        EXPECT_EQ(r.x.size(), c.kept) << c.what;
        EXPECT_EQ(r.dropped, c.outX.size() - c.kept) << c.what;
        if (c.kept > 0) {
            EXPECT_EQ(r.first, c.first) << c.what;
        }
        for (const Extended value : r.y)
            EXPECT_NEAR(static_cast<double>(value), 1.0, 1e-15) << c.what;
    }
}

TEST(RebinLinear, InterpolatesBetweenNeighboursAndNeverExtrapolates)
{
    const Values x{1, 2, 4};
    const Values y{10, 20, 0};
    const Values sigma{3, 4, 2};
    const Rebinned r = rebinLinear(x, y, sigma, Values{0.5L, 1, 1.5L, 3, 4, 4.5L});
    EXPECT_EQ(r.first, 1U);
    EXPECT_EQ(r.dropped, 2U);
    EXPECT_EQ(r.x, (Values{1, 1.5L, 3, 4}));
    expectNear(r.y, Values{10, 15, 10, 0}, 1e-15L, "y");
    // Midway: √(0.5² · 3² + 0.5² · 4²) = 2.5; at 3, midway between 2 and 4: √(0.5² · 4² + 0.5² · 2²) = √5.
    expectNear(r.sigma, Values{3, 2.5L, std::sqrt(Extended(5)), 2}, 1e-15L, "sigma");
}

TEST(RebinSpline, PassesThroughThePointsAndNeverExtrapolates)
{
    // The natural spline through (0, 0), (1, 1), (2, 0) has curvature −3 at the middle: 0.6875 midway.
    const Rebinned peak =
        rebinSpline(Values{0, 1, 2}, Values{0, 1, 0}, Values{-0.5L, 0, 0.5L, 1, 1.5L, 2, 2.5L});
    EXPECT_EQ(peak.first, 1U);
    EXPECT_EQ(peak.dropped, 2U);
    EXPECT_EQ(peak.x, (Values{0, 0.5L, 1, 1.5L, 2}));
    expectNear(peak.y, Values{0, 0.6875L, 1, 0.6875L, 0}, 1e-15L, "peak");
    EXPECT_TRUE(peak.sigma.empty());
    // A straight line on uneven points stays straight.
    const Rebinned line = rebinSpline(Values{1, 2, 4, 7}, Values{3, 5, 9, 15}, Values{1.5L, 3, 6.25L});
    expectNear(line.y, Values{4, 7, 13.5L}, 1e-15L, "line");
}

TEST(RebinSpline, FollowsAFinelySampledWaveBetterThanLinearInterpolation)
{
    // Eight points a period, read midway between them where linear interpolation loses most.
    Values x, y, midway;
    for (int i = 0; i <= 64; ++i) {
        x.push_back(i);
        y.push_back(std::sin(2 * std::numbers::pi_v<Extended> * i / 8));
    }
    for (int i = 16; i < 48; ++i)
        midway.push_back(i + 0.5L);
    const Rebinned spline = rebinSpline(x, y, midway);
    const Rebinned linear = rebinLinear(x, y, {}, midway);
    Extended splineError = 0, linearError = 0;
    for (std::size_t j = 0; j < midway.size(); ++j) {
        const Extended exact = std::sin(2 * std::numbers::pi_v<Extended> * midway[j] / 8);
        splineError = std::max(splineError, std::abs(spline.y[j] - exact));
        linearError = std::max(linearError, std::abs(linear.y[j] - exact));
    }
    // Linear: (sin(π/4) + 1)/2 for sin(3π/8), 0.0703 short.
    EXPECT_NEAR(static_cast<double>(linearError),
                std::sin(3 * std::numbers::pi / 8) - (std::sqrt(0.5) + 1) / 2, 1e-9);
    EXPECT_LT(splineError, linearError / 10);
}

} // namespace
