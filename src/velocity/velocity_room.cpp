/*
 * Gathers the velocity controls, the three Spectrum-menu commands and the undoable
 * CorrelationSession into one Room. The window joins this Room's menu items with those of the
 * other rooms.
 */
#include "velocity/velocity_room.h"

#include "measure/measure_controls.h"
#include "velocity/barycentric_correction.h"
#include "velocity/cross_correlation_command.h"
#include "velocity/velocity_controls.h"

namespace {

constexpr ControlDeclaration controls[] = {CrossCorrelate1,  UseAsRedshift1,   BarycentricCorrection1,
                                           XcorrMaxVelocity, TemplateVelocity, XcorrApodize,
                                           XcorrSample,      XcorrWeighted,    Correlation1};

// The Spectrum menu is the line measurements' (measure room); the window joins every room's items into it.
constexpr std::string_view SpectrumMenu = Spectrum1.name;

// Each command has its control's name, its handler, window-wide key scope, the Spectrum menu and a
// description. The entries left empty are left at their defaults.
constexpr Command commands[] = {
    {CrossCorrelate1.name,
     CrossCorrelate1Click,
     {},
     KeyScope::Window,
     SpectrumMenu,
     {},
     {},
     "Radial velocity of the spectrum on display against the stored spectrum, by cross-correlation"},
    {UseAsRedshift1.name,
     UseAsRedshift1Click,
     {},
     KeyScope::Window,
     SpectrumMenu,
     {},
     {},
     "Put the last correlation's z into the box \"Z for red shift\" and the line list's z"},
    {BarycentricCorrection1.name,
     BarycentricCorrection1Click,
     {},
     KeyScope::Window,
     SpectrumMenu,
     {},
     {},
     "Barycentric velocity correction from the header: wavelengths times 1 + v/c"},
};

// Only the three vectors are counted, and z, vrel and r are not included in the size.
std::size_t correlationBytes(const CorrelationSession& session)
{
    return vectorBytes(session.velocities) + vectorBytes(session.correlation) + vectorBytes(session.fit);
}

constexpr UndoablePart undoParts[] = {undoablePart<CorrelationSession, correlationBytes>()};

} // namespace

Room velocityRoom()
{
    return {"velocity", controls, {}, commands, {}, undoParts};
}
