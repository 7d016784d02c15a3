#include "export/segment_clip.h"

#include <algorithm>
#include <array>
#include <utility>

std::optional<Segment> clippedSegment(Segment s, double left, double top, double right, double bottom)
{
    double t0 = 0;
    double t1 = 1;
    const double dx = s.x1 - s.x0;
    const double dy = s.y1 - s.y0;
    const std::array<std::pair<double, double>, 4> edges{
        {{-dx, s.x0 - left}, {dx, right - s.x0}, {-dy, s.y0 - top}, {dy, bottom - s.y0}}};
    for (const auto& [p, q] : edges) {
        if (p == 0) {
            if (q < 0)
                return std::nullopt;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return std::nullopt;
    }
    return Segment{s.x0 + t0 * dx, s.y0 + t0 * dy, s.x0 + t1 * dx, s.y0 + t1 * dy};
}
