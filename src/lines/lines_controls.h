#pragma once

#include "platform/controls.h"

// The line list over the plot (Plot menu), the redshift its ticks follow with its arrow steps (keys ] and [
// over the plot), and "z from a line" (Spectrum menu).
inline constexpr ControlDeclaration LineList1{"LineList1", ControlKind::MenuItem, "&Line list", true, false,
                                              true};
inline constexpr ControlDeclaration Redshift1{"Redshift1", ControlKind::Edit, "0"};
inline constexpr ControlDeclaration RedshiftStep1{"RedshiftStep1", ControlKind::Edit, "0.001"};
inline constexpr ControlDeclaration RedshiftUp1{"RedshiftUp1", ControlKind::MenuItem, "Redshift &up"};
inline constexpr ControlDeclaration RedshiftDown1{"RedshiftDown1", ControlKind::MenuItem, "Redshift &down"};
inline constexpr ControlDeclaration RedshiftFromLine1{"RedshiftFromLine1", ControlKind::MenuItem,
                                                      "&z from a line..."};
