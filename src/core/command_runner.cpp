/*
 * Runs command handlers and turns an AppError or an out-of-memory failure into a user error
 * report. When the CommandWatching part has a start function, each command is also wrapped in a
 * watch.
 */
#include "core/command_runner.h"

#include "platform/app_error.h"

#include <new>

void runWithoutUndo(App& app, const std::function<void(App&)>& handler)
{
    try {
        handler(app);
    } catch (const AppError& error) {
        if (error.hint().empty())
            app.ui.reportError(error.what());
        else
            app.ui.reportErrorWithHint(error.what(), error.hint());
    } catch (const std::bad_alloc&) {
        app.ui.reportError("Out of memory");
    }
}

void runCommand(App& app, const std::function<void(App&)>& handler, std::string_view command)
{
    const auto start = app.part<CommandWatching>().start;
    if (start == nullptr) {
        runWithoutUndo(app, handler);
        return;
    }
    const std::unique_ptr<CommandWatch> watch = start(app, command);
    // A fault of the program passes on, and what the command did before it is still watched.
    try {
        runWithoutUndo(app, handler);
    } catch (...) {
        watch->finish();
        throw;
    }
    watch->finish();
}
