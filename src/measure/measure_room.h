#pragma once

#include "core/room.h"

/** @brief Line measurement: the Spectrum menu, "Measure line" (E) with its plot tool, "Fit Gaussian" (K)
 * and the Measurements panel. */
Room measureRoom();
