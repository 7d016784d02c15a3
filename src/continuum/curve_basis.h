#pragma once

#include "platform/extended.h"

#include <span>

/** @brief The kinds of continuum curve: polynomials and uniform B-splines. */
enum class CurveFunction { Legendre, Chebyshev, Spline3, Spline1 };

/**
 * @brief A curve's function space: the kind, its order (number of polynomial terms, or of equal
 * spline pieces) and the X interval the basis is defined over (mapped to [-1, 1] for polynomials,
 * cut into `order` equal pieces for splines).
 */
struct CurveShape {
    CurveFunction function = CurveFunction::Spline3;
    int order = 1;
    Extended xmin = 0;
    Extended xmax = 0;
};

/** @brief Number of coefficients: `order` for polynomials, `order` + 3 for spline3, `order` + 1 for spline1.
 */
int termCount(CurveFunction function, int order);

/** @brief Most basis terms that are not zero at one X: all of them for polynomials, 4 (spline3) or 2
 * (spline1). */
int nonZeroTermCount(const CurveShape& shape);

/**
 * @brief The basis terms at `x`: fills `terms` (length `termCount`) with zeros except the non-zero ones,
 * and returns the index of the first of those. Spline X outside the interval use the end piece.
 */
int basisTerms(const CurveShape& shape, Extended x, std::span<Extended> terms);
