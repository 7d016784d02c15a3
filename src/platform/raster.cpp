/*
 * Pixels are kept in one of two vectors: a palette raster holds one byte index per pixel in
 * indices_, and a 24- or 32-bit raster holds one Colour per pixel in colours_. The constructor
 * fills exactly one of them, and pixel and setPixel tell the two kinds apart by that. Colours
 * written to a palette raster go through nearestPaletteIndex, so such a raster only ever holds its
 * palette's colours.
 */
#include "platform/raster.h"

#include "platform/memory_pages.h"

#include <stdexcept>
#include <string>

namespace {

bool isPaletteDepth(int bitsPerPixel)
{
    return bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8;
}

// One 8-bit channel at bit `shift` (0, 8 or 16) of each colour, subtracted as a signed int in
// -255..255.
int channelDifference(Colour a, Colour b, int shift)
{
    return static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
}

} // namespace

const std::vector<Colour>& standard16Palette()
{
    static const std::vector<Colour> palette{
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
        0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    return palette;
}

std::uint8_t nearestPaletteIndex(const std::vector<Colour>& palette, Colour colour)
{
    std::size_t best = 0;
    // -1 marks that nothing has been measured yet, so the first entry always becomes the best; an
    // empty palette gives index 0.
    int bestDistance = -1;
    // At most 256 entries are looked at, since the result is a byte.
    for (std::size_t i = 0; i < palette.size() && i < 256; ++i) {
        const int r = channelDifference(palette[i], colour, 0);
        const int g = channelDifference(palette[i], colour, 8);
        const int b = channelDifference(palette[i], colour, 16);
        // At most 3 * 255 * 255 = 195075, well inside an int; the strict less-than below keeps the
        // first entry on ties.
        const int distance = r * r + g * g + b * b;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
            // An exact match cannot be beaten, so the search stops there.
            if (distance == 0)
                break;
        }
    }
    return static_cast<std::uint8_t>(best);
}

Raster Raster::blank16Colour(int width, int height)
{
    Raster raster(width, height, 4, standard16Palette());
    // Constructed pixels hold index 0; the index nearest white is found once and written to every
    // pixel.
    raster.indices_.assign(raster.indices_.size(), raster.nearestIndex(colours::White));
    return raster;
}

Raster::Raster(int width, int height, int bitsPerPixel, std::vector<Colour> palette)
    : width_(width), height_(height), bitsPerPixel_(bitsPerPixel), palette_(std::move(palette))
{
    if (width < 1 || height < 1)
        throw std::invalid_argument("Raster size must be at least 1 x 1, not " + std::to_string(width) +
                                    " x " + std::to_string(height));
    // Both sides are widened first, so width times height cannot overflow int.
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (isPaletteDepth(bitsPerPixel)) {
        // A b-bit index has 2^b values: 4 bits allows 1 to 16 entries, 1 bit only 1 or 2.
        if (palette_.empty() || palette_.size() > (std::size_t{1} << bitsPerPixel))
            throw std::invalid_argument("A " + std::to_string(bitsPerPixel) + "-bit raster cannot have " +
                                        std::to_string(palette_.size()) + " palette entries");
        // Entries keep only their low 24 bits, the same form setPixel stores in 24/32-bit rasters.
        for (Colour& entry : palette_)
            entry &= 0xFFFFFF;
        indices_.reserve(count);
        populateForWriting(indices_.data(), count);
        // The capacity reserved above is the buffer populateForWriting was given, and assign fills
        // it without reallocating.
        indices_.assign(count, 0);
    } else if (bitsPerPixel == 24 || bitsPerPixel == 32) {
        if (!palette_.empty())
            throw std::invalid_argument("A " + std::to_string(bitsPerPixel) + "-bit raster has no palette");
        colours_.reserve(count);
        populateForWriting(colours_.data(), count * sizeof(Colour));
        colours_.assign(count, colours::Black);
    } else {
        throw std::invalid_argument("Unsupported colour depth: " + std::to_string(bitsPerPixel) +
                                    " bits per pixel");
    }
}

Colour Raster::pixel(int x, int y) const
{
    // Row-major order: row y starts at y * width_.
    const std::size_t at = static_cast<std::size_t>(y) * width_ + x;
    // An empty colours_ means a palette raster, read through its palette.
    return colours_.empty() ? palette_[indices_[at]] : colours_[at];
}

void Raster::setPixel(int x, int y, Colour colour)
{
    if (!contains(x, y))
        return;
    const std::size_t at = static_cast<std::size_t>(y) * width_ + x;
    // A colour that is not in the palette is stored as the index of the nearest entry.
    if (colours_.empty())
        indices_[at] = nearestIndex(colour);
    else
        colours_[at] = colour & 0xFFFFFF;
}

std::uint8_t Raster::nearestIndex(Colour colour) const
{
    return nearestPaletteIndex(palette_, colour);
}
