#include "continuum/curve_basis.h"

#include <algorithm>
#include <cmath>

namespace {

// X mapped linearly onto [-1, 1] over the interval; a single point maps to 0.
Extended unitCoordinate(const CurveShape& shape, Extended x)
{
    const Extended span = shape.xmax - shape.xmin;
    if (span == 0)
        return 0;
    return (2 * x - (shape.xmax + shape.xmin)) / span;
}

// The piece that holds x (0 .. order-1) and x's position within it (0 .. 1).
struct PiecePosition {
    int piece;
    Extended t;
};

PiecePosition piecePosition(const CurveShape& shape, Extended x)
{
    const Extended span = shape.xmax - shape.xmin;
    const Extended scaled = span == 0 ? 0 : (x - shape.xmin) * shape.order / span;
    const Extended floored = std::floor(scaled);
    const int piece =
        floored < 0 ? 0 : (floored >= shape.order ? shape.order - 1 : static_cast<int>(floored));
    return {piece, scaled - piece};
}

} // namespace

int termCount(CurveFunction function, int order)
{
    switch (function) {
    case CurveFunction::Spline3:
        return order + 3;
    case CurveFunction::Spline1:
        return order + 1;
    default:
        return order;
    }
}

int nonZeroTermCount(const CurveShape& shape)
{
    switch (shape.function) {
    case CurveFunction::Spline3:
        return 4;
    case CurveFunction::Spline1:
        return 2;
    default:
        return shape.order;
    }
}

int basisTerms(const CurveShape& shape, Extended x, std::span<Extended> terms)
{
    std::fill(terms.begin(), terms.end(), Extended{0});
    switch (shape.function) {
    case CurveFunction::Legendre: {
        // (k + 1) P[k+1] = (2k + 1) u P[k] - k P[k-1]
        const Extended u = unitCoordinate(shape, x);
        terms[0] = 1;
        if (terms.size() > 1)
            terms[1] = u;
        for (std::size_t k = 1; k + 1 < terms.size(); ++k)
            terms[k + 1] = ((2 * k + 1) * u * terms[k] - k * terms[k - 1]) / (k + 1);
        return 0;
    }
    case CurveFunction::Chebyshev: {
        // T[k+1] = 2u T[k] - T[k-1]
        const Extended u = unitCoordinate(shape, x);
        terms[0] = 1;
        if (terms.size() > 1)
            terms[1] = u;
        for (std::size_t k = 1; k + 1 < terms.size(); ++k)
            terms[k + 1] = 2 * u * terms[k] - terms[k - 1];
        return 0;
    }
    case CurveFunction::Spline3: {
        // The four uniform cubic B-splines that overlap the piece.
        const auto [piece, t] = piecePosition(shape, x);
        const Extended s = 1 - t;
        terms[piece] = s * s * s / 6;
        terms[piece + 1] = (3 * t * t * t - 6 * t * t + 4) / 6;
        terms[piece + 2] = (-3 * t * t * t + 3 * t * t + 3 * t + 1) / 6;
        terms[piece + 3] = t * t * t / 6;
        return piece;
    }
    case CurveFunction::Spline1: {
        const auto [piece, t] = piecePosition(shape, x);
        terms[piece] = 1 - t;
        terms[piece + 1] = t;
        return piece;
    }
    }
    return 0;
}
