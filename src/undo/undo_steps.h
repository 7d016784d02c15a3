#pragma once

#include "undo/app_snapshot.h"
#include "undo/file_changes.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

/** @brief One command as undo keeps it: its name, the context before and after it, the files it replaced. */
struct UndoStep {
    /** @brief What the user did: the control clicked, the key pressed, the mouse action. */
    std::string command;
    std::shared_ptr<const AppSnapshot> before;
    std::shared_ptr<const AppSnapshot> after;
    std::vector<FileChange> files;
};

/** @brief How much undo keeps: at most this many steps and this many bytes, whichever comes first. */
struct UndoLimits {
    std::size_t steps = 50;
    std::size_t bytes = std::size_t{200} << 20;
};

/**
 * @brief The steps that can be undone, newest last, and those undone that can be redone. A new step
 * clears the steps to redo; the oldest steps go when the limits are passed (a step that alone passes
 * the bytes goes too). Memory shared between steps counts once.
 */
class UndoSteps {
  public:
    explicit UndoSteps(UndoLimits limits = {}) : limits_(limits) {}

    void add(UndoStep step);
    /** @brief The step an undo takes back, or nullptr. */
    const UndoStep* toUndo() const { return done_.empty() ? nullptr : &done_.back(); }
    /** @brief The step a redo brings again, or nullptr. */
    const UndoStep* toRedo() const { return undone_.empty() ? nullptr : &undone_.back(); }
    /** @brief The step `toUndo` named has been taken back: it becomes the next to redo. */
    void markUndone();
    /** @brief The step `toRedo` named has been brought again: it becomes the next to undo. */
    void markRedone();
    void clear();

    std::size_t undoCount() const { return done_.size(); }
    std::size_t redoCount() const { return undone_.size(); }
    /** @brief The bytes every kept step holds, shared memory once. */
    std::size_t heldBytes() const;

  private:
    UndoLimits limits_;
    std::deque<UndoStep> done_;
    std::deque<UndoStep> undone_;
};
