#pragma once

#include "platform/controls.h"

// The "Continuum" panel: curve fits with rejection, in the terms of the reference tools.
inline constexpr ControlDeclaration ContFunction{"ContFunction", ControlKind::Edit, "spline3"};
inline constexpr ControlDeclaration ContOrder{"ContOrder", ControlKind::Edit, "1"};
inline constexpr ControlDeclaration ContLowReject{"ContLowReject", ControlKind::Edit, "2"};
inline constexpr ControlDeclaration ContHighReject{"ContHighReject", ControlKind::Edit, "0"};
inline constexpr ControlDeclaration ContIterations{"ContIterations", ControlKind::Edit, "10"};
inline constexpr ControlDeclaration ContGrow{"ContGrow", ControlKind::Edit, "1"};
inline constexpr ControlDeclaration ContAverage{"ContAverage", ControlKind::Edit, "1"};
inline constexpr ControlDeclaration ContUsePicks{"ContUsePicks", ControlKind::CheckBox,
                                                 "Picked points are sample regions"};
// Off by default: IRAF's continuum gives every point the same weight. (Control texts are Latin-1: no σ.)
inline constexpr ControlDeclaration ContWeighted{"ContWeighted", ControlKind::CheckBox,
                                                 "Weight by 1/sigma^2"};
inline constexpr ControlDeclaration ContinuumFit1{"ContinuumFit1", ControlKind::Button, "Fit continuum"};
