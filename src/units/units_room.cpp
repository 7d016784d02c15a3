#include "units/units_room.h"

#include "plot/plot_controls.h"
#include "spectrum/spectrum_arrival.h"
#include "units/units_commands.h"
#include "units/units_controls.h"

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

} // namespace

Room unitsRoom()
{
    return {"units", controls, {}, commands, [](App& app) { addArrivalViewStep(app, unitsOnArrival); }};
}
