/*
 * Keeps a picture's raster together with the list of operations that made it, sharing both between
 * copies until one of them draws. Every drawing call goes through record, which first gives the
 * picture its own raster and drawing when either is shared, then applies the operation with
 * replayOnto and appends it. A picture never drawn on or loaded holds no pointers and reads as one
 * process-wide blank raster and its one-operation drawing.
 */
#include "platform/picture.h"

#include "platform/default_font.h"

#include <algorithm>
#include <climits>

namespace {

/** The blank start picture, one for the whole process, made when first needed: no picture draws on it. */
const std::shared_ptr<Raster>& blankPicture()
{
    // The static pointer keeps one reference of its own, so a picture that takes this raster
    // always sees a use count above one and copies it before drawing.
    static const auto blank = std::make_shared<Raster>(Raster::blank16Colour());
    return blank;
}

/** The drawing of a picture that has only ever been blank. */
const Drawing& blankDrawing()
{
    static const Drawing drawing{DrawBackground{blankPicture()}};
    return drawing;
}

} // namespace

const Raster& Picture::raster() const
{
    return raster_ ? *raster_ : *blankPicture();
}

const Drawing& Picture::drawing() const
{
    return raster_ ? *drawing_ : blankDrawing();
}

void Picture::assign(Raster raster)
{
    raster_ = std::make_shared<Raster>(std::move(raster));
    // The background points at raster_ itself, so no pixels are copied here; with two owners, the
    // first record makes a private copy.
    drawing_ = std::make_shared<Drawing>(Drawing{DrawBackground{raster_}});
    frame_.reset();
}

void Picture::record(DrawOperation operation)
{
    if (!raster_) {
        raster_ = blankPicture();
        // A copy of the blank drawing, so the blank background stays its first operation.
        drawing_ = std::make_shared<Drawing>(blankDrawing());
    }
    // Another picture or the drawing's background still reads these pixels.
    if (raster_.use_count() != 1)
        raster_ = std::make_shared<Raster>(*raster_);
    if (drawing_.use_count() != 1)
        drawing_ = std::make_shared<Drawing>(*drawing_);
    // Drawn by the same replay that replayDrawing uses, so the raster stays the drawing replayed.
    replayOnto(*raster_, operation);
    drawing_->push_back(std::move(operation));
}

void Picture::moveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void Picture::lineTo(int x, int y)
{
    // A line of no length draws nothing and is not kept.
    if (x != penX_ || y != penY_)
        record(DrawLine{penX_, penY_, x, y, penColour_});
    penX_ = x;
    penY_ = y;
}

void Picture::setPixel(int x, int y, Colour colour)
{
    record(DrawPixel{x, y, colour});
}

void Picture::textOut(int x, int y, std::string_view text)
{
    record(DrawText{x, y, std::string(text), brushSolid_, brushColour_});
}

bool Picture::sharesDrawingWith(const Picture& other) const
{
    // Pointers are compared, so two pictures with equal pixels but separate drawings count as
    // different.
    return raster_ == other.raster_ && drawing_ == other.drawing_ && penColour_ == other.penColour_ &&
           brushColour_ == other.brushColour_ && brushSolid_ == other.brushSolid_ && penX_ == other.penX_ &&
           penY_ == other.penY_ && frame_ == other.frame_;
}

namespace {

std::size_t rasterBytes(const Raster& raster)
{
    const std::size_t pixelBytes = raster.bitsPerPixel() <= 8 ? 1 : sizeof(Colour);
    return static_cast<std::size_t>(raster.width()) * static_cast<std::size_t>(raster.height()) * pixelBytes;
}

} // namespace

std::vector<HeldBlock> Picture::heldBlocks() const
{
    if (!raster_)
        return {};
    // Counts the vector's reserved room, not just its size, plus each text's own buffer.
    std::size_t drawingBytes = drawing_->capacity() * sizeof(DrawOperation);
    std::vector<HeldBlock> blocks{{raster_.get(), rasterBytes(*raster_)}};
    for (const DrawOperation& operation : *drawing_) {
        if (const auto* text = std::get_if<DrawText>(&operation))
            drawingBytes += text->text.capacity();
        else if (const auto* background = std::get_if<DrawBackground>(&operation))
            blocks.push_back({background->raster.get(), rasterBytes(*background->raster)});
    }
    blocks.push_back({drawing_.get(), drawingBytes});
    return blocks;
}

int Picture::textWidth(std::string_view text)
{
    // Caps the character count so that count times CellWidth fits in an int; longer texts all
    // report that width.
    const std::size_t limit = static_cast<std::size_t>(INT_MAX / default_font::CellWidth);
    return static_cast<int>(std::min(text.size(), limit)) * default_font::CellWidth;
}

int Picture::textHeight()
{
    return default_font::CellHeight;
}
