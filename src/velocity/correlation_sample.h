#pragma once

#include "continuum/sample_points.h"

#include <span>
#include <string_view>
#include <vector>

/**
 * @brief The sample regions of `XcorrSample`, in IRAF's sample syntax: "*" (or nothing) for the whole
 * spectrum, else ranges "x1:x2" in the spectrum's X, apart by blanks or commas. VelocityRefusal naming the
 * box for any other text and for a range whose end is not above its start.
 */
std::vector<SampleRegion> correlationSampleOf(std::string_view text);

/**
 * @brief How much each point of the spectrum counts in the correlation: 0 outside the regions (none: every
 * point counts), inside 1, or with `sigma` (one for each point) 1/σ². VelocityRefusal for regions that hold
 * no point of `x`, and for a σ of a point inside them that is not a positive number.
 */
std::vector<double> correlationWeights(std::span<const Extended> x, std::span<const SampleRegion> regions,
                                       std::span<const double> sigma);
