#pragma once

#include "core/app_context.h"

#include <QObject>
#include <QWidget>

class QDockWidget;
class QMainWindow;

/** @brief Draws the last correlation over its lag window (velocity across) and the fitted peak. */
class CorrelationView : public QWidget {
  public:
    CorrelationView(App& app, QWidget* parent);
    QSize sizeHint() const override { return {360, 140}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    App& app_;
};

/**
 * @brief The Correlation panel, bound to the controls model (`Correlation1`): a dock with the view of the
 * last correlation, shown once something has been correlated and toggled from the Spectrum menu.
 */
class CorrelationPanel : public QObject {
  public:
    CorrelationPanel(QMainWindow& window, App& app);

    /** @brief Model to widgets: the panel's visibility and the curve drawn. */
    void refresh();

    QDockWidget* dock() const { return dock_; }

  private:
    App& app_;
    QDockWidget* dock_ = nullptr;
    CorrelationView* view_ = nullptr;
};
