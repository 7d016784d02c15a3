#pragma once

#include "core/command.h"
#include "core/plot_tool.h"
#include "platform/controls.h"

#include <span>
#include <string_view>

/**
 * @brief What one subsystem adds to the program: the controls beyond the design it owns, the menus
 * it opens, its commands and its plot tools. The program joins every subsystem's room at start.
 */
struct Room {
    std::string_view name;
    std::span<const ControlDeclaration> controls = {};
    std::span<const MenuDeclaration> menus = {};
    std::span<const Command> commands = {};
    std::span<const PlotTool> tools = {};
};

/** @brief Adds a room's controls and plot tools to a context (at start, room after room). */
void furnish(App& app, const Room& room);
