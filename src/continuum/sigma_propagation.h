#pragma once

#include "platform/extended.h"

#include <cmath>

/**
 * @brief σ of a point normalised by a continuum taken as exact, to first order: σ itself when the
 * continuum was subtracted, σ / |C| when the point was divided by C (C not 0).
 */
inline Extended normalisedSigma(Extended sigma, Extended continuum, bool subtract)
{
    return subtract ? sigma : sigma / std::fabs(continuum);
}
