// The least-squares solver of the continuum curves: spline pieces without points, long splines, the
// order a polynomial may have.
#include "continuum/continuum_error.h"
#include "continuum/curve_least_squares.h"
#include "platform/work_cancel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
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
    // Six pieces over 0..60; the third and fourth hold no point. numpy's lstsq (an SVD, the least-norm
    // solution) of the same basis: tests/continuum/data/least_norm_spline.py.
    Points points;
    for (int i = 0; i <= 20; ++i)
        points.add(i, std::sin(i / 7.0L) + 2);
    for (int i = 45; i <= 60; ++i)
        points.add(i, std::sin(i / 7.0L) + 2);
    const double expected[] = {0.43259029485161404, 2.0489876961529787,  3.3637739505348003,
                               2.4499047097129614,  0.50846071385580549, 1.2724364969679054,
                               3.0418098657799217,  3.1170696603858099,  0.98875677941579931};
    const FittedCurve fit =
        fitCurve({CurveFunction::Spline3, 6, 0, 60}, points.x, points.y, points.weight, points.used);
    ASSERT_EQ(fit.coefficients.size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k)
        EXPECT_NEAR(static_cast<double>(fit.coefficients[k]), expected[k], 1e-12 * std::abs(expected[k]))
            << "coefficient " << k;
}

TEST(CurveLeastSquares, ALongSplineWithAnEmptyPieceTakesTimeInProportionToItsOrder)
{
    // Two points a piece, except a run of empty pieces in the middle: a dense solve of the 4003 terms
    // took minutes.
    const int order = 4000;
    Points points;
    for (int i = 0; i < 2 * order; ++i)
        if (i < 3000 || i >= 3010)
            points.add(i + 0.25L, 1 + (i % 5) * 0.125L);
    const auto started = std::chrono::steady_clock::now();
    const FittedCurve fit = fitCurve({CurveFunction::Spline3, order, 0, 2 * order}, points.x, points.y,
                                     points.weight, points.used);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LT(seconds, 20.0) << "generous, for a sanitizer build on a busy machine";
    for (const Extended c : fit.coefficients)
        ASSERT_TRUE(std::isfinite(c));
    // Where points are, the fit follows them as a spline of this order can.
    EXPECT_NEAR(static_cast<double>(fit.valueAt(100.25L)), static_cast<double>(points.y[100]), 0.5);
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
