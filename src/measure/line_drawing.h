#pragma once

#include "core/app_context.h"
#include "measure/gaussian_fit.h"

/** @brief Marks a continuum mark at pixel (x, y) of the plot: a small red cross. */
void drawContinuumMark(Picture& picture, int x, int y);

/** @brief Draws the continuum between the marks in red over the plot (until the next rendering). */
void drawMarkedContinuum(App& app, const ContinuumMarks& marks);

/** @brief Draws the fitted profile, continuum plus Gaussian, in red between the marks over the plot
 * (until the next rendering). */
void drawFittedProfile(App& app, const ContinuumMarks& marks, const GaussianFit& fit);
