#include "platform/plot_drawing.h"

#include "platform/default_font.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

using Wide = __int128;

/**
 * Visits, in drawing order, the pixels inside a width x height box of the Bresenham line from (x0, y0)
 * to (x1, y1), the end pixel excluded. Step i along the major axis moves the minor axis by
 * floor((2 i dMinor + dMajor) / (2 dMajor)) pixels, so the first and last steps inside the box follow
 * arithmetically from the box's edges and only the steps inside are walked: the time does not depend
 * on how far outside the box the ends lie.
 */
template <class Plot>
void forEachLinePixelInside(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width,
                            int height, Plot plot)
{
    const std::int64_t dx = std::llabs(x1 - x0);
    const std::int64_t dy = std::llabs(y1 - y0);
    if (dx == 0 && dy == 0)
        return;
    const bool xMajor = dx >= dy;
    const std::int64_t major0 = xMajor ? x0 : y0;
    const std::int64_t minor0 = xMajor ? y0 : x0;
    const std::int64_t dMajor = xMajor ? dx : dy;
    const std::int64_t dMinor = xMajor ? dy : dx;
    const int majorSign = (xMajor ? x1 >= x0 : y1 >= y0) ? 1 : -1;
    const int minorSign = (xMajor ? y1 >= y0 : x1 >= x0) ? 1 : -1;
    const std::int64_t majorLimit = xMajor ? width : height;
    const std::int64_t minorLimit = xMajor ? height : width;

    // Steps whose major coordinate lies inside the box.
    std::int64_t first = 0;
    std::int64_t last = dMajor - 1;
    if (majorSign > 0) {
        first = std::max(first, -major0);
        last = std::min(last, majorLimit - 1 - major0);
    } else {
        first = std::max(first, major0 - (majorLimit - 1));
        last = std::min(last, major0);
    }

    // Minor offsets k (never negative) whose minor coordinate lies inside the box.
    const std::int64_t kMin = minorSign > 0 ? -minor0 : minor0 - (minorLimit - 1);
    const std::int64_t kMax = minorSign > 0 ? minorLimit - 1 - minor0 : minor0;
    if (kMax < 0)
        return;
    const Wide twoMajor = Wide{2} * dMajor;
    const Wide twoMinor = Wide{2} * dMinor;
    if (dMinor == 0) {
        if (kMin > 0)
            return;
    } else {
        // k_i >= kMin  <=>  2 i dMinor >= 2 dMajor kMin - dMajor
        if (kMin > 0) {
            const Wide need = twoMajor * kMin - dMajor;
            first = std::max<Wide>(first, (need + twoMinor - 1) / twoMinor);
        }
        // k_i <= kMax  <=>  2 i dMinor <= 2 dMajor (kMax + 1) - dMajor - 1
        const Wide allow = twoMajor * (Wide{kMax} + 1) - dMajor - 1;
        last = static_cast<std::int64_t>(std::min<Wide>(last, allow / twoMinor));
    }
    if (first > last)
        return;

    const Wide numerator = twoMinor * first + dMajor;
    const std::int64_t k = static_cast<std::int64_t>(numerator / twoMajor);
    std::int64_t error = static_cast<std::int64_t>(numerator - twoMajor * k);
    std::int64_t major = major0 + majorSign * first;
    std::int64_t minor = minor0 + minorSign * k;
    const std::int64_t errorStep = 2 * dMinor;
    const std::int64_t errorWrap = 2 * dMajor;
    for (std::int64_t i = first; i <= last; ++i) {
        if (xMajor)
            plot(static_cast<int>(major), static_cast<int>(minor));
        else
            plot(static_cast<int>(minor), static_cast<int>(major));
        error += errorStep;
        if (error >= errorWrap) {
            error -= errorWrap;
            minor += minorSign;
        }
        major += majorSign;
    }
}

/** The cells of a text of `length` cells of `cell` pixels, starting at column x, that can reach into
 * columns [0, width). */
