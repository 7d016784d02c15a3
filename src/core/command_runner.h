#pragma once

#include "core/app_context.h"

#include <functional>
#include <string_view>

/**
 * @brief Runs one command: an error that ends it (a refused conversion, a file that cannot be read or
 * written, a division by zero) is shown by the general error report, and the program goes on. What
 * the command did before the error stays done. This is the one place that catches and reports.
 *
 * The command becomes an undo step named `command` (the control clicked, the key pressed) when it
 * changed the context or a working file; undo and redo themselves are no steps.
 */
void runCommand(App& app, const std::function<void(App&)>& handler, std::string_view command = "command");

/** @brief `runCommand` for what makes no undo step: the start-up, and commands that only look (the
 * cursor read-out, saving the picture for a script). */
void runWithoutUndo(App& app, const std::function<void(App&)>& handler);
