#pragma once

#include "platform/controls.h"

class QDockWidget;
class QMainWindow;

/** @brief Where a panel's toggle goes in the Spectrum menu. */
enum class PanelToggle { Appended, AfterSeparator };

/**
 * @brief Makes a dock a panel bound to its control: docked at the bottom (or the right), hidden at first,
 * toggled from the Spectrum menu. The user showing or closing it, from the menu or with its title bar's
 * close button, sets the control's `visible`; `showAsModel` shows the model again after a command.
 */
void bindPanelDock(QMainWindow& window, QDockWidget* dock, Control& control,
                   PanelToggle toggle = PanelToggle::Appended);

/** @brief Model to widget: shows or hides the dock as its control says. */
void showAsModel(QDockWidget* dock, const Control& control);
