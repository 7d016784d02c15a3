#include "export/segment_clip.h"

#include "plot/curve_segment.h"

std::optional<Segment> clippedSegment(Segment s, double left, double top, double right, double bottom)
{
    // The replays clip as "Clip to axes" does, in extended precision.
    const auto part = clipToBox({s.x0, s.y0}, {s.x1, s.y1}, {left, top, right, bottom});
    if (!part)
        return std::nullopt;
    return Segment{static_cast<double>(part->first.x), static_cast<double>(part->first.y),
                   static_cast<double>(part->second.x), static_cast<double>(part->second.y)};
}
