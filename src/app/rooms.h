#pragma once

#include "core/room.h"

#include <memory>
#include <span>
#include <string_view>

/** @brief Every subsystem's room, in the order its controls are added (and so listed in the dump). */
std::span<const Room> rooms();

/** @brief Adds every room's controls and plot tools to a new context. */
void furnishApp(App& app);

/** @brief A new context of the program, as makeApp makes it, with every room's controls and tools. */
std::unique_ptr<App> makeProgramApp(UiServices& ui, DriveMapping drive,
                                    char separator = localeDecimalSeparator());

/** @brief The command bound to a click on the named control, or nullptr. */
const Command* clickCommand(std::string_view controlName);

/** @brief The command bound to a key ("Ctrl+N", "E", "Home") in that scope, or nullptr. */
const Command* keyCommand(std::string_view key, KeyScope scope);
