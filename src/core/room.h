#pragma once

#include "core/command.h"
#include "core/undo_parts.h"
#include "platform/controls.h"
#include "plot/plot_tool.h"

#include <span>
#include <string_view>

/**
 * @brief What one subsystem adds to the program: the controls beyond the design it owns, the menus
 * it opens, its commands, and whatever else it puts into a new context (its plot tools, say). The
 * program joins every subsystem's room at start.
 */
struct Room {
    std::string_view name;
    std::span<const ControlDeclaration> controls = {};
    std::span<const MenuDeclaration> menus = {};
    std::span<const Command> commands = {};
    /** @brief Readies the room's part of a new context after its controls are added; none when empty. */
    void (*setUp)(App& app) = nullptr;
    /** @brief What the room keeps between commands (`app.part<T>()`) that undo takes back with the state
     * record: every part a command may change belongs here. */
    std::span<const UndoablePart> undoParts = {};
    /** @brief The room's controls that show what undo does not take back, which undo leaves as they are. */
    std::span<const std::string_view> leftAloneByUndo = {};
};

/** @brief Adds a room's controls to a context and sets up its part (at start, room after room). */
void furnish(App& app, const Room& room);
