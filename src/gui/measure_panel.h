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
 * @brief The Measurements panel, bound to the controls model: a dock whose rows can be copied, shown and
 * hidden from the Spectrum menu. It keeps no state of its own: `refresh` shows the model again after
 * every command. (The menu's commands and their buttons are line measurement's room's commands.)
 */
class MeasurePanel : public QObject {
  public:
    MeasurePanel(QMainWindow& window, App& app);

    /** @brief Model to widgets: the panel's visibility, new rows. */
    void refresh();

    QDockWidget* dock() const { return dock_; }
    QTableWidget* table() const { return table_; }

    /** @brief Puts the selected rows (all rows when none is selected) on the clipboard, with the header. */
    void copyRows();

  private:
    void buildDock(QMainWindow& window);

    App& app_;
    QDockWidget* dock_ = nullptr;
    QTableWidget* table_ = nullptr;
};
