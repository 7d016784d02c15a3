#pragma once

#include "platform/controls.h"

// The plot's navigation: a status bar with the cursor read-out, the zoom box toggle and the Plot menu.
inline constexpr ControlDeclaration StatusBar1{"StatusBar1", ControlKind::StaticText, ""};
inline constexpr ControlDeclaration ZoomBox1{"ZoomBox1", ControlKind::CheckBox, "Zoom box"};
inline constexpr ControlDeclaration Plot1{"Plot1", ControlKind::MenuItem, "&Plot"};
inline constexpr ControlDeclaration ZoomReset1{"ZoomReset1", ControlKind::MenuItem, "&Reset zoom"};
// Off by default, so that the picture is the designed one; a band only for a spectrum with σ.
inline constexpr ControlDeclaration ShowErrors1{
    "ShowErrors1", ControlKind::MenuItem, "Show &errors", true, false, true};
