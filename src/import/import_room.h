#pragma once

#include "core/room.h"

/** @brief Importing a FITS or text spectrum (File menu, Ctrl+I) and exporting one as FITS. */
Room importRoom();
