/*
 * Renders a drawing onto a new raster magnified by an integer factor. `replayScaled` checks the
 * factor and that the drawing starts with its background, then sizes the raster from it. It visits
 * every operation in order with `ScaledReplay`, and later operations paint over earlier ones. The
 * background is replayed as the first operation too, filling the whole raster.
 */
#include "export/scaled_replay.h"

#include <stdexcept>
#include <variant>

namespace {

// Visitor holding the target raster and factor; each operation maps its unscaled coordinates to
// magnified ones.
struct ScaledReplay {
    Raster& raster;
    int scale;

    // The middle of a magnified pixel: at scale 3, pixel 2 covers 6..8 and gives 7; 64-bit so
    // large coordinates cannot overflow.
    std::int64_t centre(std::int32_t v) const { return std::int64_t{v} * scale + scale / 2; }

    void operator()(const DrawBackground& background) const
    {
        const Raster& source = *background.raster;
        // Nearest neighbour: at scale 2 target pixel 5 reads source pixel 2, so each source pixel
        // becomes a scale-by-scale block.
        for (int y = 0; y < raster.height(); ++y)
            for (int x = 0; x < raster.width(); ++x)
                raster.setPixel(x, y, source.pixel(x / scale, y / scale));
    }
    void operator()(const DrawLine& line) const
    {
        drawLineOnto(raster, centre(line.x0), centre(line.y0), centre(line.x1), centre(line.y1), line.colour);
    }
    void operator()(const DrawPixel& pixel) const
    {
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx) {
                // 64-bit arithmetic and the bounds test drop the parts of a pixel lying outside
                // the raster, including negative coordinates.
                const std::int64_t x = std::int64_t{pixel.x} * scale + dx;
                const std::int64_t y = std::int64_t{pixel.y} * scale + dy;
                if (x >= 0 && y >= 0 && x < raster.width() && y < raster.height())
                    raster.setPixel(static_cast<int>(x), static_cast<int>(y), pixel.colour);
            }
    }
    void operator()(const DrawText& text) const
    {
        // Only the origin is scaled here; `drawTextOnto` is given the factor to magnify the font's
        // pixels.
        drawTextOnto(raster, std::int64_t{text.x} * scale, std::int64_t{text.y} * scale, text, scale);
    }
};

} // namespace

Raster replayScaled(const Drawing& drawing, int scale)
{
    if (scale < 1 || scale > 4)
        throw std::invalid_argument("A plot is exported at 1 to 4 times its size");
    if (drawing.empty() || !std::holds_alternative<DrawBackground>(drawing.front()))
        throw std::invalid_argument("A drawing starts with its background");
    const Raster& background = *std::get<DrawBackground>(drawing.front()).raster;
    // Filled by the background operation, which the loop below visits first.
    Raster raster(background.width() * scale, background.height() * scale, 24, {});
    for (const DrawOperation& operation : drawing)
        std::visit(ScaledReplay{raster, scale}, operation);
    return raster;
}
