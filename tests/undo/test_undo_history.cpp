// Undo through the command runner on a bare context: what a step takes back (the state record, the
// controls, the tables, the picture, registered parts, working files), what makes no step, and what undo
// leaves alone.
#include "core/command_runner.h"
#include "core/room.h"
#include "core/working_files.h"
#include "platform/app_error.h"
#include "platform/atomic_file.h"
#include "support/test_app.h"
#include "undo/undo_history.h"
#include "undo/undo_room.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

// The runner keeps steps once the undo room is set up.
using UndoTestApp = FurnishedTestApp<RecordingUi, undoRoom>;

namespace fs = std::filesystem;

std::size_t undoCount(const UndoTestApp& t)
{
    return t.app->part<UndoHistory>().steps.undoCount();
}

// Undo is run through the runner under its own command name, as a menu command would be; the
// assertion fails the test if there was no step to undo.
void undo(UndoTestApp& t)
{
    runCommand(
        *t.app, [](App& app) { ASSERT_TRUE(undoLastStep(app)); }, "undo");
}

void redo(UndoTestApp& t)
{
    runCommand(
        *t.app, [](App& app) { ASSERT_TRUE(redoNextStep(app)); }, "redo");
}

TEST(UndoHistory, AStepTakesBackTheStateTheControlsTheTablesAndThePicture)
{
    UndoTestApp t;
    // These values are set before the command runs, so they are what the step records as the state
    // to return to.
    t.state.SpectrumY[7] = 1.5L;
    t.controls.Edit2.text = "4000";
    runCommand(
        *t.app,
        [](App& app) {
            app.state.SpectrumY[7] = 2.5L;
            app.state.ResultX[29999] = -1;
            app.state.PointCount = 8;
            app.state.CommandLinePath = "table.txt";
            app.controls.Edit2.text = "5000";
            app.controls.Button10.visible = true;
            app.controls.CheckBox3.checked = true;
            app.controls.Memo1.lines.setText("1 2\r\n3 4\r\n");
            app.controls.Image1.picture.setPixel(3, 4, colours::Red);
        },
        "Button1");
    // The nine changes in that one command make a single step.
    ASSERT_EQ(undoCount(t), 1u);
    // The drawn raster is kept so redo can be checked to restore the exact pixels, not just a
    // non-blank picture.
    const Raster drawn = t.controls.Image1.picture.raster();

    undo(t);
    EXPECT_EQ(t.state.SpectrumY[7], 1.5L);
    EXPECT_EQ(t.state.ResultX[29999], 0);
    EXPECT_EQ(t.state.PointCount, 0);
    EXPECT_EQ(t.state.CommandLinePath, "");
    EXPECT_EQ(t.controls.Edit2.text, "4000");
    EXPECT_FALSE(t.controls.Button10.visible);
    EXPECT_FALSE(t.controls.CheckBox3.checked);
    // The memo goes back to the text the bare test context starts with, and the picture goes back
    // to a blank 16-colour raster.
    EXPECT_EQ(t.controls.Memo1.lines.text(), "Memo1");
    EXPECT_EQ(t.controls.Image1.picture.raster(), Raster::blank16Colour());
    EXPECT_EQ(undoCount(t), 0u) << "undo itself is no step";

    redo(t);
    EXPECT_EQ(t.state.SpectrumY[7], 2.5L);
    EXPECT_EQ(t.state.ResultX[29999], -1);
    EXPECT_EQ(t.controls.Edit2.text, "5000");
    EXPECT_EQ(t.controls.Memo1.lines.text(), "1 2\r\n3 4\r\n");
    EXPECT_EQ(t.controls.Image1.picture.raster(), drawn);
    EXPECT_EQ(undoCount(t), 1u);
    // Redoing the step uses it up, leaving nothing to redo.
    EXPECT_EQ(t.app->part<UndoHistory>().steps.redoCount(), 0u);
}

