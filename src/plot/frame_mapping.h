#pragma once

#include "core/app_context.h"
#include "platform/plot_frame.h"
#include "plot/pixel_mapping.h"

/** @brief The frame the state's axis settings and axis ends make now (they may have changed since the
 * picture was drawn). */
PlotFrame frameOfState(const AppState& state);

/**
 * @brief The frame of the plot picture on display: the one it was drawn with, or the state's when the
 * picture shows no plot drawn by this program (as before the first plot).
 */
PlotFrame frameOnDisplay(const App& app);

/** @brief Both axes run between different values (their pixels may still coincide). */
bool hasSpan(const PlotFrame& frame);

/** @brief Both axes run between different values and different pixels: every pixel has a value. */
bool mapsPixels(const PlotFrame& frame);

/** @brief The mapped point of value (x, y); `hasSpan` must hold. */
PlotPoint mapToPlot(const PlotFrame& frame, Extended x, Extended y);
