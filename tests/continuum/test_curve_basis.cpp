#include "continuum/curve_basis.h"
#include "continuum/curve_least_squares.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

namespace {

std::vector<Extended> termsAt(const CurveShape& shape, Extended x)
{
    std::vector<Extended> terms(static_cast<std::size_t>(termCount(shape.function, shape.order)));
    basisTerms(shape, x, terms);
    return terms;
}

TEST(CurveBasis, PolynomialTermsOfXMappedOntoMinusOneToOne)
{
    // X 25 on [0, 100] maps to u = -0.5.
    struct Case {
        CurveFunction function;
        std::vector<Extended> expected;
    };
    const Case cases[] = {
        {CurveFunction::Legendre, {1, -0.5L, -0.125L, 0.4375L}}, // P2 = (3u^2 - 1)/2, P3 = (5u^3 - 3u)/2
        {CurveFunction::Chebyshev, {1, -0.5L, -0.5L, 1}},        // T2 = 2u^2 - 1, T3 = 4u^3 - 3u
    };
    for (const Case& c : cases) {
        const auto terms = termsAt({c.function, 4, 0, 100}, 25);
        ASSERT_EQ(terms.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(static_cast<double>(terms[k]), static_cast<double>(c.expected[k]), 1e-15)
                << static_cast<int>(c.function) << " term " << k;
    }
}

TEST(CurveBasis, SplinesHaveOrderPiecesAndTermsThatSumToOne)
{
    struct Case {
        CurveFunction function;
        int terms;
        int nonZero;
    };
    for (const Case c : {Case{CurveFunction::Spline3, 7, 4}, Case{CurveFunction::Spline1, 5, 2}}) {
        const CurveShape shape{c.function, 4, 10, 30};
        EXPECT_EQ(termCount(c.function, 4), c.terms);
        EXPECT_EQ(nonZeroTermCount(shape), c.nonZero);
        for (const Extended x : {10.0L, 12.5L, 15.0L, 29.99L, 30.0L}) {
            const auto terms = termsAt(shape, x);
            EXPECT_NEAR(static_cast<double>(std::accumulate(terms.begin(), terms.end(), Extended{0})), 1,
                        1e-15)
                << x;
        }
    }
    // At a knot the cubic B-splines are 1/6, 4/6, 1/6; the last X belongs to the last piece.
    const auto atKnot = termsAt({CurveFunction::Spline3, 4, 10, 30}, 15);
    EXPECT_EQ(atKnot, (std::vector<Extended>{0, 1.0L / 6, 4.0L / 6, 1.0L / 6, 0, 0, 0}));
    const auto atEnd = termsAt({CurveFunction::Spline1, 4, 10, 30}, 30);
    EXPECT_EQ(atEnd, (std::vector<Extended>{0, 0, 0, 0, 1}));
}

TEST(CurveLeastSquares, ReproducesCurvesOfItsOwnSpace)
{
    // A cubic lies in every cubic spline space and in polynomials of four terms; a broken line with
    // its breaks on the knots lies in the linear spline space.
    const auto cubic = [](Extended x) { return 2 + 0.5L * x - 0.03L * x * x + 0.001L * x * x * x; };
    const auto broken = [](Extended x) { return x < 20 ? 3 - x / 10 : 1 + (x - 20) / 5; };
    struct Case {
        CurveShape shape;
        Extended (*curve)(Extended);
    };
    const Case cases[] = {
        {{CurveFunction::Legendre, 4, 0, 40}, cubic},
        {{CurveFunction::Chebyshev, 6, 0, 40}, cubic},
        {{CurveFunction::Spline3, 5, 0, 40}, cubic},
        {{CurveFunction::Spline1, 4, 0, 40}, broken},
    };
    for (const Case& c : cases) {
        std::vector<Extended> x, y, w;
        std::vector<int> used;
        for (int i = 0; i <= 80; ++i) {
            x.push_back(i * 0.5L);
            y.push_back(c.curve(x.back()));
            w.push_back(1 + i % 3);
            used.push_back(i);
        }
        const FittedCurve fit = fitCurve(c.shape, x, y, w, used);
        for (const Extended at : {0.0L, 7.25L, 20.0L, 33.3L, 40.0L})
            EXPECT_NEAR(static_cast<double>(fit.valueAt(at)), static_cast<double>(c.curve(at)), 1e-14)
                << static_cast<int>(c.shape.function) << " at " << static_cast<double>(at);
    }
}

TEST(CurveLeastSquares, ASplinePieceWithoutPointsStillGivesAFiniteFitThroughThePoints)
{
    // Points only in the first and last of four pieces: the middle terms are not determined, and the
    // solution of least norm is taken.
    std::vector<Extended> x, y, w;
    std::vector<int> used;
    for (int i = 0; i <= 10; ++i) {
        for (const Extended at : {i * 1.0L, 30 + i * 1.0L}) {
            x.push_back(at);
            y.push_back(5);
            w.push_back(1);
            used.push_back(static_cast<int>(x.size()) - 1);
        }
    }
    const FittedCurve fit = fitCurve({CurveFunction::Spline1, 4, 0, 40}, x, y, w, used);
    for (const Extended at : {0.0L, 5.0L, 35.0L, 40.0L})
        EXPECT_NEAR(static_cast<double>(fit.valueAt(at)), 5, 1e-15) << static_cast<double>(at);
    for (const Extended c : fit.coefficients)
        EXPECT_TRUE(std::isfinite(c));
}

} // namespace
