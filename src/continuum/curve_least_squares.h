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
};

/**
 * @brief Weighted linear least squares of the curve through the points listed in `used` (indices into
 * `x`, `y` and `weight`), each row weighted by its weight. The rows are rotated one by one into a
 * triangular factor (Givens rotations, a QR factorisation that never forms the normal equations);
 * a spline's rows stay banded, so points listed in X order cost a few operations each. A factor of
 * full rank is solved by back substitution, a rank-deficient one (a spline piece with no points) by
 * Eigen's complete orthogonal decomposition, giving the solution of least norm.
 */
FittedCurve fitCurve(const CurveShape& shape, std::span<const Extended> x, std::span<const Extended> y,
                     std::span<const Extended> weight, std::span<const int> used);
