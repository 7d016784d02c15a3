/*
 * Records each command as an undo step by snapshotting the context before and after it, and moves
 * through the history on undo and redo. A running counter in the UndoHistory part lets only the
 * outermost of nested recordings take snapshots. The moved flag, set by undo and redo, makes a
 * recording that wraps such a move drop its step. latest keeps the last snapshot and is passed to
 * takeSnapshot as the earlier one.
 */
#include "core/undo_history.h"

#include <new>

UndoRecording::UndoRecording(App& app, std::string_view command)
    : app_(app), command_(command), outermost_(app.part<UndoHistory>().running++ == 0)
{
    if (!outermost_)
        return;
    UndoHistory& history = app_.part<UndoHistory>();
    history.moved = false;
    try {
        before_ = std::make_shared<const AppSnapshot>(takeSnapshot(app_, history.latest.get()));
        files_.emplace();
    } catch (const std::bad_alloc&) {
        // Running out of memory here leaves before_ empty, so finish records nothing for this
        // command and the command itself still runs.
        before_.reset();
    }
}

UndoRecording::~UndoRecording()
{
    if (!finished_)
        --app_.part<UndoHistory>().running;
}

void UndoRecording::finish()
{
    UndoHistory& history = app_.part<UndoHistory>();
    --history.running;
    finished_ = true;
    if (!outermost_ || !before_ || history.moved)
        return;
    try {
        std::vector<FileChange> files = files_->changes();
        files_.reset();
        auto after = std::make_shared<const AppSnapshot>(takeSnapshot(app_, before_.get()));
        // A command that changed nothing records no step; latest is simply set back to before_.
        if (files.empty() && sameSnapshot(app_, *before_, *after)) {
            history.latest = before_;
        } else {
            history.steps.add({command_, before_, after, std::move(files)});
            history.latest = std::move(after);
        }
    } catch (const std::bad_alloc&) {
        // Running out of memory while recording discards the whole history along with the latest
        // snapshot.
        history.steps.clear();
        history.latest.reset();
    }
}

std::optional<HistoryMove> undoLastStep(App& app)
{
    UndoHistory& history = app.part<UndoHistory>();
    history.moved = true;
    const UndoStep* step = history.steps.toUndo();
    if (step == nullptr)
        return std::nullopt;
    putFilesBack(step->files, ChangeSide::Before);
    restoreSnapshot(app, *step->before);
    history.latest = step->before;
    std::string command = step->command;
    history.steps.markUndone();
    return HistoryMove{std::move(command), history.steps.undoCount()};
}

std::optional<HistoryMove> redoNextStep(App& app)
{
    UndoHistory& history = app.part<UndoHistory>();
    history.moved = true;
    const UndoStep* step = history.steps.toRedo();
    if (step == nullptr)
        return std::nullopt;
    putFilesBack(step->files, ChangeSide::After);
    restoreSnapshot(app, *step->after);
    history.latest = step->after;
    std::string command = step->command;
    history.steps.markRedone();
    return HistoryMove{std::move(command), history.steps.redoCount()};
}
