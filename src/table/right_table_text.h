#pragma once

#include "core/app_context.h"

#include <string>

/**
 * @brief New text for the right table, as opening a table file gives it: "STORE" is hidden until the
 * new lines have been read, and the lines are kept as F0.txt so that "load original" can come back
 * to them. The text is taken over, not copied: a table file is held once.
 */
void showRightTableText(App& app, std::string text);
