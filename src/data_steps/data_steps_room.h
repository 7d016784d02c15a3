#pragma once

#include "core/room.h"

/** @brief Steps in data units: the recorder writes plot gestures as `pick`, `mark` and `view`. */
Room dataStepsRoom();
