#pragma once

#include "core/room.h"

/** @brief Exchanging tables: the stored second spectrum, saving and loading tables, moving them
 * between the two table boxes, and the hand-off to the calibrator. */
Room exchangeRoom();
