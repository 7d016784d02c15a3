/*
 * The undo room: its two menu items, their commands placed in Edit1 before CutItem with Ctrl+Z and
 * Ctrl+Shift+Z, and watchCommandsForUndo as the room's set-up.
 */
#include "undo/undo_room.h"

#include "undo/undo_commands.h"
#include "undo/undo_controls.h"
#include "undo/undo_history.h"

namespace {

constexpr ControlDeclaration controls[] = {EditUndo1, EditRedo1};

// Above the design's Cut, Copy and Paste, as Edit menus have them.
constexpr Command commands[] = {
    inMenu(EditUndo1.name, EditUndo1Click, "Edit1", "CutItem",
           "Undo the last command: the tables, the plot, the panels and the working files as they were "
           "before it",
           "Ctrl+Z"),
    inMenu(EditRedo1.name, EditRedo1Click, "Edit1", "CutItem", "Redo the last command undone",
           "Ctrl+Shift+Z"),
};

} // namespace

Room undoRoom()
{
    return {"undo", controls, {}, commands, watchCommandsForUndo};
}
