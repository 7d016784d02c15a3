#pragma once

#include "core/room.h"

/** @brief Line lists over the plot that follow the redshift, and z from a measured line. */
Room linesRoom();
