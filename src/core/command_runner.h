#pragma once

#include "core/app_context.h"

#include <functional>
#include <memory>
#include <string_view>

/** @brief What a subsystem keeps of one command while it runs; finished when the command has run. */
class CommandWatch {
  public:
    virtual ~CommandWatch() = default;
    virtual void finish() = 0;
};

/**
 * @brief The watch the runner starts around every command (`app.part<CommandWatching>()`), set by the
 * room that keeps commands (undo makes each one a step); none by default.
 */
struct CommandWatching {
    std::unique_ptr<CommandWatch> (*start)(App& app, std::string_view command) = nullptr;
};

/**
 * @brief Runs one command: an error that ends it (a refused conversion, a file that cannot be read or
 * written, a division by zero) is shown by the general error report, and the program goes on. What
 * the command did before the error stays done. This is the one place that catches and reports.
 *
 * The watch of `CommandWatching` sees it as `command` (the control clicked, the key pressed).
 */
void runCommand(App& app, const std::function<void(App&)>& handler, std::string_view command = "command");

/** @brief `runCommand` for what makes no undo step: the start-up, and commands that only look (the
 * cursor read-out, saving the picture for a script). */
void runWithoutUndo(App& app, const std::function<void(App&)>& handler);
