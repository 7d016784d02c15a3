#pragma once

#include "platform/controls.h"

// Velocities: the two commands of the Spectrum menu and the cross-correlation's settings (km/s, the
// fraction of each end of the spectrum the cosine bell tapers, the sample regions and the σ weights).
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
// The spectrum's X ranges that take part ("x1:x2 x3:x4"), "*" for all of it.
inline constexpr ControlDeclaration XcorrSample{"XcorrSample", ControlKind::Edit, "*"};
// Off by default: fxcor and xcsao give every point the same weight. (Control texts are Latin-1: no σ.)
inline constexpr ControlDeclaration XcorrWeighted{"XcorrWeighted", ControlKind::CheckBox,
                                                  "Weight by 1/sigma^2"};
