#pragma once

#include "core/app_context.h"

#include <cstdint>

/** @brief Pixels of ticks along the X axis; the number of steps divides them into pixels per step. */
inline constexpr int XAxisLength = 700;
/** @brief Pixels of ticks along the Y axis; the number of steps divides them into pixels per step. */
inline constexpr int YAxisLength = 450;

/**
 * @brief One axis of the plot: its six settings in the state record (start, step, number of steps,
 * pixels per step, pixel and value of the last tick drawn), its length in pixels, and the edits and
 * captions that show the settings. X and Y are bound here and nowhere else.
 */
struct PlotAxis {
    Extended& start;
    Extended& step;
    std::int32_t& steps;
    std::int32_t& pixelsPerStep;
    std::int32_t& endPixel;
    Extended& endValue;
    int length;

    Control& startEdit;
    Control& stepEdit;
    Control& stepsEdit;
    Control& pixelsLabel;
    Control& endText;
};

/** @brief The X axis: "X start value" (Edit2), "X step" (Edit5), "Number of steps" (Edit3). */
PlotAxis xAxis(App& app);
/** @brief The Y axis: "Y start value" (Edit6), "Y step" (Edit9), "Number of steps" (Edit7). */
PlotAxis yAxis(App& app);
