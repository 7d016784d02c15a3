#pragma once

#include "platform/raster.h"

#include <string>

/** @brief The raster as PNG bytes: 8-bit RGB, lossless, every pixel as the raster holds it. */
std::string encodePng(const Raster& raster);
