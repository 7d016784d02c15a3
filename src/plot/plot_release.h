#pragma once

#include "plot/plot_tool.h"

/**
 * @brief The one place that decides what a mouse button released over the plot does: a middle-button
 * drag pans whatever the tool; a middle-button click over a box-dragging tool goes to the default tool;
 * everything else goes to the active tool.
 */
void releaseOnPlot(App& app, const PlotGesture& gesture);
