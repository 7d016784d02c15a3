#pragma once

#include "continuum/curve_continuum.h"
#include "core/app_context.h"

#include <vector>

/**
 * @brief The settings of the "Continuum" panel (`ContFunction`, `ContOrder`, `ContLowReject`,
 * `ContHighReject`, `ContIterations`, `ContGrow`, `ContAverage`). Numbers are read with '.' whatever
 * the locale; ContinuumError names the box whose text is not a setting.
 */
ContinuumSettings continuumSettingsOf(const Controls& controls);

/**
 * @brief The sample regions: with `ContUsePicks` ticked the picked points in pairs, x1..x2, x3..x4, ...;
 * otherwise none (the whole spectrum). ContinuumError when no points, or an odd number, are picked.
 */
std::vector<SampleRegion> continuumSampleRegions(const App& app);
