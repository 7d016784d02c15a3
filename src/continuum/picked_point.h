#pragma once

#include "core/app_state.h"

/** @brief A point of the plot in data units, as picking reads it. */
struct PickedPoint {
    Extended x;
    Extended y;
};

/**
 * @brief The data values under pixel (x, y) of the plot: the inverse of the plot's axis mapping with
 * the axis ends of the last rendering, each value rounded to single precision. MathError when an axis
 * has no pixel span or a value overflows.
 */
PickedPoint pickedPoint(const AppState& s, int x, int y);
