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
    bool operator==(const CurveShape&) const = default;
};

/** @brief Number of coefficients: `order` for polynomials, `order` + 3 for spline3, `order` + 1 for spline1.
 */
int termCount(CurveFunction function, int order);

/** @brief Most basis terms that are not zero at one X: all of them for polynomials, 4 (spline3) or 2
 * (spline1). */
int nonZeroTermCount(const CurveShape& shape);

/** @brief A spline's piece that holds x (0 .. order-1, the end pieces beyond the interval) and x's place in
 * it (0 .. 1). */
struct PiecePosition {
    int piece;
    Extended t;
};
PiecePosition piecePosition(const CurveShape& shape, Extended x);

/** @brief X mapped linearly onto [-1, 1] over the interval; a single point maps to 0. */
Extended unitCoordinate(const CurveShape& shape, Extended x);

/**
 * @brief Calls `visit(k, value)` for the basis terms at `x` that may be non-zero, in order of k, out of
 * `terms` (= `termCount`). Spline X outside the interval use the end piece.
 */
template <class Visit> void forEachBasisTerm(const CurveShape& shape, int terms, Extended x, Visit visit)
{
    switch (shape.function) {
    case CurveFunction::Legendre:
    case CurveFunction::Chebyshev: {
        // Legendre: (k + 1) P[k+1] = (2k + 1) u P[k] - k P[k-1]; Chebyshev: T[k+1] = 2u T[k] - T[k-1].
        const bool legendre = shape.function == CurveFunction::Legendre;
        const Extended u = unitCoordinate(shape, x);
        Extended previous = 1;
        Extended current = u;
        visit(0, previous);
        if (terms > 1)
            visit(1, current);
        for (int k = 1; k + 1 < terms; ++k) {
            const Extended next =
                legendre ? ((2 * k + 1) * u * current - k * previous) / (k + 1) : 2 * u * current - previous;
            previous = current;
            current = next;
            visit(k + 1, current);
        }
        return;
    }
    case CurveFunction::Spline3: {
        // The four uniform cubic B-splines that overlap the piece.
        const auto [piece, t] = piecePosition(shape, x);
        const Extended s = 1 - t;
        visit(piece, s * s * s / 6);
        visit(piece + 1, (3 * t * t * t - 6 * t * t + 4) / 6);
        visit(piece + 2, (-3 * t * t * t + 3 * t * t + 3 * t + 1) / 6);
        visit(piece + 3, t * t * t / 6);
        return;
    }
    case CurveFunction::Spline1: {
        const auto [piece, t] = piecePosition(shape, x);
        visit(piece, 1 - t);
        visit(piece + 1, t);
        return;
    }
    }
}

/**
 * @brief The basis terms at `x`: fills `terms` (length `termCount`) with zeros except the non-zero ones,
 * and returns the index of the first of those.
 */
int basisTerms(const CurveShape& shape, Extended x, std::span<Extended> terms);
