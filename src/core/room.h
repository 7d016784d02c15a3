#pragma once

#include "core/command.h"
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
};

/** @brief Adds a room's controls to a context and sets up its part (at start, room after room). */
void furnish(App& app, const Room& room);
