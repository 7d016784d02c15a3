#pragma once

#include "platform/plot_drawing.h"

#include <string>

/**
 * @brief The drawing as an SVG document of the background's size: the background as an embedded
 * PNG image, lines as one-pixel paths through the pixel centres (joined lines of one colour as one
 * path), single pixels as unit squares, texts as monospaced text stretched to the default font's cell
 * width on their opaque boxes. Plain XML, lines ended with CR LF.
 */
std::string plotSvg(const Drawing& drawing);
