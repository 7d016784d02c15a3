#pragma once

#include "continuum/curve_least_squares.h"
#include "core/app_context.h"

#include <vector>

/**
 * @brief "Fit continuum": fits the continuum of the spectrum on display with the "Continuum" panel's
 * settings and, through the same code as "FIT", normalises the spectrum by it, writes an.txt and loads
 * the left table; then draws the plot with the rejected points marked, shows the rms and the points
 * used and rejected, and reports the line "continuum: function=... order=... used=... rejected=... rms=...".
 * With "Weight by 1/sigma^2" ticked the fit is weighted by the spectrum's σ, and the line ends with
 * "weights=1/sigma^2", or, when the spectrum has no σ, "weights=none note=..." (the fit unweighted).
 * Bad settings or data show a message and change nothing.
 */
void ContinuumFit1Click(App& app);
