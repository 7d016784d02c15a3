#pragma once

#include "platform/colour.h"
#include "platform/raster.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

/** @brief The picture loaded as the background: every later operation is drawn over it. */
struct DrawBackground {
    std::shared_ptr<const Raster> raster;
};

/** @brief A one-pixel line from (x0, y0) to (x1, y1), the end pixel excluded. */
struct DrawLine {
    std::int32_t x0, y0, x1, y1;
    Colour colour;
};

/** @brief One pixel. */
struct DrawPixel {
    std::int32_t x, y;
    Colour colour;
};

/** @brief Text (Latin-1 bytes) in the default font, black, its top-left corner at (x, y), on an opaque
 * box of `boxColour` when `opaque` is set. */
struct DrawText {
    std::int32_t x, y;
    std::string text;
    bool opaque;
    Colour boxColour;
};

/** @brief One operation that made the plot picture. */
using DrawOperation = std::variant<DrawBackground, DrawLine, DrawPixel, DrawText>;

/** @brief The operations that made the picture since its background was loaded, in drawing order. The
 * raster is this list replayed; other devices (the window, SVG, scaled PNG) replay it their own way. */
using Drawing = std::vector<DrawOperation>;

/**
 * @brief Draws the pixels of the line from (x0, y0) to (x1, y1) inside the raster (the end pixel
 * excluded). Ends far outside are clipped arithmetically, so the time does not depend on how far out
 * they lie, and the pixels inside are those of the unclipped line.
 */
void drawLineOnto(Raster& raster, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                  Colour colour);

/** @brief Draws text as `DrawText` describes it, every font pixel magnified to a `scale` x `scale`
 * block, the top-left corner at (x, y) of the raster. */
void drawTextOnto(Raster& raster, std::int64_t x, std::int64_t y, const DrawText& text, int scale = 1);

/** @brief Applies one operation to the raster at its own size: the reference replay. */
void replayOnto(Raster& raster, const DrawOperation& operation);

/** @brief The raster the drawing makes: its background with every later operation replayed. A drawing
 * without a background gives nothing to draw on and throws std::invalid_argument. */
Raster replayDrawing(const Drawing& drawing);
