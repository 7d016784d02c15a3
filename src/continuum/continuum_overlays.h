#pragma once

#include "continuum/curve_least_squares.h"
#include "continuum/sample_points.h"
#include "plot/plot_overlay.h"

#include <cstdint>
#include <vector>

/**
 * @brief The last continuum fitted with the Continuum panel, shown over the spectrum it was fitted to:
 * the curve itself (for the steps that measure against it), its values at the spectrum's points (at most
 * 4000 of them, evenly taken, the last included) and the rejected fitting points. `spectrum` tells that
 * spectrum from another (spectrumFingerprint), so a fit is neither drawn over nor used on a spectrum it
 * does not belong to.
 */
struct ContinuumFitShown {
    FittedCurve curve;
    std::vector<Extended> x;
    std::vector<Extended> continuum;
    std::vector<Extended> rejectedX;
    std::vector<Extended> rejectedY;
    std::uint64_t spectrum = 0;
    bool operator==(const ContinuumFitShown&) const = default;
};

/** @brief A digest of the spectrum's points (their count, X and Y) that changes when they do. */
std::uint64_t spectrumFingerprint(const AppState& state);

/** @brief Keeps the continuum just fitted (the second plot's points, as the normalisation left them) and
 * its rejected fitting points to be shown over the spectrum. */
void keepFitShown(App& app, const FittedCurve& curve, const FitPoints& points,
                  const std::vector<bool>& rejected);

/** @brief The last Continuum-panel fit when it was fitted to the spectrum on display, else none. */
const FittedCurve* fitOfSpectrumOnDisplay(const App& app);

/** @brief The overlay layer of the picked continuum points: a blue cross at each, as a pick draws it. */
void drawPickedPoints(const App& app, const PlotFrame& frame, Drawing& into);

/** @brief The overlay layer of the last Continuum-panel fit: its curve in red and a red diagonal cross
 * at each rejected point, while the spectrum it was fitted to is on display. */
void drawFitShown(const App& app, const PlotFrame& frame, Drawing& into);
