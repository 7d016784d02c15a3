#pragma once

#include "core/room.h"

/** @brief Spectral units, a velocity axis, air and vacuum: the Units panel's boxes and the Plot menu's
 * conversions. */
Room unitsRoom();
