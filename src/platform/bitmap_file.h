#pragma once

#include "platform/atomic_file.h"
#include "platform/file_path.h"
#include "platform/raster.h"

#include <cstdint>
#include <string>
#include <string_view>

/** @brief The most pixels a bitmap may have. */
inline constexpr std::uint64_t MaxBitmapPixels = std::uint64_t{64} << 20;

/** @brief The largest bitmap file read: the most pixels at 4 bytes each, with room for the headers. */
inline constexpr std::uint64_t MaxBitmapFileBytes = MaxBitmapPixels * 4 + (std::uint64_t{1} << 20);

/**
 * @brief Decodes a BMP file's bytes: uncompressed 1, 4, 8, 24 and 32 bits per pixel, bottom-up and
 * top-down, and run-length compressed 4 and 8 bits per pixel. Throws FileError with a clear message
 * for anything truncated, malformed or absurd, before allocating or reading out of bounds.
 */
Raster decodeBitmap(std::string_view bytes);

/** @brief Encodes a raster as BMP with its own size and colour depth (16 colours: 4 bits + palette). */
std::string encodeBitmap(const Raster& raster);

/** @brief Reads a bitmap file as readWholeFile does; throws FileError naming the file where it really is. */
Raster readBitmapFile(const FilePath& file);

/** @brief Writes a bitmap file whole (temporary file, then rename) as replaceFileWhole does; throws
 * FileError. */
void writeBitmapFile(const FilePath& file, const Raster& raster, SaveKind kind = SaveKind::Working);
