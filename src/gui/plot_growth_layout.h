#pragma once

#include <QObject>

#include <functional>
#include <string_view>

class QAbstractScrollArea;
class QSize;
class QWidget;

/** @brief The least a plot shrinks to in a window smaller than designed, before the client scrolls it. */
inline constexpr int MinimumPlotWidth = 320;
inline constexpr int MinimumPlotHeight = 225;

/**
 * @brief Fits the plot to the room the window gives: the client area keeps the design's size as its
 * minimum (smaller windows scroll it), and the plot takes the part of it in sight. In a larger window
 * the plot grows by the extra width and height; in a smaller one it shrinks by what is out of sight
 * (down to MinimumPlotWidth x MinimumPlotHeight), so the whole plot stays in sight and only the
 * designed controls beyond it scroll; shrinking, it keeps its shape. The controls below the plot move with
 * its lower edge, the tool bar spans the width, and everything else stays where the design puts it.
 */
class PlotGrowthLayout : public QObject {
  public:
    using WidgetOf = std::function<QWidget*(std::string_view controlName)>;

    /** @brief `client` sits in a scroll area, whose viewport is the room in sight. */
    PlotGrowthLayout(QWidget* client, WidgetOf widgetOf);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QSize roomInSight() const;
    void layOut(int extraWidth, int extraHeight);

    QWidget* client_;
    QAbstractScrollArea* scroll_ = nullptr;
    WidgetOf widgetOf_;
};
