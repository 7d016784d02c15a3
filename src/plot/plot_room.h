#pragma once

#include "core/room.h"

/** @brief The plot: the axis boxes' "OK" buttons, "plot", saving the picture, and the plot's navigation
 * (status bar, zoom box tool, the Plot menu, keys over the plot). */
Room plotRoom();
