/*
 * Registers the export room: two Plot menu items and their commands.
 */
#include "export/export_room.h"

#include "export/export_commands.h"
#include "export/export_controls.h"
#include "plot/plot_controls.h"

namespace {

constexpr ControlDeclaration controls[] = {PlotExportPng1, PlotExportSvg1};

// Both commands use the window key scope under Plot1. The last field is the description a listing
// of commands shows.
constexpr Command commands[] = {
    {PlotExportPng1.name,
     PlotExportPng1Click,
     {},
     KeyScope::Window,
     Plot1.name,
     {},
     {},
     "Save the plot as a PNG picture (a name ending in @2x.png or @3x.png: at that scale)"},
    {PlotExportSvg1.name,
     PlotExportSvg1Click,
     {},
     KeyScope::Window,
     Plot1.name,
     {},
     {},
     "Save the plot as an SVG drawing"},
};

} // namespace

Room exportRoom()
{
    return {"export", controls, {}, commands};
}
