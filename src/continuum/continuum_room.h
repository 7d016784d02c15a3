#pragma once

#include "core/room.h"

/** @brief The continuum: "FIT", "new", "Inport Continum", "Red shift", picking points on the plot (the
 * plot's default tool) and the "Continuum" panel's fit. */
Room continuumRoom();
