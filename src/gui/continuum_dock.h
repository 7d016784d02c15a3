#pragma once

#include <functional>
#include <string_view>

class QDockWidget;
class QWidget;

/** @brief How the dock gets its widgets bound to the controls model, as the main window binds its own. */
struct DockBinding {
    /** @brief Makes the widget of the named control's kind inside `parent` and binds it. */
    std::function<QWidget*(std::string_view name, QWidget* parent)> makeControl;
    /** @brief Binds a widget the dock made itself to the named control. */
    std::function<void(std::string_view name, QWidget* widget)> bindControl;
};

/**
 * @brief The "Continuum" dock: the curve fit's settings (`ContFunction` as an editable list of the four
 * functions, `ContOrder`, `ContLowReject`, `ContHighReject`, `ContIterations`, `ContGrow`,
 * `ContAverage`), the `ContUsePicks` box and the "Fit continuum" button, each a view of its control.
 */
QDockWidget* makeContinuumDock(QWidget* window, const DockBinding& binding);
