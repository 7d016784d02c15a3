#pragma once

#include "platform/plot_drawing.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

/**
 * @brief The plot picture under a cross-hair cursor. At one screen pixel a picture pixel it shows the
 * raster itself from the top-left corner, clipped to the control; when the view is larger than its
 * designed size, or on a high-density screen, it replays the drawing at the view's scale so that the
 * plot grows with the window and stays sharp.
 */
class PlotView : public QWidget {
  public:
    explicit PlotView(QWidget* parent = nullptr);

    /** @brief The raster as an image and the drawing that made it. */
    void setPicture(QImage image, Drawing drawing);
    /** @brief Marks shown over the picture (never part of it); repainted only when they change. */
    void setOverlay(Drawing overlay);
    const QImage& image() const { return image_; }
    /** @brief Picture pixels per logical pixel of the view at its present size. */
    double scale() const;
    /** @brief The picture pixel under a point of the view. */
    QPoint toPicture(QPointF viewPoint) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QImage image_;
    Drawing drawing_;
    Drawing overlay_;
    QPixmap shown_;    // the image converted once for the screen, not at every paint
    QPixmap replayed_; // the drawing replayed at the view's scale, made again when it is out of date
};
