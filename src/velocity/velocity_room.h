#pragma once

#include "core/room.h"

/** @brief Velocities: cross-correlation against the stored spectrum and the barycentric correction, in the
 * Spectrum menu, with the correlation's settings. */
Room velocityRoom();
