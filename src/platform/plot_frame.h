#pragma once

#include "platform/extended.h"

#include <cstdint>

/**
 * @brief One axis of a plot as it was drawn: the settings it was drawn with and its last tick (pixel
 * and value). The origin and the last tick are the two pixels whose values map every other one.
 */
struct FrameAxis {
    Extended start = 0;
    Extended step = 0;
    std::int32_t steps = 0;
    std::int32_t pixelsPerStep = 0;
    std::int32_t endPixel = 0;
    Extended end = 0;

    bool operator==(const FrameAxis&) const = default;
};

/** @brief The mapping between values and pixels a plot picture was drawn with. */
struct PlotFrame {
    FrameAxis x;
    FrameAxis y;

    bool operator==(const PlotFrame&) const = default;
};
