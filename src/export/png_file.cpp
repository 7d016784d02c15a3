/*
 * Encodes a raster as an in-memory PNG string through libpng. The encoder allocates the libpng
 * write and info structures and a one-row buffer before writing. `writeRows` then streams the
 * header, each pixel row and the end through callbacks that append to the output string. A libpng
 * error longjmps back into `writeRows`, which reports failure. The structures are destroyed on
 * every path, and failure becomes a `FileError`.
 */
#include "export/png_file.h"

#include "platform/app_error.h"

#include <png.h>

#include <csetjmp>
#include <vector>

namespace {

// libpng's write callback: the output string is the io pointer registered by `png_set_write_fn`,
// so every chunk libpng emits is appended to it in order.
void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

// The bytes already sit in the string, so a flush has nothing to push.
void flushNothing(png_structp) {}

/** Writes the picture with libpng; false when libpng gave up (it returns here by longjmp, so this
 * function makes no object with a destructor after setjmp). */
bool writeRows(png_structp png, png_infop info, const Raster& raster, std::string& out,
               std::vector<png_byte>& row)
{
    // A nonzero return means libpng jumped back here after an error; the caller then throws.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &out, appendBytes, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(raster.width()),
                 static_cast<png_uint_32>(raster.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            // The red byte is lowest, so 0x00112233 gives R 0x33, G 0x22, B 0x11 in the row.
            const Colour colour = raster.pixel(x, y); // 0x00BBGGRR
            png_byte* rgb = &row[static_cast<std::size_t>(x) * 3];
            rgb[0] = static_cast<png_byte>(colour & 0xFF);
            rgb[1] = static_cast<png_byte>((colour >> 8) & 0xFF);
            rgb[2] = static_cast<png_byte>((colour >> 16) & 0xFF);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    return true;
}

} // namespace

std::string encodePng(const Raster& raster)
{
    std::string out;
    // Three bytes per pixel; made here, outside the setjmp frame, so a longjmp never skips its
    // destructor.
    std::vector<png_byte> row(static_cast<std::size_t>(raster.width()) * 3);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // An info structure is only made once the write structure exists.
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    const bool written = info != nullptr && writeRows(png, info, raster, out, row);
    // Runs on success and failure alike, before any throw, so neither structure is left behind.
    png_destroy_write_struct(&png, &info);
    if (!written)
        throw FileError("Cannot encode the plot as PNG");
    return out;
}
