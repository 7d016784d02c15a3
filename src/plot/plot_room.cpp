/*
 * Declares the plot room as static tables: its controls, the Plot menu, the commands behind
 * buttons and keys, one box-dragging zoom tool and one overlay layer. plotRoom hands these tables
 * to the room machinery along with a set-up function. That function registers the tool and the
 * overlay in the App and adds a step that runs when a spectrum arrives. Commands scoped to
 * KeyScope::Plot fire only while the plot has the keyboard.
 */
#include "plot/plot_room.h"

#include "plot/axis_settings.h"
#include "plot/gesture_overlay.h"
#include "plot/plot_commands.h"
#include "plot/plot_controls.h"
#include "plot/plot_navigation.h"
#include "plot/plot_tool.h"
#include "spectrum/spectrum_arrival.h"

namespace {

// The controls this room owns; the commands and the tool below refer to them by their names.
constexpr ControlDeclaration controls[] = {StatusBar1, ZoomBox1,       Plot1,       ZoomReset1, ShowErrors1,
                                           FitToData1, FitNewSpectra1, ClipToAxes1, ShowResult1};

constexpr MenuDeclaration menus[] = {{Plot1.name, "Help1"}};

// The helper-built entries and the brace-initialised ones fill one table; FileSave1Execute is
// bound three times, so the tool button, the menu item and Ctrl+S all save.
constexpr Command commands[] = {
    // The "OK" buttons of the axis boxes, "plot", and saving the picture.
    onClick("Button2", Button2Click, "Take the typed X step"),
    onClick("Button3", Button3Click, "Take the typed X start value"),
    onClick("Button4", Button4Click, "Take the typed number of X steps"),
    onClick("Button6", Button6Click, "Take the typed Y start value"),
    onClick("Button7", Button7Click, "Take the typed number of Y steps"),
    onClick("Button9", Button9Click, "Take the typed Y step"),
    onClick("Button13", Button13Click, "Write the Y title box's text onto the picture"),
    onClick("Button14", Button14Click, "Write the X title box's text onto the picture"),
    onClick("Button11", Button11Click, "Draw the plot"),
    onClick("ToolButton2", FileSave1Execute, "Save the plot picture as a bitmap"),
    onClick("FileSaveItem", FileSave1Execute, "Save the plot picture as a bitmap"),
    onKey("Ctrl+S", FileSave1Execute, "Save the plot picture as a bitmap"),
    // Navigation. The keys act while the plot has the keyboard, so a Z typed into an edit box stays a Z.
    {ZoomBox1.name,
     ZoomBox1Click,
     "Z",
     KeyScope::Plot,
     Plot1.name,
     {},
     {ToolPlace::Bar::StatusBar},
     "Zoom box (Z): drag a rectangle over the plot to zoom"},
    {ZoomReset1.name,
     ZoomReset1Click,
     "Home",
     KeyScope::Plot,
     Plot1.name,
     {},
     {},
     "Back to the axes \"Preplot\" proposes"},
    {FitToData1.name,
     FitToData1Click,
     "A",
     KeyScope::Plot,
     Plot1.name,
     {},
     {},
     "Fit to data (A): both axes ranged to the curves on display, negative values included"},
    {ShowResult1.name,
     ShowResult1Click,
     {},
     KeyScope::Window,
     Plot1.name,
     {},
     {},
     "Show result: the left table's result on its own fitted axes (PLOT THIS DATA, Preplot, Fit to data)"},
    {FitNewSpectra1.name,
     FitNewSpectra1Click,
     {},
     KeyScope::Window,
     Plot1.name,
     {},
     {},
     "Fit new spectra: an imported spectrum opens with its axes fitted to the data"},
    {ClipToAxes1.name,
     ClipToAxes1Click,
     {},
     KeyScope::Window,
     Plot1.name,
     {},
     {},
     "Clip to axes: the curves stop at the axes' box on screen and in every saved picture"},
    {ShowErrors1.name,
     ShowErrors1Click,
     {},
     KeyScope::Window,
     Plot1.name,
     {},
     {},
     "Show errors: a light band of +-1 sigma behind the spectrum, when its table has sigma"},
    onKey(
        "Left", [](App& app) { PlotStepPan(app, -1, 0); }, "Pan left one step", KeyScope::Plot),
    onKey(
        "Right", [](App& app) { PlotStepPan(app, 1, 0); }, "Pan right one step", KeyScope::Plot),
    onKey(
        "Up", [](App& app) { PlotStepPan(app, 0, 1); }, "Pan up one step", KeyScope::Plot),
    onKey(
        "Down", [](App& app) { PlotStepPan(app, 0, -1); }, "Pan down one step", KeyScope::Plot),
};

// The zoom box is the only tool here and has no stop handler; dragsBox is true, so a middle click
// while it is on goes to the default tool (see releaseOnPlot).
constexpr PlotTool tools[] = {
    {ZoomBox1.name,
     [](App& app, const PlotGesture& gesture) {
         // The box runs from the press point to the release point; PlotZoomBox ignores boxes under
         // three pixels, so a plain click with the tool on changes nothing.
         PlotZoomBox(app, gesture.pressX, gesture.pressY, gesture.x, gesture.y);
     },
     nullptr, true},
};

// The status bar is each command's own note (undo's too), never taken back.
constexpr std::string_view leftAloneByUndo[] = {StatusBar1.name};
// inExports keeps its default false, so the dragged box shows only in the window and never in PNG
// or SVG exports.
constexpr PlotOverlay overlays[] = {{drawDraggedBox}};

} // namespace

Room plotRoom()
{
    // The braces follow Room's fields in order: name, controls, menus, commands, set-up, an empty
    // entry, and the names that undo leaves alone.
    return {"plot",
            controls,
            menus,
            commands,
            [](App& app) {
                // The tools and the overlay exist in the App only once this set-up runs; each run
                // appends them again.
                addPlotTools(app, tools);
                addPlotOverlays(app, overlays);
                // An imported spectrum opens fitted to its data while "Fit new spectra" is ticked.
                addArrivalViewStep(app, [](App& arrived) {
                    // The tick is read when each spectrum arrives, not at set-up, so toggling "Fit
                    // new spectra" later takes effect; a spectrum with no points keeps its axes.
                    if (arrived.controls[FitNewSpectra1].checked && arrived.state.PointCount > 0)
                        FitToData1Click(arrived);
                });
            },
            {},
            leftAloneByUndo};
}
