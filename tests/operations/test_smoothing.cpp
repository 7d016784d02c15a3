#include "operations/smoothing.h"

#include "operations/values_near.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using Values = std::vector<Extended>;

// The window shrinks symmetrically at the ends: the end points stay, the next ones average three.
TEST(BoxcarSmooth, MeansOfShrinkingWindows)
{
    const Values y{1, 2, 6, 4, 5, 9, 7};
    const Values sigma{1, 1, 2, 2, 1, 1, 3};
    const OperationResult s = boxcarSmooth(y, sigma, 5);
    expectNear(s.y, Values{1, 3, 18.0L / 5, 26.0L / 5, 31.0L / 5, 7, 7}, 1e-15L, "y");
    expectNear(s.sigma,
               Values{1, std::sqrt(Extended(6)) / 3, std::sqrt(Extended(11)) / 5, std::sqrt(Extended(11)) / 5,
                      std::sqrt(Extended(19)) / 5, std::sqrt(Extended(11)) / 3, 3},
               1e-15L, "sigma");
}

TEST(MedianSmooth, MiddleValuesWithTheLargeSampleSigma)
{
    const Values y{1, 9, 2, 8, 3, 7, 4};
    const Values sigma{2, 2, 2, 2, 2, 2, 2};
    const OperationResult s = medianSmooth(y, sigma, 3);
    expectNear(s.y, Values{1, 2, 8, 3, 7, 4, 4}, 0, "y");
    const Extended three = std::sqrt(std::acos(Extended(-1)) / 6) * 2;
    expectNear(s.sigma, Values{2, three, three, three, three, three, 2}, 1e-15L, "sigma");
}

// Every kernel keeps a constant and a spectrum without σ gets none.
TEST(Smoothing, AConstantStaysTheConstantAndNoSigmaStaysNone)
{
    const Values y(41, Extended(3.75L));
    Values x;
    for (int i = 0; i < 41; ++i)
        x.push_back(6000 + 0.25L * i + 0.002L * i * i);
    struct Case {
        OperationResult smoothed;
        const char* what;
    };
    const Case cases[] = {
        {boxcarSmooth(y, {}, 7), "boxcar"},
        {medianSmooth(y, {}, 9), "median"},
        {gaussianSmooth({}, y, {}, {2.5L, 0}), "gaussian pixels"},
        {gaussianSmooth(x, y, {}, {0.6L, 0}), "gaussian X"},
        {gaussianSmooth(x, y, {}, {0, 1 / 3000.0L}), "gaussian R"},
    };
    for (const Case& c : cases) {
        expectNear(c.smoothed.y, y, 1e-15L, c.what);
        EXPECT_TRUE(c.smoothed.sigma.empty()) << c.what;
    }
}

// On a uniform grid a Gaussian in X of σ = k steps is the Gaussian of k pixels (the reach aside).
TEST(GaussianSmooth, InXOnAUniformGridIsInPixels)
{
    Values x;
    Values y;
    for (int i = 0; i < 30; ++i) {
        x.push_back(4000 + 0.5L * i);
        y.push_back(std::cos(0.4L * i) + 0.1L * i);
    }
    // σ = 1 pixel: scipy's reach is 4 pixels, and 4σ in X is 2 = 4 steps.
    const OperationResult pixels = gaussianSmooth({}, y, {}, {1, 0});
    const OperationResult inX = gaussianSmooth(x, y, {}, {0.5L, 0});
    expectNear(inX.y, pixels.y, 1e-15L, "y");
}

// The boxcar carries its window's sums from point to point: they stay the means summed afresh, also past
// a value that dwarfs the rest and over values that cancel.
TEST(BoxcarSmooth, CarriedSumsStayTheDirectMeans)
{
    const auto values = [](std::size_t n, auto at) {
        Values v(n);
        for (std::size_t i = 0; i < n; ++i)
            v[i] = at(i);
        return v;
    };
    const struct {
        const char* what;
        Values y;
        int width;
    } cases[] = {
        {"spike", values(200, [](std::size_t i) { return i == 50 ? Extended(1e15L) : Extended(1); }), 9},
        {"alternating", values(300, [](std::size_t i) { return i % 2 ? Extended(1e8L) : Extended(-1e8L); }),
         21},
        {"ramp", values(3000, [](std::size_t i) { return 4000 + 0.37L * i + std::sin(0.1L * i); }), 101},
    };
    for (const auto& c : cases) {
        const std::size_t n = c.y.size();
        const std::size_t half = static_cast<std::size_t>(c.width / 2);
        Values direct(n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t h = std::min({half, i, n - 1 - i});
            Extended sum = 0;
            for (std::size_t j = i - h; j <= i + h; ++j)
                sum += c.y[j];
            direct[i] = sum / static_cast<Extended>(2 * h + 1);
        }
        const OperationResult s = boxcarSmooth(c.y, c.y, c.width);
        for (std::size_t i = 0; i < n; ++i)
            EXPECT_NEAR(static_cast<double>(s.y[i]), static_cast<double>(direct[i]),
                        1e-15 * std::max(1.0, std::fabs(static_cast<double>(direct[i]))))
                << c.what << " [" << i << "]";
    }
}

// σ of a boxcar mean of n points of white noise is σ/√n: the spread of many smoothed noise spectra
// against the propagated σ (fixed seed).
TEST(BoxcarSmooth, PropagatedSigmaMatchesTheSpreadOfNoise)
{
    constexpr int Points = 20000;
    constexpr Extended Noise = 0.5L;
    std::mt19937_64 random(12345);
    std::normal_distribution<double> normal(0.0, static_cast<double>(Noise));
    for (const int width : {3, 9, 25}) {
        Values y(Points);
        for (Extended& value : y)
            value = normal(random);
        const OperationResult s = boxcarSmooth(y, Values(Points, Noise), width);
        // Away from the ends: points a width apart are independent.
        Extended sum = 0;
        Extended squares = 0;
        int used = 0;
        for (int i = width; i < Points - width; i += width) {
            sum += s.y[i];
            squares += s.y[i] * s.y[i];
            ++used;
        }
        const Extended mean = sum / used;
        const Extended spread = std::sqrt(squares / used - mean * mean);
        const Extended expected = Noise / std::sqrt(Extended(width));
        EXPECT_NEAR(static_cast<double>(s.sigma[Points / 2]), static_cast<double>(expected), 1e-15) << width;
        // The spread of `used` samples is known to about 1/√(2 used): 5 % is over 3 of those.
        EXPECT_NEAR(static_cast<double>(spread / expected), 1.0, 0.05) << width;
    }
}

} // namespace
