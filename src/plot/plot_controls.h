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
// Both axes ranged to the curves on display (key A).
inline constexpr ControlDeclaration FitToData1{"FitToData1", ControlKind::MenuItem, "&Fit to data"};
// On by default: an imported spectrum opens with its axes fitted (a table opened with File Open does not).
inline constexpr ControlDeclaration FitNewSpectra1{
    "FitNewSpectra1", ControlKind::MenuItem, "Fit &new spectra", true, true, true};
// Off by default, so that the picture is the designed one: curves stop at the axes' box.
inline constexpr ControlDeclaration ClipToAxes1{
    "ClipToAxes1", ControlKind::MenuItem, "&Clip to axes", true, false, true};
// The left table's result on its own fitted axes, in one step.
inline constexpr ControlDeclaration ShowResult1{"ShowResult1", ControlKind::MenuItem, "Show &result"};
