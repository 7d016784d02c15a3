#pragma once

#include "core/app_context.h"

/**
 * @brief "Show in units": the spectrum of the last import shown with X in `XUnit1` (empty: the file's
 * unit; a velocity about `RestWavelength1` with `VelocityConvention1`) and Y in `FluxUnit1` (empty: the
 * file's), in the medium the table shows. The table is written again from the file's own values, as the
 * import writes it, read, plotted, and the line "units: ..." reported. A unit that is not known, a rest
 * wavelength not above zero, a velocity beyond c, or a spectrum whose unit is unknown: a message, nothing
 * changed.
 */
void ApplyUnits1Click(App& app);

/** @brief "Air to vacuum": the wavelengths shown in vacuum (a spectrum whose medium is unknown is taken
 * to be in air); one already in vacuum, or an axis without wavelengths, is refused with a message. */
void AirToVacuum1Click(App& app);

/** @brief "Vacuum to air": the reverse (unknown medium taken to be vacuum). */
void VacuumToAir1Click(App& app);

/** @brief The arrival step: keeps the new spectrum as the source of conversions, and shows it in the
 * units of the panel when a box is set. */
void unitsOnArrival(App& app);
