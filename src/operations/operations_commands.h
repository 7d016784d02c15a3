#pragma once

#include "core/app_context.h"

/** @brief "Smooth...": boxcar, Gaussian or median smoothing of the spectrum on display, with its σ. */
void Smooth1Click(App& app);

/** @brief "Rebin...": the spectrum onto a linear, log-linear or the stored spectrum's grid, flux-conserving
 * or by linear interpolation, with its σ. */
void Rebin1Click(App& app);

/** @brief "Arithmetic...": the spectrum plus, minus, times or over a constant or the stored spectrum. */
void Arithmetic1Click(App& app);
