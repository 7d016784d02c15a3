#pragma once

#include "continuum/curve_basis.h"

#include <span>
#include <vector>

/** @brief A fitted curve: its function space and the coefficients of its basis terms. */
struct FittedCurve {
    CurveShape shape;
    std::vector<Extended> coefficients;

    /** @brief The curve's value at `x`. */
    Extended valueAt(Extended x) const;
    bool operator==(const FittedCurve&) const = default;
};

/** @brief The highest order a Legendre or Chebyshev continuum may have: each point costs order^2. */
inline constexpr int MaxPolynomialOrder = 100;

/**
 * @brief Weighted linear least squares of the curve through the points listed in `used` (indices into
 * `x`, `y` and `weight`), each row weighted by its weight. The rows are rotated one by one into a
 * triangular factor (Givens rotations, a QR factorisation that never forms the normal equations);
 * a spline's factor is a band of 4 (spline3) or 2 (spline1) columns, so its memory and time grow with
 * its order, not its square or cube. A factor of full rank is solved by back substitution (Eigen's, on a
 * dense copy, up to 1000 terms). A spline piece with no points leaves the factor rank-deficient: of the
 * coefficient sets that fit equally well, the one of least norm (smallest sum of squared coefficients)
 * is taken: up to 200 terms by Eigen's complete orthogonal decomposition of a dense copy, beyond through
 * the band Cholesky factor of R R', which gives the same. ContinuumError for a polynomial above
 * MaxPolynomialOrder, and when the user cancels the work (workCancelled).
 */
FittedCurve fitCurve(const CurveShape& shape, std::span<const Extended> x, std::span<const Extended> y,
                     std::span<const Extended> weight, std::span<const int> used);
