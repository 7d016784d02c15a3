/*
 * The Undo and Redo menu commands. Each asks the history for one move, then reports it twice: as a
 * status bar note with a readable name, and as a script result line with the raw command name and
 * the steps left.
 */
#include "undo/undo_commands.h"

#include "plot/status_bar.h"
#include "undo/undo_history.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

/** What the status bar calls a command: its control's caption, its key, or what the mouse did. */
std::string shownName(const App& app, const std::string& command)
{
    // Mouse commands have no control, so they get fixed words before any control lookup.
    static const std::pair<std::string_view, std::string_view> mouseActions[] = {
        {"mouseup", "click on the plot"}, {"drag", "drag on the plot"}, {"wheel", "wheel over the plot"}};
    for (const auto& [verb, words] : mouseActions)
        if (command == verb)
            return std::string(words);
    const Control* control = app.controls.find(command);
    // With an unknown control or an empty caption, the raw command name is shown.
    if (control == nullptr || control->text.empty())
        return command;
    std::string caption = control->text;
    // '&' marks the access key in a caption, so "&Undo" shows as "Undo".
    caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
    return caption;
}

struct MoveWords {
    const char* verb; // the script line's name
    const char* done; // the status bar's
    const char* nothing;
};

void reportMove(App& app, const std::optional<HistoryMove>& move, const MoveWords& words)
{
    if (!move) {
        showStatus(app, words.nothing);
        // Scripts always get a line, even when there was nothing to move.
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
