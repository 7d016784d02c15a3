#pragma once

#include "platform/controls.h"

// Line measurement's controls: the Spectrum menu, its two commands (also tool-bar buttons), the region
// statistics and the Measurements panel, shown once something has been measured.
inline constexpr ControlDeclaration Spectrum1{"Spectrum1", ControlKind::MenuItem, "&Spectrum"};
inline constexpr ControlDeclaration MeasureLine1{
    "MeasureLine1", ControlKind::MenuItem, "&Measure line", true, false, true};
inline constexpr ControlDeclaration FitGaussian1{"FitGaussian1", ControlKind::MenuItem, "Fit &Gaussian"};
inline constexpr ControlDeclaration Statistics1{
    "Statistics1", ControlKind::MenuItem, "S&tatistics", true, false, true};
inline constexpr ControlDeclaration Measurements1{"Measurements1", ControlKind::Panel, "Measurements", false};
