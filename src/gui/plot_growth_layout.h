#pragma once

#include <QObject>

#include <functional>
#include <string_view>

class QWidget;

/**
 * @brief Lets the plot take the room a larger window gives: the client area keeps the design's size
 * as its minimum; beyond it the plot grows by the extra width and height, the controls below the plot
 * move down with its lower edge, the tool bar stretches across, and everything else stays where the
 * design puts it.
 */
class PlotGrowthLayout : public QObject {
  public:
    using WidgetOf = std::function<QWidget*(std::string_view controlName)>;

    PlotGrowthLayout(QWidget* client, WidgetOf widgetOf);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void layOut(int extraWidth, int extraHeight);

    QWidget* client_;
    WidgetOf widgetOf_;
};
