#pragma once

#include "core/app_context.h"

#include <QObject>

#include <functional>
#include <string_view>

class QAction;
class QDockWidget;
class QMainWindow;
class QMenu;
class QTableWidget;
class QWidget;

/**
 * @brief The window's part of line measurement, bound to the controls model: the Spectrum menu with
 * "Measure line" (a toggle, key E) and "Fit Gaussian" (key K), their two tool-bar buttons, and the
 * Measurements panel, a dock whose rows can be copied. It keeps no state of its own: every action
 * runs as a click on its control through `run`, and `refresh` shows the model again afterwards.
 */
class MeasurePanel : public QObject {
  public:
    /** @brief Runs the command of a click on the named control, as the window runs (and records) clicks. */
    using Runner = std::function<void(std::string_view controlName)>;

    MeasurePanel(QMainWindow& window, App& app, QWidget* toolBar, QMenu* menuBefore, Runner run);

    /** @brief Model to widgets: the toggle's check, the panel's visibility, new rows. */
    void refresh();

    QAction* measureLine() const { return measureLine_; }
    QAction* fitGaussian() const { return fitGaussian_; }
    QDockWidget* dock() const { return dock_; }
    QTableWidget* table() const { return table_; }

    /** @brief Puts the selected rows (all rows when none is selected) on the clipboard, with the header. */
    void copyRows();

  private:
    QAction* commandAction(const char* controlName, const char* key);
    void buildDock(QMainWindow& window);

    App& app_;
    Runner run_;
    QAction* measureLine_ = nullptr;
    QAction* fitGaussian_ = nullptr;
    QDockWidget* dock_ = nullptr;
    QTableWidget* table_ = nullptr;
};
