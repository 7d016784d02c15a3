/*
 * Turns a view's size into one scale for both axes, the smaller of the two ratios to the designed
 * size, and maps view coordinates back to picture pixels.
 */
#include "plot/view_scale.h"

#include <algorithm>
#include <climits>
#include <cmath>

double viewScale(int viewWidth, int viewHeight)
{
    const double across = static_cast<double>(viewWidth) / DesignedViewWidth;
    const double down = static_cast<double>(viewHeight) / DesignedViewHeight;
    // A view too small to show anything still maps its pixels.
    return std::max(MinimumViewScale, std::min(across, down));
}

int viewToPicture(double viewCoordinate, double scale)
{
    // Floor rather than truncation, so at scale 1 a coordinate of -0.5 lands on pixel -1, not 0.
    const double picture = std::floor(viewCoordinate / scale);
    return static_cast<int>(std::clamp(picture, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}
