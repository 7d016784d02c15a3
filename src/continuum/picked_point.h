#pragma once

#include "core/app_state.h"
#include "platform/plot_frame.h"

/** @brief A point of the plot in data units, as picking reads it. */
struct PickedPoint {
    Extended x;
    Extended y;
};

/**
 * @brief The data values under pixel (x, y) of a plot drawn with `frame`: the inverse of the plot's
 * axis mapping, each value rounded to single precision. MathError when an axis has no pixel span or a
 * value overflows.
 */
PickedPoint pickedPoint(const PlotFrame& frame, int x, int y);

/** @brief The same with the axis settings and axis ends the state holds now, as point picking reads a
 * pixel. */
PickedPoint pickedPoint(const AppState& s, int x, int y);
