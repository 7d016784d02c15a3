/*
 * Draws red diagonal crosses over the fitting points that rejection removed, placing each one with
 * the axis ends recorded by the last plot.
 */
#include "continuum/rejection_marks.h"

#include "plot/pixel_mapping.h"

void markRejectedPoints(App& app, const FitPoints& points, const std::vector<bool>& rejected)
{
    const AppState& s = app.state;
    // Axes without span cannot place a point, so nothing is drawn.
    if (s.XAxisEnd == s.XStart || s.YAxisEnd == s.YStart)
        return;
    Picture& picture = app.controls.Image1.picture;
    for (std::size_t i = 0; i < rejected.size(); ++i) {
        if (!rejected[i])
            continue;
        const Pixel p = pixelOf({mapToColumn(points.x[i], s.XStart, s.XAxisEnd, s.XAxisEndPixel),
                                 mapToRow(points.y[i], s.YStart, s.YAxisEnd, s.YAxisEndPixel)});
        // Pixels far outside the picture are clipped by setPixel; keep the offsets from overflowing.
        if (p.x < -2 || p.y < -2 || p.x > 1 << 20 || p.y > 1 << 20)
            continue;
        // Each d sets one pixel on each diagonal, so the two arms share their centre pixel.
        for (int d = -2; d <= 2; ++d) {
            picture.setPixel(p.x + d, p.y + d, colours::Red);
            picture.setPixel(p.x + d, p.y - d, colours::Red);
        }
    }
}
