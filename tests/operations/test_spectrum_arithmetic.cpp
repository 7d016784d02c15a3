/*
 * Checks combineSpectra on two-point spectra for each arithmetic operation that arithmeticOpNamed
 * finds by name, both with σ on the first spectrum and without it, and checks that firstZero
 * reports the first divisor equal to zero.
 */
#include "operations/spectrum_arithmetic.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Values = std::vector<Extended>;

TEST(CombineSpectra, EachOperationWithItsFirstOrderSigma)
{
    const Values a{6, -4};
    const Values sigma{0.5L, 1};
    const Values b{2, -0.5L};
    struct Case {
        const char* op;
        Values y;
        Values sigma;
    };
    // Only a carries σ, so + and − pass it on unchanged, * scales it by |b| (0.5 · 2 = 1) and /
    // divides it by |b| (1 / 0.5 = 2).
    const Case cases[] = {
        {"+", {8, -4.5L}, {0.5L, 1}},
        {"-", {4, -3.5L}, {0.5L, 1}},
        {"*", {12, 2}, {1, 0.5L}},
        {"/", {3, 8}, {0.25L, 2}},
    };
    for (const Case& c : cases) {
        const OperationResult combined = combineSpectra(a, sigma, b, *arithmeticOpNamed(c.op));
        EXPECT_EQ(combined.y, c.y) << c.op;
        EXPECT_EQ(combined.sigma, c.sigma) << c.op;
        EXPECT_TRUE(combineSpectra(a, {}, b, *arithmeticOpNamed(c.op)).sigma.empty()) << c.op;
    }
    EXPECT_FALSE(arithmeticOpNamed("x"));
}

TEST(FirstZero, FindsTheFirstZeroDivisor)
{
    EXPECT_EQ(firstZero(Values{1, 0, 0}), std::optional<std::size_t>(1));
    EXPECT_EQ(firstZero(Values{-0.0L}), std::optional<std::size_t>(0));
    EXPECT_FALSE(firstZero(Values{1, 2}));
}

} // namespace
