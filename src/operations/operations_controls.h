#pragma once

#include "platform/controls.h"

// The Spectrum menu's operations on the spectrum on display.
inline constexpr ControlDeclaration Smooth1{"Smooth1", ControlKind::MenuItem, "S&mooth..."};
inline constexpr ControlDeclaration Rebin1{"Rebin1", ControlKind::MenuItem, "&Rebin..."};
inline constexpr ControlDeclaration Arithmetic1{"Arithmetic1", ControlKind::MenuItem, "&Arithmetic..."};
