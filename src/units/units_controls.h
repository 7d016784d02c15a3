#pragma once

#include "platform/controls.h"

// The Units panel's boxes: the unit of X (empty: the file's), the flux unit (empty: the file's), and for a
// velocity axis its convention and rest wavelength in Angstrom (empty: the file's rest frequency).
inline constexpr ControlDeclaration XUnit1{"XUnit1", ControlKind::Edit, ""};
inline constexpr ControlDeclaration FluxUnit1{"FluxUnit1", ControlKind::Edit, ""};
inline constexpr ControlDeclaration VelocityConvention1{"VelocityConvention1", ControlKind::Edit, "optical"};
inline constexpr ControlDeclaration RestWavelength1{"RestWavelength1", ControlKind::Edit, ""};
// The Plot menu's items that show the spectrum in those units, and in air or in vacuum.
inline constexpr ControlDeclaration ApplyUnits1{"ApplyUnits1", ControlKind::MenuItem, "Show in &units"};
inline constexpr ControlDeclaration AirToVacuum1{"AirToVacuum1", ControlKind::MenuItem, "Air to &vacuum"};
inline constexpr ControlDeclaration VacuumToAir1{"VacuumToAir1", ControlKind::MenuItem, "Vacuum to a&ir"};
