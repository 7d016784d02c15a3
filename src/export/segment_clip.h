#pragma once

#include <optional>

/** @brief A straight segment in continuous coordinates. */
struct Segment {
    double x0, y0, x1, y1;
};

/** @brief The part of the segment inside the box [left, right] x [top, bottom] (Liang-Barsky), or
 * nothing; so that replays on devices with limited coordinates never see far-away ends. */
std::optional<Segment> clippedSegment(Segment segment, double left, double top, double right, double bottom);
