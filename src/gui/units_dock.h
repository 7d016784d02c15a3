#pragma once

#include "gui/dock_binding.h"

class QDockWidget;

/**
 * @brief The "Units" dock: the boxes `XUnit1`, `FluxUnit1`, `VelocityConvention1` and `RestWavelength1`
 * (Enter in the unit box shows the spectrum in it), buttons for "Show in units" and the air/vacuum
 * conversions, and the line list's `Redshift1` with its arrow steps and `RedshiftStep1`, "Line list" and
 * "z from a line". Every box is a view of its control, every button a click of its command.
 */
QDockWidget* makeUnitsDock(QWidget* window, const DockBinding& binding);
