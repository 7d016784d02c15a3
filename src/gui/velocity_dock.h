#pragma once

#include "gui/dock_binding.h"

class QDockWidget;

/**
 * @brief The "Velocity" dock: the cross-correlation's settings `XcorrMaxVelocity`, `TemplateVelocity`,
 * `XcorrApodize`, `XcorrSample` and `XcorrWeighted`, each a view of its control (the commands are items of
 * the Spectrum menu).
 */
QDockWidget* makeVelocityDock(QWidget* window, const DockBinding& binding);
