#pragma once

#include "core/room.h"

/** @brief Undo and redo of every command the runner keeps as a step, in the Edit menu (Ctrl+Z,
 * Ctrl+Shift+Z where no text has the keyboard: a text keeps its own undo). */
Room undoRoom();
