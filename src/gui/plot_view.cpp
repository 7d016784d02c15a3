/*
 * Paints a plot held both as a raster image and as the drawing that produced it, with an overlay
 * of marks and, during a pan, a shifted copy on top. setPicture converts the image to a pixmap
 * once and clears the replay cache. paintPicture draws that pixmap when the scale and the device
 * pixel ratio are both 1. Otherwise it replays the drawing into a cached pixmap sized for the
 * widget. setPicture and resizeEvent clear that cache, so the next paint rebuilds it. paintEvent
 * paints the picture, then the panned copy inside the axes' box, then the overlay.
 */
#include "gui/plot_view.h"

#include "gui/drawing_painter.h"
#include "plot/view_scale.h"

#include <utility>

#include <QPaintEvent>
#include <QPainter>

PlotView::PlotView(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::CrossCursor);
    // Qt does not erase the background first, so paintEvent must fill the exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void PlotView::setPicture(QImage image, Drawing drawing)
{
    image_ = std::move(image);
    drawing_ = std::move(drawing);
    shown_ = QPixmap::fromImage(image_);
    replayed_ = QPixmap();
    update();
}

double PlotView::scale() const
{
    return viewScale(width(), height());
}

QPoint PlotView::toPicture(QPointF viewPoint) const
{
    const double s = scale();
    return {viewToPicture(viewPoint.x(), s), viewToPicture(viewPoint.y(), s)};
}

void PlotView::resizeEvent(QResizeEvent* event)
{
    replayed_ = QPixmap();
    QWidget::resizeEvent(event);
}

void PlotView::setOverlay(Drawing overlay)
{
    // Clearing an overlay that is already empty causes no repaint; any non-empty overlay always
    // repaints.
    if (overlay.empty() && overlay_.empty())
        return;
    overlay_ = std::move(overlay);
    update();
}

void PlotView::setPanShift(QPoint shift, QRect box)
{
    // With a null shift the box is never drawn, so a change of box alone is ignored and is not
    // stored.
    if (shift == panShift_ && (shift.isNull() || box == panBox_))
        return;
    panShift_ = shift;
    panBox_ = box;
    update();
}

void PlotView::paintPicture(QPainter& painter, double scale)
{
    const double ratio = devicePixelRatioF();
    if (scale == 1 && ratio == 1) {
        painter.drawPixmap(QPoint(0, 0), shown_);
        return;
    }
    if (replayed_.isNull()) {
        // Sized in device pixels. For example, a 400x300 view at ratio 1.5 gives a 600x450 pixmap
        // that still paints as 400x300 logical pixels.
        replayed_ = QPixmap(size() * ratio);
        replayed_.setDevicePixelRatio(ratio);
        replayed_.fill(palette().window().color());
        QPainter replay(&replayed_);
        // The replay painter ends with this block, before the pixmap is drawn below.
        paintDrawing(replay, drawing_, scale);
    }
    painter.drawPixmap(QPoint(0, 0), replayed_);
}

void PlotView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Beyond the picture (a picture smaller than the control) the window's face shows.
    painter.fillRect(event->rect(), palette().window());
    const double s = scale();
    paintPicture(painter, s);
    if (!panShift_.isNull()) {
        // The axes' box shows the plot moved with the mouse; the axes and labels stay.
        const QRectF box(panBox_.x() * s, panBox_.y() * s, panBox_.width() * s, panBox_.height() * s);
        painter.setClipRect(box);
        // Covers the unshifted plot so the strip the shift uncovers shows white.
        painter.fillRect(box, Qt::white);
        painter.translate(panShift_.x() * s, panShift_.y() * s);
        paintPicture(painter, s);
    }
    paintOverlay(painter, overlay_, s, image_.size());
}
