#pragma once

/** @brief The part of the plot picture the window shows at its designed size (the rest is clipped). */
inline constexpr int DesignedViewWidth = 777;
inline constexpr int DesignedViewHeight = 545;

/** @brief The smallest scale a view shows the picture at. */
inline constexpr double MinimumViewScale = 0.05;

/**
 * @brief How many screen pixels (of the view's logical size) one picture pixel covers in a view of
 * the given size: 1 at the designed size, growing or shrinking with the view so that the designed part
 * of the picture keeps filling it (the picture itself stays as the commands drew it).
 */
double viewScale(int viewWidth, int viewHeight);

/** @brief The picture pixel that a view coordinate lies on at `scale` (the same on both axes). */
int viewToPicture(double viewCoordinate, double scale);
