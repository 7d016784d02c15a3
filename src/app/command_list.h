#pragma once

#include "core/room.h"

#include <span>
#include <string>

/**
 * @brief The manual's list of every command, made from the rooms: one HTML table row per command with
 * its control (the script's `click`), caption, key (the script's `key`), menu and what it does; then
 * every other control a room adds (edit boxes, check boxes, menus, panels) with how a script sets it. The
 * manual holds it between the comments `CommandListBegin` and `CommandListEnd`; `specdesk-script
 * --commands` prints it.
 */
std::string commandListHtml(std::span<const Room> rooms, const Controls& controls);

inline constexpr const char* CommandListBegin =
    "<!-- The command list, made by specdesk-script --commands -->";
inline constexpr const char* CommandListEnd = "<!-- End of the command list -->";

/** @brief The list of the program's commands: every room's, with their captions. */
std::string programCommandListHtml();
