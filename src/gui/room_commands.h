#pragma once

#include "core/room.h"

#include <QString>

#include <functional>
#include <string_view>

class ControlSync;
class QAction;
class QMainWindow;
class QWidget;

/** @brief What the window lends the builder of the rooms' commands. */
struct CommandHost {
    QMainWindow* window;
    Controls& controls;
    ControlSync& sync;
    /** @brief The tool bar of the design, where tool-bar buttons beyond it sit. */
    QWidget* toolBar;
    /** @brief Runs the command of a click on a control, as the window runs (and records) clicks. */
    std::function<void(std::string_view id)> click;
    /** @brief Runs the command of a window key, as the window runs (and records) shortcuts. */
    std::function<void(const QString& key)> key;
    /** @brief Files a menu item (or a menu's action) under its control's name. */
    std::function<void(std::string_view id, QAction* item)> fileItem;
    /** @brief Files a button that is the widget of a control. */
    std::function<void(std::string_view id, QWidget* button)> fileWidget;
    /** @brief Whether the design already binds this window key (its actions keep their shortcuts). */
    std::function<bool(const QString& key)> designHasKey;
};

/**
 * @brief Builds what the rooms declare beyond the window's design: their menus in the menu bar, each
 * command's menu item, tool-bar or status-bar button and window key. One action serves a command's menu
 * item and button; its caption, visibility and check come from the controls model (ControlSync).
 */
void buildRoomCommands(std::span<const Room> rooms, const CommandHost& host);
