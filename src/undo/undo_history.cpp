/*
 * Makes each outermost command one undo step, and moves along the steps. The runner makes an
 * UndoRecording when a command starts. Its constructor takes the before snapshot and starts a file
 * watch. finish takes the after snapshot, sharing with the before one, and adds a step only when
 * files or snapshot differ. UndoHistory keeps `latest` for the next snapshot to share with,
 * `running` for nesting, and `moved` for a command that undid or redid.
 */
#include "undo/undo_history.h"

#include <new>
#include <string>
#include <vector>

namespace {

/** A file written from a table (an.txt is the left table's text) keeps the table's bytes, not a copy. */
void shareBytesWithTables(std::vector<FileChange>& files, const AppSnapshot& after)
{
    for (FileChange& change : files)
        for (const TableText* table : {after.memo1.get(), after.memo2.get()}) {
            const std::shared_ptr<const std::string> bytes = table->sharedBytes();
            // The pointer is swapped only for equal contents and different pointers. The change
            // then holds the table's own string, so heldBytes counts it once.
            if (change.after && change.after != bytes && *change.after == *bytes)
                change.after = bytes;
        }
}

} // namespace

void watchCommandsForUndo(App& app)
{
    // From now on, every command the runner starts gets an UndoRecording.
    app.part<CommandWatching>().start = [](App& watched,
                                           std::string_view command) -> std::unique_ptr<CommandWatch> {
        return std::make_unique<UndoRecording>(watched, command);
    };
}

UndoRecording::UndoRecording(App& app, std::string_view command)
    : app_(app), command_(command), outermost_(app.part<UndoHistory>().running++ == 0)
{
    if (!outermost_)
        return;
    UndoHistory& history = app_.part<UndoHistory>();
    // Cleared so that an undo in an earlier command does not stop this one from being recorded.
    history.moved = false;
    try {
        // Out of memory leaves before_ null, so finish records nothing. files_ is set only after
        // the snapshot, so it exists only when before_ does.
        before_ = std::make_shared<const AppSnapshot>(takeSnapshot(app_, history.latest.get()));
        files_.emplace();
    } catch (const std::bad_alloc&) {
        before_.reset();
    }
}

UndoRecording::~UndoRecording()
{
    // When finish never ran, for example when the command threw, the nesting count is still
    // brought back down.
    if (!finished_)
        --app_.part<UndoHistory>().running;
}

void UndoRecording::finish()
{
    UndoHistory& history = app_.part<UndoHistory>();
    --history.running;
    finished_ = true;
    // A command that undid or redid has already moved the history, so it is no step.
    if (!outermost_ || !before_ || history.moved)
        return;
    try {
        std::vector<FileChange> files = files_->changes();
        // The watch is destroyed before the after snapshot is taken.
        files_.reset();
        auto after = std::make_shared<const AppSnapshot>(takeSnapshot(app_, before_.get()));
        shareBytesWithTables(files, *after);
        // When nothing changed, no step is added, and latest goes back to before_, which the after
        // snapshot equals.
        if (files.empty() && sameSnapshot(app_, *before_, *after)) {
            history.latest = before_;
        } else {
            history.steps.add({command_, before_, after, std::move(files)});
            history.latest = std::move(after);
        }
    } catch (const std::bad_alloc&) {
        // On running out of memory, every step is dropped. The next snapshot then shares with
        // nothing.
        history.steps.clear();
        history.latest.reset();
    }
}

namespace {

/** Undo (to the side before the step) or redo (to the side after it). */
std::optional<HistoryMove> moveOneStep(App& app, ChangeSide side)
{
    UndoHistory& history = app.part<UndoHistory>();
    // Set even when there is nothing to move, so the command running the undo never becomes a
    // step.
    history.moved = true;
    const bool back = side == ChangeSide::Before;
    const UndoStep* step = back ? history.steps.toUndo() : history.steps.toRedo();
    if (step == nullptr)
        return std::nullopt;
    // The files go first. A FileError leaves them as they were and is thrown before the snapshot
    // or the steps are touched.
    putFilesBack(step->files, side);
    const std::shared_ptr<const AppSnapshot> snapshot = back ? step->before : step->after;
    restoreSnapshot(app, *snapshot);
    // The next recording then shares with what the context now holds.
    history.latest = snapshot;
    // Copied before the mark calls, which move the step to the other list.
    std::string command = step->command;
    if (back)
        history.steps.markUndone();
    else
        history.steps.markRedone();
    // Counted after the move: undoing with 3 steps done reports 2 left.
    return HistoryMove{std::move(command), back ? history.steps.undoCount() : history.steps.redoCount()};
}

} // namespace

std::optional<HistoryMove> undoLastStep(App& app)
{
    return moveOneStep(app, ChangeSide::Before);
}

std::optional<HistoryMove> redoNextStep(App& app)
{
    return moveOneStep(app, ChangeSide::After);
}
