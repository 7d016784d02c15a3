// The store of undo steps: the order steps are undone and redone, the redo steps a new command clears,
// and the limits on steps and bytes, with memory shared between steps counted once.
#include "undo/undo_steps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

/** A step whose only weight is a file of `bytes` bytes before and after it. */
UndoStep fileStep(const std::string& name, std::size_t bytes)
{
    const FilePath file{name, name};
    return {name,
            nullptr,
            nullptr,
            {{file, std::make_shared<const std::string>(bytes, 'b'),
              std::make_shared<const std::string>(bytes, 'a')}}};
}

std::vector<std::string> undoOrder(UndoSteps steps)
{
    std::vector<std::string> names;
    while (const UndoStep* step = steps.toUndo()) {
        names.push_back(step->command);
        steps.markUndone();
    }
    return names;
}

TEST(UndoSteps, UndoGoesNewestFirstAndRedoBringsBackInTurn)
{
    UndoSteps steps;
    EXPECT_EQ(steps.toUndo(), nullptr);
    EXPECT_EQ(steps.toRedo(), nullptr);
    for (const char* name : {"a", "b", "c"})
        steps.add(fileStep(name, 10));
    EXPECT_EQ(undoOrder(steps), (std::vector<std::string>{"c", "b", "a"}));

    steps.markUndone();
    steps.markUndone();
    EXPECT_EQ(steps.undoCount(), 1u);
    EXPECT_EQ(steps.redoCount(), 2u);
    ASSERT_NE(steps.toRedo(), nullptr);
    EXPECT_EQ(steps.toRedo()->command, "b") << "the step undone last is redone first";
    steps.markRedone();
    EXPECT_EQ(steps.toUndo()->command, "b");
    EXPECT_EQ(steps.toRedo()->command, "c");
}

TEST(UndoSteps, ANewStepClearsTheStepsToRedo)
{
    UndoSteps steps;
    steps.add(fileStep("a", 10));
    steps.add(fileStep("b", 10));
    steps.markUndone();
    ASSERT_EQ(steps.redoCount(), 1u);
    steps.add(fileStep("c", 10));
    EXPECT_EQ(steps.toRedo(), nullptr);
    EXPECT_EQ(undoOrder(steps), (std::vector<std::string>{"c", "a"}));
}

TEST(UndoSteps, TheOldestStepsGoWhenEitherLimitIsPassed)
{
    struct Case {
        const char* what;
        UndoLimits limits;
        std::size_t bytesEach;
        std::vector<std::string> kept; // newest first
    };
    const std::vector<Case> cases{
        {"the number of steps", {3, 1 << 20}, 100, {"f", "e", "d"}},
        {"the bytes: two steps of 2 x 300 fit in 1300", {50, 1300}, 300, {"f", "e"}},
        {"a step alone over the bytes is not kept either", {50, 500}, 300, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UndoSteps steps(c.limits);
        for (const char* name : {"a", "b", "c", "d", "e", "f"})
            steps.add(fileStep(name, c.bytesEach));
        EXPECT_EQ(undoOrder(steps), c.kept);
        EXPECT_LE(steps.heldBytes(), c.limits.bytes);
    }
}

TEST(UndoSteps, BytesTwoStepsShareCountOnce)
{
    UndoSteps steps;
    steps.add(fileStep("log", 1000));
    ASSERT_EQ(steps.heldBytes(), 2000u);
    // The next command finds the file as the step before left it: those bytes are kept once.
    UndoStep next = fileStep("log", 1000);
    next.files[0].before = std::make_shared<const std::string>(1000, 'a');
    next.files[0].after = std::make_shared<const std::string>(1000, 'c');
    steps.add(std::move(next));
    EXPECT_EQ(steps.heldBytes(), 3000u);
    const KeptBytes shared = steps.toUndo()->files[0].before;
    steps.markUndone();
    EXPECT_EQ(steps.toUndo()->files[0].after, shared);
    EXPECT_EQ(steps.heldBytes(), 3000u) << "undone steps still count";
}

} // namespace
