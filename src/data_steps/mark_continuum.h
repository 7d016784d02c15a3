#pragma once

#include "core/app_context.h"

/** @brief Points of the spectrum whose median gives the continuum beside a mark when no fit does. */
inline constexpr int MarkWindowPoints = 9;

/** @brief The continuum level at two line marks, and where it came from. */
struct MarkLevels {
    double y1 = 0;
    double y2 = 0;
    /** @brief From the last "Fit continuum" curve; otherwise from the spectrum beside each mark. */
    bool fromFit = false;
};

/**
 * @brief The continuum at marks x1 and x2 of the spectrum on display: the last "Fit continuum" curve while
 * the spectrum it was fitted to is on display; otherwise the median Y of the `MarkWindowPoints` points
 * nearest each mark on its outer side (at or below the lower mark, at or above the higher one), so the
 * line itself never sets its continuum. Both marks must lie within the spectrum.
 */
MarkLevels markLevels(const App& app, double x1, double x2);
