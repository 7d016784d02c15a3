#include "app/window_room.h"

#include "app/help.h"
#include "app/spectrum_arrival.h"
#include "app/startup.h"
#include "app/window_controls.h"
#include "spectrum/spectrum_arrival.h"

namespace {

constexpr ControlDeclaration controls[] = {QuietMessages1};

void QuietMessages1Click(App& app)
{
    Control& quiet = app.controls[QuietMessages1];
    quiet.checked = !quiet.checked;
}

// FileNew1 is reached only by its shortcut; FileSaveAs1 by nothing. Cut, Copy and Paste act on the
// focused text control of the window.
constexpr Command commands[] = {
    onClick("ToolButton1", FileOpen1Execute,
            "Open a table into the right table box (keeps a copy as F0.txt)"),
    onClick("FileOpenItem", FileOpen1Execute,
            "Open a table into the right table box (keeps a copy as F0.txt)"),
    onKey("Ctrl+O", FileOpen1Execute, "Open a table into the right table box"),
    onKey("Ctrl+N", FileNew1Execute, "New: empty the right table and the extremes shown"),
    onClick("FileExitItem", FileExit1Execute, "Close the program"),
    onClick("ToolButton4", nullptr, "Cut the selected text"),
    onClick("ToolButton5", nullptr, "Copy the selected text"),
    onClick("ToolButton6", nullptr, "Paste into the text being edited"),
    onClick("CutItem", nullptr, "Cut the selected text"),
    onClick("CopyItem", nullptr, "Copy the selected text"),
    onClick("PasteItem", nullptr, "Paste into the text being edited"),
    onKey("Ctrl+X", nullptr, "Cut the selected text"),
    onKey("Ctrl+C", nullptr, "Copy the selected text"),
    onKey("Ctrl+V", nullptr, "Paste into the text being edited"),
    onClick("HelpAboutItem", HelpAbout1Execute, "Show the program's version and maker"),
    onClick("Help2", Help2Click, "Show this manual"),
    onClick("Button25", Button25Click, "Open the online help page in the web browser"),
    {QuietMessages1.name,
     QuietMessages1Click,
     {},
     KeyScope::Window,
     "Edit1",
     {},
     {},
     "Quiet messages: the program's messages go to the status bar and the message log, not to boxes"},
};

} // namespace

Room windowRoom()
{
    return {"window", controls, {}, commands, [](App& app) { addArrivalViewStep(app, nameArrivedFile); }};
}
