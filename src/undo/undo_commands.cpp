#include "undo/undo_commands.h"

#include "core/undo_history.h"
#include "plot/status_bar.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

/** What the status bar calls a command: its control's caption, else its key or mouse action. */
std::string shownName(const App& app, const std::string& command)
{
    const Control* control = app.controls.find(command);
    if (control == nullptr || control->text.empty())
        return command;
    std::string caption = control->text;
    caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
    return caption;
}

struct MoveWords {
    const char* verb;   // the script line's name
    const char* done;   // the status bar's
    const char* nothing;
};

void reportMove(App& app, const std::optional<HistoryMove>& move, const MoveWords& words)
{
    if (!move) {
        showStatus(app, words.nothing);
        app.ui.reportResult(std::string(words.verb) + ": command=none steps=0");
        return;
    }
    showStatus(app, std::string(words.done) + ": " + shownName(app, move->command));
    app.ui.reportResult(std::string(words.verb) + ": command=" + move->command +
                        " steps=" + std::to_string(move->stepsLeft));
}

} // namespace

void EditUndo1Click(App& app)
{
    reportMove(app, undoLastStep(app), {"undo", "Undone", "Nothing to undo"});
}

void EditRedo1Click(App& app)
{
    reportMove(app, redoNextStep(app), {"redo", "Redone", "Nothing to redo"});
}
