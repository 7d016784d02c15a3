#pragma once

#include "platform/extended.h"

#include <cstddef>
#include <span>
#include <vector>

/**
 * @brief A spectrum on a new grid: the output pixels the input covers whole, which are consecutive: they
 * start at output pixel `first`; the others (`dropped`) are left out, never extrapolated.
 */
struct Rebinned {
    std::vector<Extended> x;
    std::vector<Extended> y;
    /** @brief Empty when the input had no σ. */
    std::vector<Extended> sigma;
    std::size_t first = 0;
    std::size_t dropped = 0;
};

/** @brief `count` positions from `start` in steps of `step`. */
std::vector<Extended> linearGrid(Extended start, Extended step, std::size_t count);

/** @brief `count` positions from `start`, each 10^`logStep` times the one before. */
std::vector<Extended> logGrid(Extended start, Extended logStep, std::size_t count);

/** @brief True when every position is greater than the one before. */
bool strictlyIncreasing(std::span<const Extended> x);

/**
 * @brief Edges of the pixels centred on `x` (increasing, at least two): midway between neighbours, the
 * outer ones half a step beyond the end points (SpectRes's convention). One more edge than points.
 */
std::vector<Extended> pixelEdges(std::span<const Extended> x);

/**
 * @brief Flux-conserving rebin (Carnall 2017, SpectRes): f_j = Σ P_ij f_i Δλ_i / Σ P_ij Δλ_i and
 * σ_j² = Σ (P_ij Δλ_i σ_i)² / (Σ P_ij Δλ_i)², P_ij Δλ_i the length input pixel i shares with output pixel j.
 * Both grids increasing with at least two points. Linear in the number of points of both grids.
 */
Rebinned rebinFluxConserving(std::span<const Extended> inX, std::span<const Extended> inY,
                             std::span<const Extended> inSigma, std::span<const Extended> outX);

/**
 * @brief Linear interpolation between the two input points around each output position (kept from the
 * first input point to the last), σ² = (1−t)² σ_a² + t² σ_b². For quick looks: it does not conserve flux.
 */
Rebinned rebinLinear(std::span<const Extended> inX, std::span<const Extended> inY,
                     std::span<const Extended> inSigma, std::span<const Extended> outX);

/**
 * @brief The natural cubic spline through the input points (second derivative zero at both ends), evaluated
 * at each output position from the first input point to the last; the others are left out. Between the points
 * it follows a spectrum sampled near its resolution far more closely than linear interpolation, which smooths
 * more the further a new point lies from the old ones (rvsao's xcsao rebins with it). No σ: every value
 * depends on every input point. Input X increasing, at least two points.
 */
Rebinned rebinSpline(std::span<const Extended> inX, std::span<const Extended> inY,
                     std::span<const Extended> outX);
