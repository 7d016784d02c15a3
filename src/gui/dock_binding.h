#pragma once

#include <functional>
#include <string_view>

class QWidget;

/** @brief How a dock gets its widgets bound to the controls model, as the main window binds its own. */
struct DockBinding {
    /** @brief Makes the widget of the named control's kind inside `parent` and binds it. */
    std::function<QWidget*(std::string_view name, QWidget* parent)> makeControl;
    /** @brief Binds a widget the dock made itself to the named control. */
    std::function<void(std::string_view name, QWidget* widget)> bindControl;
    /** @brief Runs the command of a click on the named control, as the window runs (and records) clicks. */
    std::function<void(std::string_view name)> click = {};
    /** @brief Tells the window the user changed a widget the dock made itself, as typing into an edit box
     * does (into the model, and to a recording). */
    std::function<void()> edited;
};
