#pragma once

#include "platform/plot_drawing.h"

/**
 * @brief The drawing replayed on a 24-bit raster `scale` times the background's size: the background
 * and every single pixel magnified, lines one pixel wide between the centres of their magnified end
 * pixels, text in the default font with every font pixel magnified. At scale 1 it gives the pixels of
 * the reference replay. `scale` is 1 to 4.
 */
Raster replayScaled(const Drawing& drawing, int scale);
