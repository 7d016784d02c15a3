#pragma once

#include "core/app_context.h"

#include <string_view>

using Handler = void (*)(App&);

/** @brief Where a command's key acts: anywhere in the window, or while the plot has the keyboard. */
enum class KeyScope { Window, Plot };

/** @brief A button beyond the window's design that shows a command. */
struct ToolPlace {
    enum class Bar {
        None,
        /** @brief On the tool bar, at `left` with `width` (pixels of the client area). */
        ToolBar,
        /** @brief At the right end of the status bar, below the plot it acts on. */
        StatusBar
    };
    Bar bar = Bar::None;
    int left = 0;
    int width = 0;
    /** @brief The button's short text; the control's caption when empty. */
    std::string_view label = {};
};

/**
 * @brief What a click on a control or a key runs, declared once by the subsystem the command belongs
 * to. The window builds its menus, buttons and shortcuts beyond the design from these rows, the script
 * runner resolves `click` and `key` through them, and the manual lists them.
 */
struct Command {
    /** @brief The control whose click runs the command (the script's `click ID`); empty for a command
     * reached by its key alone. The caption and whether it stays on are the control's. */
    std::string_view id;
    /** @brief The handler; nullptr for the standard clipboard actions (cut, copy, paste), which act on
     * the focused text control of the window and have no handler of the program. */
    Handler handler;
    /** @brief The key that runs it ("Ctrl+I", "E", "Home"); none when empty. */
    std::string_view key = {};
    KeyScope scope = KeyScope::Window;
    /** @brief Beyond the design: the menu the command is an item of ("File1", "Plot1")... */
    std::string_view menu = {};
    /** @brief ... placed before this item of it; at the menu's end when empty. */
    std::string_view before = {};
    ToolPlace tool = {};
    /** @brief What the command does, in a line: the tooltip of its button, and the manual's list. */
    std::string_view hint = {};
};

/** @brief A command run by a click on a control and nothing else (the design's buttons and items). */
constexpr Command onClick(std::string_view id, Handler handler, std::string_view hint)
{
    return {id, handler, {}, KeyScope::Window, {}, {}, {}, hint};
}

/** @brief A command run by a key alone. */
constexpr Command onKey(std::string_view key, Handler handler, std::string_view hint,
                        KeyScope scope = KeyScope::Window)
{
    return {{}, handler, key, scope, {}, {}, {}, hint};
}

/** @brief A command beyond the design shown as an item of `menu` before `before` (at its end when empty),
 * with a key when `key` is given. */
constexpr Command inMenu(std::string_view id, Handler handler, std::string_view menu, std::string_view before,
                         std::string_view hint, std::string_view key = {})
{
    return {id, handler, key, KeyScope::Window, menu, before, {}, hint};
}

/** @brief A menu beyond the design: its control, placed in the menu bar before another menu. */
struct MenuDeclaration {
    std::string_view id;
    std::string_view before;
};
