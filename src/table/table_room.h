#pragma once

#include "core/room.h"

/** @brief Reading the table: "Preplot", "regognise" and "Max-Min". */
Room tableRoom();
