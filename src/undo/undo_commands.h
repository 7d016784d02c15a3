#pragma once

#include "core/app_context.h"

/**
 * @brief "Undo": takes back the last command that changed something (the state record, the controls,
 * both tables, the picture, the panels and the working files it replaced); the status bar says which, and
 * scripts read "undo: command=NAME steps=LEFT". With nothing to undo, a note and nothing changed
 * ("undo: command=none steps=0").
 */
void EditUndo1Click(App& app);

/** @brief "Redo": brings the last command undone again as it left things, without running it again;
 * "redo: command=NAME steps=LEFT". */
void EditRedo1Click(App& app);
