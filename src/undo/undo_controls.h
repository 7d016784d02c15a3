/*
 * The Undo and Redo menu items, each with its access key.
 */
#pragma once

#include "platform/controls.h"

inline constexpr ControlDeclaration EditUndo1{"EditUndo1", ControlKind::MenuItem, "&Undo"};
inline constexpr ControlDeclaration EditRedo1{"EditRedo1", ControlKind::MenuItem, "&Redo"};
