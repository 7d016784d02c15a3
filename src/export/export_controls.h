#pragma once

#include "platform/controls.h"

// Exporting the plot as a picture, in the Plot menu.
inline constexpr ControlDeclaration PlotExportPng1{"PlotExportPng1", ControlKind::MenuItem,
                                                   "Save plot as &PNG..."};
inline constexpr ControlDeclaration PlotExportSvg1{"PlotExportSvg1", ControlKind::MenuItem,
                                                   "Save plot as S&VG..."};
