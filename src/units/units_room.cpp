/*
 * Registers the units room: the Units panel's boxes, the three Plot-menu conversions, an arrival
 * step that passes each new spectrum to unitsOnArrival, and one undoable part, the UnitsSession,
 * so undo restores the shown frame together with the table.
 */
#include "units/units_room.h"

#include "core/undo_parts.h"
#include "plot/plot_controls.h"
#include "spectrum/spectrum_arrival.h"
#include "units/units_commands.h"
#include "units/units_controls.h"
#include "units/units_session.h"

namespace {

constexpr ControlDeclaration controls[] = {XUnit1,      FluxUnit1,    VelocityConvention1, RestWavelength1,
                                           ApplyUnits1, AirToVacuum1, VacuumToAir1};

constexpr Command commands[] = {
    inMenu(ApplyUnits1.name, ApplyUnits1Click, Plot1.name, {},
           "Show the spectrum with X in XUnit1 (a velocity about RestWavelength1) and Y in FluxUnit1"),
    inMenu(AirToVacuum1.name, AirToVacuum1Click, Plot1.name, {},
           "Show the wavelengths in vacuum (IAU standard, Morton 2000)"),
    inMenu(VacuumToAir1.name, VacuumToAir1Click, Plot1.name, {},
           "Show the wavelengths in air (IAU standard, Morton 2000)"),
};

// The byte count given to undoablePart comes only from the native spectrum's three arrays; a
// session before any import counts zero, and the frame and text fields are not counted.
std::size_t unitsSessionBytes(const UnitsSession& session)
{
    if (!session.native)
        return 0;
    const NativeSpectrum& native = *session.native;
    return vectorBytes(native.x) + vectorBytes(native.y) + vectorBytes(native.sigma);
}

// A conversion changes the unit the table shows as well as the table: undo takes both back.
constexpr UndoablePart undoParts[] = {undoablePart<UnitsSession, unitsSessionBytes>()};

} // namespace

Room unitsRoom()
{
    return {"units",  controls, {}, commands, [](App& app) { addArrivalViewStep(app, unitsOnArrival); },
            undoParts};
}
