#pragma once

#include "plot/plot_overlay.h"

/** @brief The overlay layer of the line marks in use: a red diagonal cross at the first mark while
 * "Measure line" waits for the second, and at both marks of the last line measured (which "Fit
 * Gaussian" fits over) with the straight continuum between them. */
void drawLineMarks(const App& app, const PlotFrame& frame, Drawing& into);