TEST(UndoHistory, CommandsThatChangeNothingOrOnlyLookMakeNoStep)
{
    UndoTestApp t;
    runCommand(*t.app, [](App& app) { app.state.PickCount = 1; });
    // Changing PickCount from 0 to 1 makes the one step; the three runs that follow must add none.
    ASSERT_EQ(undoCount(t), 1u);
    // Setting the value the state already holds finds nothing changed, a ConversionError leaves no
    // step, and runWithoutUndo changes the value to 2 without recording anything.
    runCommand(*t.app, [](App& app) { app.state.PickCount = 1; });
    runCommand(*t.app, [](App&) { throw ConversionError("'x' is not a valid floating point value"); });
    runWithoutUndo(*t.app, [](App& app) { app.state.PickCount = 2; });
    EXPECT_EQ(undoCount(t), 1u);
    // A step keeps what the command found, whoever changed it before.
    undo(t);
    // Undo brings back 0, the value from before the first command, even though the value had since
    // become 2 outside any step.
    EXPECT_EQ(t.state.PickCount, 0);
}

TEST(UndoHistory, ACommandRunFromInsideAnotherIsPartOfItsStep)
{
    UndoTestApp t;
    runCommand(*t.app, [](App& app) {
        app.state.PickCount = 1;
        // The inner runCommand runs while the outer one is still running, so its change joins the
        // outer step.
        runCommand(app, [](App& inner) { inner.state.PickCount = 2; });
    });
    EXPECT_EQ(undoCount(t), 1u);
    undo(t);
    EXPECT_EQ(t.state.PickCount, 0);
}

TEST(UndoHistory, WhatACommandDidBeforeAFaultOfTheProgramIsStillAStep)
{
    UndoTestApp t;
    EXPECT_THROW(runCommand(*t.app,
                            [](App& app) {
                                app.state.PickCount = 3;
                                throw std::logic_error("fault");
                            }),
                 std::logic_error);
    // Although the exception leaves runCommand, the change made before it is kept as a step.
    EXPECT_EQ(undoCount(t), 1u);
    // The running count drops back to zero after the exception, so later commands are recorded as
    // their own steps again.
    EXPECT_EQ(t.app->part<UndoHistory>().running, 0);
}

TEST(UndoHistory, UnchangedSpectrumArraysAreSharedNotCopied)
{
    UndoTestApp t;
    // The first step holds a changed SpectrumX and so carries that array's bytes; its size is the
    // baseline.
    runCommand(*t.app, [](App& app) { app.state.SpectrumX[0] = 1; });
    const std::size_t first = t.app->part<UndoHistory>().steps.heldBytes();
    for (int i = 1; i <= 10; ++i)
        runCommand(*t.app, [i](App& app) { app.state.PickCount = i; });
    const std::size_t perStep = (t.app->part<UndoHistory>().steps.heldBytes() - first) / 10;
    // The average growth over ten PickCount steps must stay under a quarter of one spectrum
    // array's bytes, which is only possible if the unchanged arrays are shared between steps.
    EXPECT_LT(perStep, sizeof(Extended) * MaxPoints / 4) << "a step that changes a number copies no array";
}

// Equality is what undo uses to tell whether this part changed during a command.
struct PartOfARoom {
    std::vector<int> values;
    bool operator==(const PartOfARoom&) const = default;
};

// Reports the bytes a copy of the part holds, so the step store can count it against its byte
// limit.
std::size_t partBytes(const PartOfARoom& part)
{
    return vectorBytes(part.values);
}

constexpr UndoablePart roomParts[] = {undoablePart<PartOfARoom, partBytes>()};
constexpr ControlDeclaration roomControls[] = {{"Recording1", ControlKind::MenuItem, "Record"}};
constexpr std::string_view roomLeavesAlone[] = {"Recording1"};

Room roomWithAPart()
{
    return {"test", roomControls, {}, {}, {}, roomParts, roomLeavesAlone};
}

