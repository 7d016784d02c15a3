// The least-squares solver of the continuum curves: spline pieces without points, long splines, the
// order a polynomial may have.
#include "continuum/continuum_error.h"
#include "continuum/curve_least_squares.h"
#include "platform/work_cancel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Points {
    std::vector<Extended> x, y, weight;
    std::vector<int> used;

    void add(Extended at, Extended value)
    {
        x.push_back(at);
        y.push_back(value);
        weight.push_back(1);
        used.push_back(static_cast<int>(x.size()) - 1);
    }
};

TEST(CurveLeastSquares, EmptySplinePiecesTakeTheCoefficientsOfLeastNorm)
{
    // numpy's lstsq (an SVD: the least-norm solution) of the same bases, made by
    // data/least_norm_spline.py: six pieces with two empty (a dense solve) and 300 pieces with twenty
    // empty (the band).
    std::ifstream golden(std::string(SPECDESK_TEST_DATA) + "/least_norm_spline.txt");
    ASSERT_TRUE(golden.good());
    struct Case {
        int order;
        Extended xmax;
        Extended step;
        std::vector<std::pair<int, int>> runs; // X = i * step for i in each run, ends included
    };
    const Case cases[] = {{6, 60, 1, {{0, 20}, {45, 60}}}, {300, 600, 0.5L, {{0, 399}, {480, 1200}}}};
    for (const auto& [order, xmax, step, runs] : cases) {
        Points points;
        for (const auto& [from, to] : runs)
            for (int i = from; i <= to; ++i)
                points.add(i * step, std::sin(i * step / 7) + 2);
        int goldenOrder = 0;
        golden >> goldenOrder;
        ASSERT_EQ(goldenOrder, order);
        const FittedCurve fit = fitCurve({CurveFunction::Spline3, order, 0, xmax}, points.x, points.y,
                                         points.weight, points.used);
        for (std::size_t k = 0; k < fit.coefficients.size(); ++k) {
            double expected = 0;
            golden >> expected;
            EXPECT_NEAR(static_cast<double>(fit.coefficients[k]), expected, 1e-11 * std::abs(expected))
                << "order " << order << ", coefficient " << k;
        }
    }
}

TEST(CurveLeastSquares, ALongSplineTakesTimeInProportionToItsOrder)
{
    // A spline3 of 4000 pieces through a smooth curve, four points a piece, with and without a run of
    // empty pieces: a dense solve of the 4003 terms took minutes with the gap.
    const int order = 4000;
    const auto smooth = [](Extended x) { return 2 + std::sin(x / 300); };
    for (const bool gap : {false, true}) {
        Points points;
        for (int i = 0; i < 4 * order; ++i)
            if (!gap || i < 6000 || i >= 6040)
                points.add((i + 0.5L) / 4, smooth((i + 0.5L) / 4));
        const auto started = std::chrono::steady_clock::now();
        const FittedCurve fit = fitCurve({CurveFunction::Spline3, order, 0, order}, points.x, points.y,
                                         points.weight, points.used);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_LT(seconds, 20.0) << "generous, for a sanitizer build on a busy machine; gap " << gap;
        // Where points are, the spline follows the curve closely.
        for (const Extended at : {0.3L, 1000.6L, 2500.1L, 3999.9L})
            EXPECT_NEAR(static_cast<double>(fit.valueAt(at)), static_cast<double>(smooth(at)), 1e-9)
                << "gap " << gap << " at " << static_cast<double>(at);
    }
}

TEST(CurveLeastSquares, APolynomialAboveTheHighestOrderIsRefused)
{
    Points points;
    for (int i = 0; i < 300; ++i)
        points.add(i, 1);
    for (const CurveFunction function : {CurveFunction::Legendre, CurveFunction::Chebyshev}) {
        const FittedCurve fit =
            fitCurve({function, MaxPolynomialOrder, 0, 299}, points.x, points.y, points.weight, points.used);
        EXPECT_NEAR(static_cast<double>(fit.valueAt(150)), 1, 1e-9);
        try {
            fitCurve({function, MaxPolynomialOrder + 1, 0, 299}, points.x, points.y, points.weight,
                     points.used);
            ADD_FAILURE() << "order 101 taken";
        } catch (const ContinuumError& error) {
            const std::string name = function == CurveFunction::Legendre ? "legendre" : "chebyshev";
            EXPECT_EQ(error.what(), "Continuum: a " + name +
                                        " of order 101 is more than a polynomial may have (100); spline3 "
                                        "follows more detail");
        }
    }
}

TEST(CurveLeastSquares, AFitTheUserCancelsEndsWithoutAResult)
{
    Points points;
    for (int i = 0; i < 1000; ++i)
        points.add(i, 1 + (i % 3));
    std::atomic<bool> cancelled{true};
    const CancelWatch watch(cancelled);
    try {
        fitCurve({CurveFunction::Spline3, 20, 0, 999}, points.x, points.y, points.weight, points.used);
        ADD_FAILURE() << "the fit went on";
    } catch (const ContinuumError& error) {
        EXPECT_STREQ(error.what(), "Continuum: the fit was cancelled; nothing was changed");
    }
    cancelled = false;
    EXPECT_NO_THROW(
        fitCurve({CurveFunction::Spline3, 20, 0, 999}, points.x, points.y, points.weight, points.used));
}

} // namespace
