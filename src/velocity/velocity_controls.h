#pragma once

#include "platform/controls.h"

// Velocities: the two commands of the Spectrum menu and the cross-correlation's settings (km/s, and the
// fraction of each end of the spectrum the cosine bell tapers).
inline constexpr ControlDeclaration CrossCorrelate1{"CrossCorrelate1", ControlKind::MenuItem,
                                                    "&Cross-correlate with stored"};
inline constexpr ControlDeclaration BarycentricCorrection1{"BarycentricCorrection1", ControlKind::MenuItem,
                                                           "&Barycentric correction"};
inline constexpr ControlDeclaration UseAsRedshift1{"UseAsRedshift1", ControlKind::MenuItem,
                                                   "&Use correlation z as red shift"};
// The Correlation panel, shown once something has been correlated.
inline constexpr ControlDeclaration Correlation1{"Correlation1", ControlKind::Panel, "Correlation", false};
inline constexpr ControlDeclaration XcorrMaxVelocity{"XcorrMaxVelocity", ControlKind::Edit, "2000"};
inline constexpr ControlDeclaration TemplateVelocity{"TemplateVelocity", ControlKind::Edit, "0"};
inline constexpr ControlDeclaration XcorrApodize{"XcorrApodize", ControlKind::Edit, "0.2"};
