/*
 * Bundles the three Spectrum-menu operations into the "operations" room: their control
 * declarations, and commands that bind each item's name to its click handler under the measure
 * room's Spectrum menu.
 */
#include "operations/operations_room.h"

#include "measure/measure_controls.h"
#include "operations/operations_commands.h"
#include "operations/operations_controls.h"

namespace {

constexpr ControlDeclaration controls[] = {Smooth1, Rebin1, Arithmetic1};

// The Spectrum menu is the line measurements' (measure room); the window joins every room's items into it.
constexpr std::string_view SpectrumMenu = Spectrum1.name;

// Each entry is keyed by the name of a control in `controls`, pairing that menu item with its
// handler, and ends with the item's description text.
constexpr Command commands[] = {
    {Smooth1.name,
     Smooth1Click,
     {},
     KeyScope::Window,
     SpectrumMenu,
     {},
     {},
     "Smooth the spectrum: boxcar, Gaussian or median, with its sigma"},
    {Rebin1.name,
     Rebin1Click,
     {},
     KeyScope::Window,
     SpectrumMenu,
     {},
     {},
     "Rebin the spectrum onto a linear, log or the stored spectrum's grid, conserving flux"},
    {Arithmetic1.name,
     Arithmetic1Click,
     {},
     KeyScope::Window,
     SpectrumMenu,
     {},
     {},
     "Add, subtract, multiply or divide the spectrum by a constant or the stored spectrum"},
};

} // namespace

Room operationsRoom()
{
    return {"operations", controls, {}, commands, {}};
}
