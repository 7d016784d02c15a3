#pragma once

#include "core/app_context.h"

#include <optional>
#include <utility>

// The steps of a script that name data values rather than pixels. Each checks first that the spectrum
// on display covers its values (ScriptFault saying why not: a batch counts the input as failed), then
// runs through the general error report as a click would.

/** @brief The X range of the spectrum on display's finite points; nothing without one. */
struct SpectrumCoverage {
    double low;
    double high;
    bool covers(double x) const { return x >= low && x <= high; }
};
std::optional<SpectrumCoverage> spectrumCoverage(const App& app);

/** @brief `pick X Y`: a continuum point at (x, y). */
void pickAt(App& app, double x, double y);

/**
 * @brief `mark X1 X2`: with "Statistics" on, the statistics of the region; otherwise the line between
 * the marks is measured, the continuum at each mark from `markLevels`, reported first as
 * "mark: x1=... x2=... y1=... y2=... continuum=fit|median".
 */
void markAt(App& app, double x1, double x2);

/** @brief `view X1 X2 [Y1 Y2]`: the axes show the range, which must overlap the spectrum. */
void viewAt(App& app, double x1, double x2, std::optional<std::pair<double, double>> y);
