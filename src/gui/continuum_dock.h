#pragma once

#include "gui/dock_binding.h"

class QDockWidget;

/**
 * @brief The "Continuum" dock: the curve fit's settings (`ContFunction` as an editable list of the four
 * functions, `ContOrder`, `ContLowReject`, `ContHighReject`, `ContIterations`, `ContGrow`,
 * `ContAverage`), the `ContUsePicks` box and the "Fit continuum" button, each a view of its control.
 */
QDockWidget* makeContinuumDock(QWidget* window, const DockBinding& binding);
