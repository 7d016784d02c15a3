#pragma once

#include "core/room.h"

/** @brief The window's own commands: opening a table, new, exit, the clipboard actions, help and
 * About. */
Room windowRoom();
