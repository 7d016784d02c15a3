#pragma once

#include "platform/colour.h"
#include "platform/held_block.h"
#include "platform/plot_drawing.h"
#include "platform/plot_frame.h"
#include "platform/raster.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

/**
 * @brief The picture of a picture control with its canvas: the raster plus the pen (colour and
 * position) and the brush (colour, solid or clear) that persist between commands. Every drawing
 * command is kept as an operation of the drawing and applied to the raster by the same replay that
 * rebuilds the raster from the drawing, so the raster is always the drawing replayed. A plot picture
 * also keeps the frame it was drawn with, so that a pixel of it reads as the value it shows even after
 * the axis settings have changed.
 */
class Picture {
  public:
    /** @brief A blank picture (800 x 600, white, 16 colours). */
    Picture() = default;

    const Raster& raster() const;
    /** @brief The operations since the background was loaded, the background first. */
    const Drawing& drawing() const;
    /** @brief Replaces the raster (loading a picture file) and starts a new drawing on it; the canvas
     * settings stay and the frame is gone. */
    void assign(Raster raster);

    /** @brief The frame the plot on this picture was drawn with; none when no plot has been drawn on
     * it since its raster was loaded. Drawing over the plot keeps it. */
    const std::optional<PlotFrame>& frame() const { return frame_; }
    void setFrame(const PlotFrame& frame) { frame_ = frame; }

    void setPenColour(Colour colour) { penColour_ = colour; }
    Colour penColour() const { return penColour_; }
    void setBrushColour(Colour colour) { brushColour_ = colour; }
    Colour brushColour() const { return brushColour_; }
    void setBrushSolid(bool solid) { brushSolid_ = solid; }
    bool brushSolid() const { return brushSolid_; }
    int penX() const { return penX_; }
    int penY() const { return penY_; }

    void moveTo(int x, int y);
    /**
     * @brief A one-pixel line in the pen colour from the pen position to (x, y): the start pixel is
     * set, the end pixel is not, and the pen ends at (x, y). Points far outside the picture are clipped
     * so that the time does not depend on how far out they lie, and the pixels inside are those of the
     * unclipped line.
     */
    void lineTo(int x, int y);
    void setPixel(int x, int y, Colour colour);
    /**
     * @brief Draws `text` (bytes, Latin-1) in the default font and the font colour (black), its top-left
     * corner at (x, y), on an opaque box of the brush colour when the brush is solid.
     */
    void textOut(int x, int y, std::string_view text);

    /** @brief Width and height in pixels of `text` in the default font. */
    static int textWidth(std::string_view text);
    static int textHeight();

    /** @brief Whether `other` shows what this picture shows because it is this picture or a copy that
     * neither has drawn on since: the same drawing, canvas and frame, told without comparing pixels. */
    bool sharesDrawingWith(const Picture& other) const;
    /** @brief The memory the picture holds (its raster, its drawing and the drawing's background), each
     * block named as its copies share it. */
    std::vector<HeldBlock> heldBlocks() const;

  private:
    void record(DrawOperation operation);

    // Shared with the drawing's background (and with copies of this picture) until something is drawn:
    // loading a picture, or starting blank, copies no pixels; the first operation draws on a copy of
    // its own. None while the picture is the blank start picture, which is made only when needed.
    std::shared_ptr<Raster> raster_;
    // Shared with copies of this picture (an undo step keeps one) until one of them draws.
    std::shared_ptr<Drawing> drawing_;
    Colour penColour_ = colours::Black;
    Colour brushColour_ = colours::White;
    bool brushSolid_ = true;
    int penX_ = 0;
    int penY_ = 0;
    std::optional<PlotFrame> frame_;
};
