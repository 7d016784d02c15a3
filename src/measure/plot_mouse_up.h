#pragma once

#include "core/app_context.h"

/**
 * @brief A mouse button released over the plot `Image1` at pixel (x, y): the one place that decides
 * what such a release does. While "Measure line" is on it sets a continuum mark; otherwise it picks a
 * continuum point as always (`MouseD`).
 */
void Image1MouseUp(App& app, int x, int y);
