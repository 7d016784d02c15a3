/*
 * Replays a recorded drawing onto a QPainter at any scale, for the screen and for overlays.
 * `PainterReplay` visits the operations in order. It gathers consecutive joined lines of one
 * colour into a pending polyline and paints that polyline whenever any other operation, a colour
 * change or a break in the chain comes. Lines pass through pixel centres and are clipped near the
 * picture first. Text is set in a monospaced font spaced to the default font's cells. `replay`
 * sets the painter up without smoothing and restores it afterwards. `paintDrawing` takes the
 * picture's size from the drawing's background, and `paintOverlay` takes it from its caller.
 */
#include "gui/drawing_painter.h"

#include "export/segment_clip.h"
#include "gui/latin1_text.h"
#include "gui/raster_image.h"
#include "platform/default_font.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <variant>

namespace {

// Lines are clipped to this margin around the picture before they reach the painter.
constexpr double ClipMargin = 16;

// State kept between operations: the pending polyline and its colour, plus a font set up once per
// replay.
class PainterReplay {
  public:
    PainterReplay(QPainter& painter, double scale, int width, int height)
        : painter_(painter), scale_(scale), width_(width), height_(height)
    {
        font_.setFamily(QStringLiteral("DejaVu Sans Mono"));
        font_.setStyleHint(QFont::Monospace);
        // 11 pixels per unit of scale, rounded and at least 1: scale 1.5 gives 17.
        font_.setPixelSize(std::max(1, static_cast<int>(11 * scale + 0.5)));
        // The cells of the default font: every character advances by exactly its cell.
        const double advance = QFontMetricsF(font_).horizontalAdvance(QLatin1Char('0'));
        // The spacing added is the cell width minus the font's own advance, so each character
        // advances exactly one scaled cell.
        font_.setLetterSpacing(QFont::AbsoluteSpacing, default_font::CellWidth * scale - advance);
    }

    void operator()(const DrawBackground& background)
    {
        // Pending lines are painted first so that the background covers them, as the recorded
        // order requires.
        flush();
        const QImage image = rasterToImage(*background.raster);
        painter_.drawImage(QRectF(0, 0, image.width() * scale_, image.height() * scale_), image);
    }

    void operator()(const DrawLine& line)
    {
        // The half-pixel shift puts the ends on pixel centres; clipping keeps far-away ends from
        // the painter, and the 16-unit margin keeps the cut ends off the picture.
        const auto part = clippedSegment({line.x0 + 0.5, line.y0 + 0.5, line.x1 + 0.5, line.y1 + 0.5},
                                         -ClipMargin, -ClipMargin, width_ + ClipMargin, height_ + ClipMargin);
        // A line wholly outside breaks the chain, so the next visible line starts a new polyline.
        if (!part) {
            flush();
            return;
        }
        const QPointF from(part->x0 * scale_, part->y0 * scale_);
        const QPointF to(part->x1 * scale_, part->y1 * scale_);
        // Joined lines of one colour are painted as one polyline.
        if (polyline_.isEmpty() || line.colour != colour_ || polyline_.back() != from) {
            flush();
            colour_ = line.colour;
            polyline_ << from;
        }
        polyline_ << to;
    }

    void operator()(const DrawPixel& pixel)
    {
        flush();
        // Each unit pixel becomes a scale-sized square.
        painter_.fillRect(QRectF(pixel.x * scale_, pixel.y * scale_, scale_, scale_),
                          QColor(toQRgb(pixel.colour)));
    }

    void operator()(const DrawText& text)
    {
        flush();
        // The box is as wide as the characters' cells, matching the spacing set in the
        // constructor.
        const double width = static_cast<double>(text.text.size()) * default_font::CellWidth * scale_;
        const QRectF box(text.x * scale_, text.y * scale_, width, default_font::CellHeight * scale_);
        if (text.opaque)
            painter_.fillRect(box, QColor(toQRgb(text.boxColour)));
        painter_.setFont(font_);
        painter_.setPen(Qt::black);
        // The baseline sits 10 unscaled pixels below the box's top; the text is always black.
        painter_.drawText(QPointF(box.left(), (text.y + 10) * scale_), fromControlBytes(text.text));
    }

    void flush()
    {
        // Fewer than two points draw nothing and just clear.
        if (polyline_.size() < 2) {
            polyline_.clear();
            return;
        }
        QPen pen(QColor(toQRgb(colour_)));
        // A cosmetic pen stays one device pixel wide at any scale or transform.
        pen.setCosmetic(true);
        pen.setWidth(1);
        painter_.setPen(pen);
        painter_.drawPolyline(polyline_);
        polyline_.clear();
    }

  private:
    QPainter& painter_;
    double scale_;
    int width_;
    int height_;
    QFont font_;
    QPolygonF polyline_;
    Colour colour_ = 0;
};

} // namespace

namespace {

void replay(QPainter& painter, const Drawing& operations, double scale, int width, int height)
{
    // Saving and restoring keeps the hints, pen and font set here from leaking into the caller's
    // painting.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // With smoothing off the background magnifies as solid blocks rather than a blur.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    PainterReplay replay(painter, scale, width, height);
    for (const DrawOperation& operation : operations)
        std::visit(replay, operation);
    // The last polyline has no following operation to flush it.
    replay.flush();
    painter.restore();
}

} // namespace

void paintDrawing(QPainter& painter, const Drawing& drawing, double scale)
{
    // Without a leading background there is no picture size to clip against, so nothing is
    // painted.
    if (drawing.empty() || !std::holds_alternative<DrawBackground>(drawing.front()))
        return;
    const Raster& background = *std::get<DrawBackground>(drawing.front()).raster;
    replay(painter, drawing, scale, background.width(), background.height());
}

void paintOverlay(QPainter& painter, const Drawing& overlay, double scale, QSize picture)
{
    // An overlay has no background of its own, so the caller gives the picture's size for
    // clipping.
    replay(painter, overlay, scale, picture.width(), picture.height());
}
