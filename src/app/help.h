#pragma once

#include "core/app_context.h"

/** @brief "Help": shows the contents of the help file. */
void Help2Click(App& app);
/** @brief "ON LINE HELP": writes the Internet shortcut and opens its address in the browser; when no
 * browser can be started it says so and shows the help file in the help window. */
void Button25Click(App& app);
