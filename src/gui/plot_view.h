#pragma once

#include "platform/plot_drawing.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

/**
 * @brief The plot picture under a cross-hair cursor, with the overlay's marks over it. At one screen pixel a
 * picture pixel it shows the raster itself from the top-left corner, clipped to the control; when the view is
 * larger or smaller than its designed size, or on a high-density screen, it replays the drawing at the view's
 * scale so that the plot follows the window and stays sharp.
 */
class PlotView : public QWidget {
  public:
    explicit PlotView(QWidget* parent = nullptr);

    /** @brief The raster as an image and the drawing that made it. */
    void setPicture(QImage image, Drawing drawing);
    const QImage& image() const { return image_; }
    /** @brief The marks shown over the picture (plotOverlayDrawing), in picture pixels. */
    void setOverlay(Drawing overlay);
    const Drawing& overlay() const { return overlay_; }
    /** @brief While a pan is dragged, what lies inside `box` (the axes' box, in picture pixels) shows
     * moved by `shift` picture pixels; a null shift shows the picture as it is. */
    void setPanShift(QPoint shift, QRect box);
    /** @brief Picture pixels per logical pixel of the view at its present size. */
    double scale() const;
    /** @brief The picture pixel under a point of the view. */
    QPoint toPicture(QPointF viewPoint) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void paintPicture(QPainter& painter, double scale);

    QImage image_;
    Drawing drawing_;
    QPixmap shown_;    // the image converted once for the screen, not at every paint
    QPixmap replayed_; // the drawing replayed at the view's scale, made again when it is out of date
    Drawing overlay_;
    QPoint panShift_;
    QRect panBox_;
};
