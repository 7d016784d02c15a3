#pragma once

#include "recording/plot_step_reading.h"

/**
 * @brief How the recorder writes a gesture on the plot in data units: a click that picks a continuum
 * point as `pick X Y`, the second of two marks as `mark X1 X2` (the first writes nothing), a zoom or pan
 * that changed the axes as `view X1 X2 Y1 Y2`. Whatever did not do that (a refused click, a box too
 * small) is written as the gesture it was.
 */
PlotStepReading::AfterGesture readPlotGesture(App& app, const ScriptStep& step);
