/*
 * Keeps done and undone steps in two deques and drops the oldest done steps when the limits are
 * passed. Memory is counted by block identity, so snapshot parts and file bytes shared between
 * steps count once.
 */
#include "undo/undo_steps.h"

#include <unordered_set>

namespace {

/** The new step's files kept as the step before left them share that step's bytes. */
void shareFilesWithStepBefore(UndoStep& step, const UndoStep& before)
{
    // Matched by native path and by content. Two commands in a row writing lines.csv: the second's
    // before equals the first's after, so both hold one string.
    for (FileChange& change : step.files)
        for (const FileChange& earlier : before.files)
            if (change.file.native == earlier.file.native && change.before && earlier.after &&
                *change.before == *earlier.after)
                change.before = earlier.after;
}

void countStep(const UndoStep& step, std::unordered_set<const void*>& seen, std::size_t& bytes)
{
    std::vector<HeldBlock> blocks;
    for (const auto* snapshot : {step.before.get(), step.after.get()})
        if (snapshot != nullptr)
            blocks.insert(blocks.end(), snapshot->blocks.begin(), snapshot->blocks.end());
    addHeldBlocks(step.files, blocks);
    for (const HeldBlock& block : blocks)
        if (block.identity != nullptr && seen.insert(block.identity).second)
            bytes += block.bytes;
}

} // namespace

void UndoSteps::add(UndoStep step)
{
    // Any new step ends redo.
    undone_.clear();
    if (!done_.empty())
        shareFilesWithStepBefore(step, done_.back());
    done_.push_back(std::move(step));
    // heldBytes is counted again on each pass, because dropping one step frees only blocks no
    // other step holds. The loop can empty done_, dropping even the new step.
    while (!done_.empty() && (done_.size() > limits_.steps || heldBytes() > limits_.bytes))
        done_.pop_front();
}

void UndoSteps::markUndone()
{
    // The caller must have checked toUndo first, since done_ must not be empty.
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
}

void UndoSteps::markRedone()
{
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
}

void UndoSteps::clear()
{
    done_.clear();
    undone_.clear();
}

std::size_t UndoSteps::heldBytes() const
{
    std::unordered_set<const void*> seen;
    std::size_t bytes = 0;
    for (const auto* steps : {&done_, &undone_})
        for (const UndoStep& step : *steps)
            countStep(step, seen, bytes);
    return bytes;
}
