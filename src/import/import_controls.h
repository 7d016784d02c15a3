#pragma once

#include "platform/controls.h"

// Spectrum import and FITS export, in the File menu.
inline constexpr ControlDeclaration FileImport1{"FileImport1", ControlKind::MenuItem, "&Import spectrum..."};
inline constexpr ControlDeclaration FileExportFits1{"FileExportFits1", ControlKind::MenuItem,
                                                    "&Export spectrum as FITS..."};