TEST(UndoHistory, TheRoomsDeclareThePartsUndoTakesBackAndTheControlsItLeavesAlone)
{
    UndoTestApp t;
    furnish(*t.app, roomWithAPart());
    // Registering the same tables again after furnishing still leaves one part and one control in
    // the registry.
    registerForUndo(*t.app, roomParts, roomLeavesAlone);
    EXPECT_EQ(t.app->part<UndoRegistry>().parts.size(), 1u) << "a part is registered once";
    EXPECT_EQ(t.app->part<UndoRegistry>().controlsLeftAlone.size(), 1u);

    runCommand(*t.app, [](App& app) { app.part<PartOfARoom>().values = {1, 2, 3}; });
    // Recording1 is listed as left alone, so hiding it makes no step and undo does not show it
    // again.
    runCommand(*t.app, [](App& app) { app.controls[roomControls[0]].visible = false; });
    EXPECT_EQ(undoCount(t), 1u) << "a control undo leaves alone makes no step";
    undo(t);
    EXPECT_TRUE(t.app->part<PartOfARoom>().values.empty());
    EXPECT_FALSE(t.controls[roomControls[0]].visible) << "left as it is";
    redo(t);
    EXPECT_EQ(t.app->part<PartOfARoom>().values, (std::vector<int>{1, 2, 3}));
}

TEST(UndoHistory, WorkingFilesGetTheirBytesBackAndFilesACommandCreatedGo)
{
    UndoTestApp t;
    // The normalised file exists before the command; the shifted file is only created by it.
    const fs::path replaced = t.drive.native(NormalisedFile);
    const fs::path created = t.drive.native(ShiftedFile);
    const fs::path userFile = t.drive.root() / "mine.txt";
    writeFileBytes(replaced, "old\r\n");
    runCommand(*t.app, [](App& app) {
        // The file is replaced twice in one command, so the step keeps the bytes from before the
        // first write and after the last.
        replaceFileWhole(app.path(NormalisedFile), "new\r\n");
        replaceFileWhole(app.path(NormalisedFile), "newer\r\n");
        replaceFileWhole(app.path(ShiftedFile), "shifted\r\n");
        // A save the user asked for is not taken back.
        replaceFileWhole(app.path("C://mine.txt"), "saved\r\n", SaveKind::User);
    });
    ASSERT_EQ(undoCount(t), 1u) << "files alone make a step";

    undo(t);
    EXPECT_EQ(readFileBytes(replaced), "old\r\n");
    EXPECT_FALSE(fs::exists(created));
    EXPECT_EQ(readFileBytes(userFile), "saved\r\n") << "a file the user named is the user's";

    redo(t);
    EXPECT_EQ(readFileBytes(replaced), "newer\r\n");
    EXPECT_EQ(readFileBytes(created), "shifted\r\n");
}

TEST(UndoHistory, AFileThatCannotBePutBackLeavesEverythingAsItWas)
{
    UndoTestApp t;
    const fs::path replaced = t.drive.native(NormalisedFile);
    const fs::path created = t.drive.native(ShiftedFile);
    writeFileBytes(replaced, "old\r\n");
    runCommand(*t.app, [](App& app) {
        app.state.PickCount = 4;
        replaceFileWhole(app.path(NormalisedFile), "new\r\n");
        replaceFileWhole(app.path(ShiftedFile), "shifted\r\n");
    });
    // Something else took the created file's place: it cannot be removed.
    fs::remove(created);
    // A directory with contents now stands where the created file was, so undo cannot remove it
    // and has to fail.
    fs::create_directories(created / "inside");

    runCommand(
        *t.app, [](App& app) { undoLastStep(app); }, "undo");
    EXPECT_EQ(t.takeSeen().size(), 1u) << "the error is reported";
    // The failed undo is rolled back whole: the state keeps 4 and the replaced file, already put
    // back to "old", gets "new" again.
    EXPECT_EQ(t.state.PickCount, 4);
    EXPECT_EQ(readFileBytes(replaced), "new\r\n") << "the file put back first is returned";
    EXPECT_EQ(undoCount(t), 1u) << "the step can still be undone";
}

TEST(UndoHistory, NothingToUndoOrRedoChangesNothing)
{
    UndoTestApp t;
    // Calling undo or redo inside a command with no steps returns false, and the command itself
    // changes nothing, so no step appears.
    runCommand(*t.app, [](App& app) {
        EXPECT_FALSE(undoLastStep(app));
        EXPECT_FALSE(redoNextStep(app));
    });
    EXPECT_EQ(undoCount(t), 0u);
}

} // namespace
