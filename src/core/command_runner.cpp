#include "core/command_runner.h"

#include "platform/app_error.h"

#include <new>

void runCommand(App& app, const std::function<void(App&)>& handler)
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
