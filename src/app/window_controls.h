#pragma once

#include "platform/controls.h"

// Off by default, so the designed message boxes show: on, the window writes the designed messages into
// the status bar and its message log instead (errors still come as boxes).
inline constexpr ControlDeclaration QuietMessages1{
    "QuietMessages1", ControlKind::MenuItem, "&Quiet messages", true, false, true};
