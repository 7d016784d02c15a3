#pragma once

#include "core/room.h"

/** @brief Smoothing, rebinning and arithmetic on the spectrum on display. */
Room operationsRoom();
