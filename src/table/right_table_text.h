#pragma once

#include "core/app_context.h"

#include <string_view>

/**
 * @brief New text for the right table, as opening a table file gives it: "STORE" is hidden until the
 * new lines have been read, and the lines are kept as F0.txt so that "load original" can come back
 * to them.
 */
void showRightTableText(App& app, std::string_view text);
