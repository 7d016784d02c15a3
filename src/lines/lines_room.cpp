/*
 * Assembles the lines room from the six controls it declares, the commands that bind their
 * handlers to the Plot and Spectrum menus and to the plot keys ] and [, and the tick painter. The
 * painter reaches the plot only through the setup callback, which adds it to the App's plot
 * overlays.
 */
#include "lines/lines_room.h"

#include "lines/lines_commands.h"
#include "lines/lines_controls.h"
#include "measure/measure_controls.h"
#include "plot/plot_controls.h"
#include "plot/plot_overlay.h"

namespace {

constexpr ControlDeclaration controls[] = {LineList1,   Redshift1,     RedshiftStep1,
                                           RedshiftUp1, RedshiftDown1, RedshiftFromLine1};

// The arrow steps are written out in full rather than through inMenu because each also carries a
// key, "]" or "[", scoped to the plot by KeyScope::Plot. They still sit in the Plot menu.
constexpr Command commands[] = {
    inMenu(LineList1.name, LineList1Click, Plot1.name, {},
           "Line list: ticks of the common lines at their wavelength times 1 + z (Redshift1)"),
    {RedshiftUp1.name,
     RedshiftUp1Click,
     "]",
     KeyScope::Plot,
     Plot1.name,
     {},
     {},
     "Redshift up (]): z of the line list plus RedshiftStep1"},
    {RedshiftDown1.name,
     RedshiftDown1Click,
     "[",
     KeyScope::Plot,
     Plot1.name,
     {},
     {},
     "Redshift down ([): z of the line list minus RedshiftStep1"},
    inMenu(RedshiftFromLine1.name, RedshiftFromLine1Click, Spectrum1.name, {},
           "z from a line: z of the last measured line once named, into Redshift1 and \"Z for red shift\""),
};

// The ticks are labels the user chose to show: they go into the PNG and SVG exports as well.
constexpr PlotOverlay overlays[] = {{paintLineTicks, true}};

} // namespace

Room linesRoom()
{
    // The overlay is added through the App that the callback receives, since linesRoom itself has
    // no App to add it to.
    return {"lines", controls, {}, commands, [](App& app) { addPlotOverlays(app, overlays); }};
}
