/*
 * Declares the window room: its one control, the Quiet messages menu item, and the commands bound
 * to clicks, keys and the menu for opening, new, exit, clipboard, help and About. ShownFile is
 * registered as its undoable part. windowRoom bundles these tables with a setup step that names
 * the loaded file whenever a spectrum arrives.
 */
#include "app/window_room.h"

#include "app/help.h"
#include "app/spectrum_arrival.h"
#include "app/startup.h"
#include "app/window_controls.h"
#include "spectrum/spectrum_arrival.h"

namespace {

// Furnishing a context from this room adds the Quiet messages item to its controls.
constexpr ControlDeclaration controls[] = {QuietMessages1};

void QuietMessages1Click(App& app)
{
    // The click only flips the check in place. Whatever reads QuietMessages1 decides where
    // messages go.
    Control& quiet = app.controls[QuietMessages1];
    quiet.checked = !quiet.checked;
}

// Shared hint strings give the tool button and menu item for one action the same text. The Ctrl+O
// key carries its own shorter hint.
constexpr std::string_view OpenHint = "Open a table into the right table box (keeps a copy as F0.txt)";
constexpr std::string_view CutHint = "Cut the selected text";
constexpr std::string_view CopyHint = "Copy the selected text";
constexpr std::string_view PasteHint = "Paste into the text being edited";

// FileNew1 is reached only by its shortcut; FileSaveAs1 by nothing. Cut, Copy and Paste act on the
// focused text control of the window.
constexpr Command commands[] = {
    onClick("ToolButton1", FileOpen1Execute, OpenHint),
    onClick("FileOpenItem", FileOpen1Execute, OpenHint),
    onKey("Ctrl+O", FileOpen1Execute, "Open a table into the right table box"),
    onKey("Ctrl+N", FileNew1Execute, "New: empty the right table and the extremes shown"),
    onClick("FileExitItem", FileExit1Execute, "Close the program"),
    onClick("ToolButton4", nullptr, CutHint),
    onClick("ToolButton5", nullptr, CopyHint),
    onClick("ToolButton6", nullptr, PasteHint),
    onClick("CutItem", nullptr, CutHint),
    onClick("CopyItem", nullptr, CopyHint),
    onClick("PasteItem", nullptr, PasteHint),
    onKey("Ctrl+X", nullptr, CutHint),
    onKey("Ctrl+C", nullptr, CopyHint),
    onKey("Ctrl+V", nullptr, PasteHint),
    onClick("HelpAboutItem", HelpAbout1Execute, "Show the program's version and maker"),
    onClick("Help2", Help2Click, "Show this manual"),
    onClick("Button25", Button25Click, "Open the online help page in the web browser"),
    inMenu(QuietMessages1.name, QuietMessages1Click, "Edit1", {},
           "Quiet messages: the program's messages go to the status bar and the message log, not to boxes"),
};

// Listing ShownFile here puts the file the title names under undo along with the other rooms'
// undoable parts.
constexpr UndoablePart undoParts[] = {undoablePart<ShownFile>()};

} // namespace

Room windowRoom()
{
    // The setup lambda registers nameArrivedFile as an arrival view step, so each arriving
    // spectrum sets the shown file to the spectrum model's file.
    return {"window", controls, {}, commands, [](App& app) { addArrivalViewStep(app, nameArrivedFile); },
            undoParts};
}
