#pragma once

#include "core/app_context.h"

#include <cstdint>
#include <string>

/** @brief The point of the spectrum on display whose X lies nearest to `x` (the first of equals), or
 * -1 with no points. */
std::int32_t nearestPointIndex(const AppState& state, Extended x);

/** @brief The read-out of a point's σ: "  sigma=σ  S/N=y/σ", S/N to 4 significant digits and left out
 * when σ is not a positive number; numbers with '.'. */
std::string sigmaReadout(Extended y, Extended sigma);

/**
 * @brief What the status bar says for the mouse at pixel (x, y) of the plot: the wavelength and
 * intensity under the cursor by the inverse mapping point picking uses (digits enough to tell
 * neighbouring pixels apart) and the nearest point of the spectrum (its number from 1, X and Y, and
 * `sigmaReadout` when the table has σ); or
 * that the cursor is outside the axes, or that there is no plot yet. The pixel is read with the frame
 * of the picture on display; nothing is changed.
 */
std::string cursorReadout(const App& app, int x, int y);

/** @brief The mouse moved over the plot: the status bar shows `cursorReadout`. Nothing is drawn. */
void PlotMouseMove(App& app, int x, int y);
