/*
 * Gives the positions at which the continuum bases are evaluated. Polynomials use X mapped onto
 * [-1, 1], and splines use a piece index and a fraction within it. basisTerms zeroes a dense row
 * and writes only the terms that forEachBasisTerm visits.
 */
#include "continuum/curve_basis.h"

#include <algorithm>
#include <cmath>

Extended unitCoordinate(const CurveShape& shape, Extended x)
{
    const Extended span = shape.xmax - shape.xmin;
    if (span == 0)
        return 0;
    // For example, with xmin 4000, xmax 6000 and x 5500: (11000 - 10000) / 2000 = 0.5.
    return (2 * x - (shape.xmax + shape.xmin)) / span;
}

PiecePosition piecePosition(const CurveShape& shape, Extended x)
{
    const Extended span = shape.xmax - shape.xmin;
    const Extended scaled = span == 0 ? 0 : (x - shape.xmin) * shape.order / span;
    const Extended floored = std::floor(scaled);
    const int piece =
        floored < 0 ? 0 : (floored >= shape.order ? shape.order - 1 : static_cast<int>(floored));
    return {piece, scaled - piece};
}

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
    int first = -1;
    forEachBasisTerm(shape, static_cast<int>(terms.size()), x, [&](int k, Extended value) {
        if (first < 0)
            first = k;
        terms[k] = value;
    });
    return first;
}
