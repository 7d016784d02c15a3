#pragma once

#include "core/room.h"

/** @brief Saving the plot as PNG (at 1, 2 or 3 times its size) or SVG, from the Plot menu. */
Room exportRoom();