void visibleCells(std::int64_t x, std::size_t length, std::int64_t cell, int width, std::size_t& first,
                  std::size_t& end)
{
    const std::int64_t firstCell = x >= 0 ? 0 : (-x) / cell;
    const std::int64_t endCell = x >= width ? 0 : (width - x + cell - 1) / cell;
    first = static_cast<std::size_t>(std::min<std::int64_t>(firstCell, static_cast<std::int64_t>(length)));
    end = static_cast<std::size_t>(std::clamp<std::int64_t>(endCell, static_cast<std::int64_t>(first),
                                                            static_cast<std::int64_t>(length)));
}

/** Sets pixels to one colour; on a palette raster its entry is looked up once, not once a pixel. */
class PixelPainter {
  public:
    PixelPainter(Raster& raster, Colour colour)
        : raster_(raster), colour_(colour),
          index_(raster.palette().empty() ? 0 : nearestPaletteIndex(raster.palette(), colour))
    {
    }
    void operator()(int x, int y) const
    {
        if (raster_.palette().empty())
            raster_.setPixel(x, y, colour_);
        else
            raster_.setIndex(x, y, index_);
    }

  private:
    Raster& raster_;
    Colour colour_;
    std::uint8_t index_;
};

} // namespace

void drawLineOnto(Raster& raster, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                  Colour colour)
{
    forEachLinePixelInside(x0, y0, x1, y1, raster.width(), raster.height(), PixelPainter(raster, colour));
}

void drawTextOnto(Raster& raster, std::int64_t x, std::int64_t y, const DrawText& text, int scale)
{
    using default_font::CellHeight;
    using default_font::CellWidth;
    const std::int64_t top = std::max<std::int64_t>(y, 0);
    const std::int64_t bottom = std::min<std::int64_t>(y + std::int64_t{CellHeight} * scale, raster.height());
    if (top >= bottom)
        return;
    const std::int64_t cell = std::int64_t{CellWidth} * scale;
    std::size_t first = 0;
    std::size_t end = 0;
    visibleCells(x, text.text.size(), cell, raster.width(), first, end);
    const PixelPainter ink(raster, colours::Black);
    const PixelPainter box(raster, text.boxColour);
    for (std::size_t i = first; i < end; ++i) {
        const default_font::Glyph& glyph = default_font::glyphOf(static_cast<unsigned char>(text.text[i]));
        const std::int64_t left = x + static_cast<std::int64_t>(i) * cell;
        for (std::int64_t row = top; row < bottom; ++row) {
            const int glyphRow = static_cast<int>((row - y) / scale);
            for (std::int64_t offset = 0; offset < cell; ++offset) {
                const std::int64_t px = left + offset;
                if (px < 0 || px >= raster.width())
                    continue;
                const int glyphColumn = static_cast<int>(offset / scale);
                if (default_font::inkAt(glyph, glyphColumn, glyphRow))
                    ink(static_cast<int>(px), static_cast<int>(row));
                else if (text.opaque)
                    box(static_cast<int>(px), static_cast<int>(row));
            }
        }
    }
}

namespace {

struct ReferenceReplay {
    Raster& raster;

    void operator()(const DrawBackground& background) const { raster = *background.raster; }
    void operator()(const DrawLine& line) const
    {
        drawLineOnto(raster, line.x0, line.y0, line.x1, line.y1, line.colour);
    }
    void operator()(const DrawPixel& pixel) const { raster.setPixel(pixel.x, pixel.y, pixel.colour); }
    void operator()(const DrawText& text) const { drawTextOnto(raster, text.x, text.y, text); }
};

} // namespace

void replayOnto(Raster& raster, const DrawOperation& operation)
{
    std::visit(ReferenceReplay{raster}, operation);
}

Raster replayDrawing(const Drawing& drawing)
{
    if (drawing.empty() || !std::holds_alternative<DrawBackground>(drawing.front()))
        throw std::invalid_argument("A drawing starts with its background");
    Raster raster = *std::get<DrawBackground>(drawing.front()).raster;
    for (auto it = drawing.begin() + 1; it != drawing.end(); ++it)
        replayOnto(raster, *it);
    return raster;
}
