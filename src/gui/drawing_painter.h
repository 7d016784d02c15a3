#pragma once

#include "platform/plot_drawing.h"

#include <QSize>

class QPainter;

/**
 * @brief Replays the plot's drawing with a painter at `scale` (logical pixels per picture pixel): the
 * background magnified without smoothing, lines one device pixel wide through the magnified pixel
 * centres, single pixels as filled squares, and texts in a scalable monospaced font stretched to the
 * default font's cells on their opaque boxes.
 */
void paintDrawing(QPainter& painter, const Drawing& drawing, double scale);

/** @brief Replays operations drawn over a picture of size `picture` (an overlay, no background of its
 * own) as `paintDrawing` replays a drawing. */
void paintOverlay(QPainter& painter, const Drawing& overlay, double scale, QSize picture);
