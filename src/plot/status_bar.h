#pragma once

#include "core/app_context.h"

#include <string>

/** @brief Shows `text` in the plot's status bar; a context without the plot room's controls has none,
 * and the text goes nowhere. */
void showStatus(App& app, std::string text);

/** @brief A warning of a result that is kept all the same: a `warning: TEXT` result line for scripts, and
 * "Warning: TEXT" in the status bar. */
void showWarning(App& app, const std::string& text);
