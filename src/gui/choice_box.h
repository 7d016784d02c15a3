#pragma once

#include "platform/controls.h"

class QComboBox;

// A plain drop-down list bound to an edit-box control: the model keeps a text (scripts type it), the
// list shows the entry of that name in any case.

/** @brief Model to list: the entry named by the control's text, whatever its case; a text naming no
 * entry shows as the list's placeholder, with no entry chosen. */
void showChoice(QComboBox& list, const Control& control);

/** @brief List to model: the chosen entry's name, unless the text already names it in another case. */
void takeChoice(const QComboBox& list, Control& control);
