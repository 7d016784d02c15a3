#pragma once

#include "core/app_context.h"
#include "core/command_runner.h"
#include "undo/undo_steps.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

/**
 * @brief Undo of a context (`app.part<UndoHistory>()`): its steps, the last snapshot kept (the next one
 * shares with it what has not changed), and what the command runner needs to know of the command that
 * is running.
 */
struct UndoHistory {
    UndoSteps steps;
    std::shared_ptr<const AppSnapshot> latest;
    /** @brief Commands running now: a command run from inside another belongs to the outer one's step. */
    int running = 0;
    /** @brief An undo or redo ran in the command now running, which is then no step of its own. */
    bool moved = false;
};

/**
 * @brief Keeps one command as an undo step: the snapshot before it and the working files it replaces,
 * from construction to `finish`, which adds the step when the command changed something. Made by the
 * command runner around every command that may change something, once `watchCommandsForUndo` has set it. Out
 * of memory, undo forgets its steps rather than the command failing.
 */
class UndoRecording : public CommandWatch {
  public:
    UndoRecording(App& app, std::string_view command);
    ~UndoRecording() override;
    UndoRecording(const UndoRecording&) = delete;
    UndoRecording& operator=(const UndoRecording&) = delete;

    void finish() override;

  private:
    App& app_;
    std::string command_;
    bool outermost_;
    bool finished_ = false;
    std::shared_ptr<const AppSnapshot> before_;
    std::optional<FileChangeWatch> files_;
};

/** @brief Makes the command runner keep every command as an undo step (the undo room's set-up). */
void watchCommandsForUndo(App& app);

/** @brief What an undo or redo did: the command it took back or brought again, and how many steps are
 * left to undo (or to redo). None when there was nothing to do. */
struct HistoryMove {
    std::string command;
    std::size_t stepsLeft;
};

/**
 * @brief Takes back the last step: the files it replaced get their bytes back (those it created go),
 * then the context is as it was before the command. When a file cannot be put back, FileError and
 * nothing changed.
 */
std::optional<HistoryMove> undoLastStep(App& app);

/** @brief Brings the last step undone again: its files and the context as the command left them. */
std::optional<HistoryMove> redoNextStep(App& app);
