/*
 * Reads and writes bitmap (BMP) pictures held in a Raster. Decoding goes through Fields, which
 * gives little-endian reads of the bytes, and readLayout, which validates the headers and colour
 * table into a Layout. It then runs either readRunLength with a RunLengthCursor for compressed
 * data, or a row loop that unpacks palette indices or copies 24- and 32-bit colours. Every fault
 * raises FileError through refuse, and readBitmapFile adds the file's path to it. Encoding always
 * writes an uncompressed, bottom-up file with a 40-byte info header and the raster's own depth and
 * palette.
 */
#include "platform/bitmap_file.h"

#include "platform/app_error.h"
#include "platform/atomic_file.h"

#include <cstdint>
#include <string>

namespace {

// Byte sizes of the fixed file header and of the two header forms read directly; the bitmap header
// starts right after the file header, at byte 14.
constexpr std::uint64_t FileHeaderSize = 14;
constexpr std::uint64_t CoreHeaderSize = 12;
constexpr std::uint64_t InfoHeaderSize = 40;
// Values of the info header's compression field that readLayout accepts, each only with a matching
// depth.
constexpr std::uint32_t Uncompressed = 0;
constexpr std::uint32_t RunLength8 = 1;
constexpr std::uint32_t RunLength4 = 2;
constexpr std::uint32_t BitFields = 3;
constexpr std::uint32_t PixelsPerMetre = 2835; // 72 dpi

// Every decoding fault ends here, so readBitmapFile catches one exception type for all of them.
[[noreturn]] void refuse(const std::string& reason)
{
    throw FileError("Bitmap image is not valid: " + reason + ".");
}

std::string number(std::uint64_t value)
{
    return std::to_string(value);
}

/** Little-endian fields of the file; every read is checked against the file's length first. */
class Fields {
  public:
    // Holds a view only, so the bytes must outlive this object, as they do in decodeBitmap where
    // both are local.
    explicit Fields(std::string_view bytes) : bytes_(bytes) {}

    std::uint64_t size() const { return bytes_.size(); }
    // Checks at ≤ size first and then compares length with size − at, so at + length is never
    // computed and cannot wrap; e.g. at 10 and length 8 on a 16-byte file refuses because 8 > 6.
    void need(std::uint64_t at, std::uint64_t length, const char* what) const
    {
        if (at > bytes_.size() || length > bytes_.size() - at)
            refuse(std::string("the file ends inside the ") + what);
    }
    // The accessors do no checking themselves; callers call need first for every range they read.
    std::uint8_t u8(std::uint64_t at) const { return static_cast<std::uint8_t>(bytes_[at]); }
    std::uint16_t u16(std::uint64_t at) const { return static_cast<std::uint16_t>(u8(at) | u8(at + 1) << 8); }
    std::uint32_t u32(std::uint64_t at) const
    {
        return static_cast<std::uint32_t>(u16(at)) | static_cast<std::uint32_t>(u16(at + 2)) << 16;
    }
    // Reinterprets the 32 bits as signed, so a stored height with the high bit set reads as
    // negative.
    std::int32_t i32(std::uint64_t at) const { return static_cast<std::int32_t>(u32(at)); }

  private:
    std::string_view bytes_;
};

/** What the headers say about the picture, checked for sense. */
struct Layout {
    // After readLayout both are positive; a negative stored height is folded into topDown.
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    std::vector<Colour> palette;
    // Byte offset of the first pixel from the start of the file; rowSize is set only for
    // uncompressed data, runLengthEnd only for compressed data.
    std::uint64_t pixelOffset = 0;
    std::uint64_t rowSize = 0;
    bool runLength = false;
    std::uint64_t runLengthEnd = 0; // end of the compressed pixel data
};

// Colour holds red in the low byte, green in the next and blue in the third, while the file stores
// blue, green, red.
Colour colourOf(std::uint8_t blue, std::uint8_t green, std::uint8_t red)
{
    return static_cast<Colour>(red) | static_cast<Colour>(green) << 8 | static_cast<Colour>(blue) << 16;
}

bool isKnownInfoHeader(std::uint64_t size)
{
    // Only fields within the first 40 bytes, plus the colour masks, are read from any of these
    // headers.
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

Layout readLayout(const Fields& file)
{
    // The signature is tested before need, so a short or foreign file gets this more telling
    // message.
    if (file.size() < 2 || file.u8(0) != 'B' || file.u8(1) != 'M')
        refuse("the file does not start with \"BM\"");
    // Covers the 14-byte file header and the 4-byte size of the bitmap header that is read next.
    file.need(0, FileHeaderSize + 4, "file header");
    Layout layout;
    layout.pixelOffset = file.u32(10);
    const std::uint64_t headerSize = file.u32(14);
    if (headerSize != CoreHeaderSize && !isKnownInfoHeader(headerSize))
        refuse("unsupported bitmap header of " + number(headerSize) + " bytes");
    // Checked against the declared header size, so every fixed-offset header read below stays
    // inside the file.
    file.need(FileHeaderSize, headerSize, "bitmap header");

    const std::uint64_t h = FileHeaderSize;
    std::uint32_t planes = 0;
    std::uint32_t compression = Uncompressed;
    std::uint64_t colourCount = 0;
    std::uint64_t paletteStart = FileHeaderSize + headerSize;
    std::uint64_t paletteEntrySize = 4;
    // The core header has 16-bit unsigned sizes, 3-byte palette entries and no compression or
    // colour count; the other headers store signed 32-bit sizes.
    if (headerSize == CoreHeaderSize) {
        layout.width = file.u16(h + 4);
        layout.height = file.u16(h + 6);
        planes = file.u16(h + 8);
        layout.bitsPerPixel = file.u16(h + 10);
        paletteEntrySize = 3;
    } else {
        layout.width = file.i32(h + 4);
        layout.height = file.i32(h + 8);
        planes = file.u16(h + 12);
        layout.bitsPerPixel = file.u16(h + 14);
        compression = file.u32(h + 16);
        colourCount = file.u32(h + 32);
    }

    if (planes != 1)
        refuse(number(planes) + " colour planes instead of 1");
    const int bits = layout.bitsPerPixel;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        refuse("unsupported colour depth of " + number(static_cast<std::uint64_t>(bits)) + " bits per pixel");
    if (compression == BitFields && bits == 32) {
        // Only the usual layout of 32-bit pixels (blue, green, red, unused byte) is read.
        const std::uint64_t masks = h + InfoHeaderSize;
        file.need(masks, 12, "colour masks");
        if (file.u32(masks) != 0x00FF0000 || file.u32(masks + 4) != 0x0000FF00 ||
            file.u32(masks + 8) != 0x000000FF)
            refuse("unsupported colour masks of a 32-bit picture");
        // With the 40-byte header the three masks follow it, ahead of any colour table, so the
        // table starts 12 bytes later.
        if (headerSize == InfoHeaderSize)
            paletteStart += 12;
    } else if ((compression == RunLength8 && bits == 8) || (compression == RunLength4 && bits == 4)) {
        layout.runLength = true;
    } else if (compression != Uncompressed) {
        refuse("unsupported compression " + number(compression) + " for " +
               number(static_cast<std::uint64_t>(bits)) + " bits per pixel");
    }

    if (layout.width <= 0)
        refuse("the width is " + std::to_string(layout.width));
    if (layout.height == 0)
        refuse("the height is 0");
    if (layout.runLength && layout.height < 0)
        refuse("a top-down picture cannot be run-length compressed");
    // A negative height means the top row is stored first; after this the sign is dropped and only
    // topDown keeps it.
    layout.topDown = layout.height < 0 && headerSize != CoreHeaderSize;
    if (layout.height < 0)
        layout.height = -layout.height;
    // Each factor is positive and at most 2^31, so the product fits in 64 bits before it is
    // compared with the limit.
    const std::uint64_t pixels =
        static_cast<std::uint64_t>(layout.width) * static_cast<std::uint64_t>(layout.height);
    if (pixels > MaxBitmapPixels)
        refuse(number(static_cast<std::uint64_t>(layout.width)) + " x " +
               number(static_cast<std::uint64_t>(layout.height)) + " pixels is more than the limit of " +
               number(MaxBitmapPixels) + " pixels");

    if (bits <= 8) {
        const std::uint64_t maxColours = std::uint64_t{1} << bits;
        // A count of 0 means the full table for the depth, e.g. 256 entries at 8 bits.
        if (colourCount == 0)
            colourCount = maxColours;
        if (colourCount > maxColours)
            refuse("a colour table of " + number(colourCount) + " entries for " +
                   number(static_cast<std::uint64_t>(bits)) + " bits per pixel");
        // colourCount is at most 256 and an entry at most 4 bytes, so this product cannot
        // overflow.
        file.need(paletteStart, colourCount * paletteEntrySize, "colour table");
        // Example: a 40-byte header with 256 four-byte entries needs pixelOffset ≥ 14 + 40 + 1024
        // = 1078.
        if (paletteStart + colourCount * paletteEntrySize > layout.pixelOffset)
            refuse("the colour table overlaps the pixel data");
        layout.palette.reserve(colourCount);
        for (std::uint64_t i = 0; i < colourCount; ++i) {
            const std::uint64_t at = paletteStart + i * paletteEntrySize;
            layout.palette.push_back(colourOf(file.u8(at), file.u8(at + 1), file.u8(at + 2)));
        }
    }

    if (layout.pixelOffset < FileHeaderSize + headerSize)
        refuse("the pixel data starts inside the headers");
    if (layout.pixelOffset > file.size())
        refuse("the pixel data starts at byte " + number(layout.pixelOffset) + ", past the end of the file");
    if (layout.runLength) {
        const std::uint64_t compressedSize = file.u32(h + 20);
        // A compressed size of 0 is accepted, and the data then runs to the end of the file.
        if (compressedSize > file.size() - layout.pixelOffset)
            refuse("the file holds " + number(file.size() - layout.pixelOffset) +
                   " bytes of pixel data, the header claims " + number(compressedSize));
        layout.runLengthEnd = compressedSize == 0 ? file.size() : layout.pixelOffset + compressedSize;
        return layout;
    }
    // Rows are padded to a multiple of 4 bytes: width 10 at 24 bits is 240 bits, and (240 + 31) /
    // 32 × 4 = 28 bytes.
    layout.rowSize = (static_cast<std::uint64_t>(layout.width) * bits + 31) / 32 * 4;
    // Every row must be wholly present; a shorter file is refused here, before any pixel is read,
    // so decodeBitmap reads rows without further checks.
    const std::uint64_t needed = layout.rowSize * static_cast<std::uint64_t>(layout.height);
    if (needed > file.size() - layout.pixelOffset)
        refuse("the file holds " + number(file.size() - layout.pixelOffset) +
               " bytes of pixel data, the picture needs " + number(needed));
    return layout;
}

/** Puts palette indices into a raster row by row from the bottom, as the compressed data moves. */
class RunLengthCursor {
  public:
    RunLengthCursor(Raster& raster, std::size_t paletteSize) : raster_(raster), paletteSize_(paletteSize) {}

    // Rows count up from the bottom of the picture; a line end or a jump past the top row finishes
    // the picture.
    bool finished() const { return row_ >= raster_.height(); }
    void put(std::uint8_t index)
    {
        // The index is checked even for a pixel that is dropped, so a bad index anywhere in the
        // data refuses the file.
        if (index >= paletteSize_)
            refuse("a pixel uses colour " + number(index) + " of a colour table of " + number(paletteSize_) +
                   " entries");
        // Pixels past the end of a row are dropped.
        if (x_ < raster_.width() && !finished())
            raster_.setIndex(static_cast<int>(x_), static_cast<int>(raster_.height() - 1 - row_), index);
        ++x_;
    }
    void endLine()
    {
        x_ = 0;
        ++row_;
    }
    // Moves right pixels along and up rows; going past the top finishes the picture.
    void move(unsigned right, unsigned up)
    {
        x_ += right;
        row_ += up;
    }

  private:
    Raster& raster_;
    std::size_t paletteSize_;
    std::int64_t x_ = 0;
    std::int64_t row_ = 0;
};

/**
 * Reads RLE8 or RLE4 pixel data: pairs of (count, colour) runs, and escapes for the end of a line, the
 * end of the picture, a jump, and literal runs padded to two bytes. Pixels the data never reaches keep
 * colour 0. Every command consumes input, so the work is bounded by the file's length.
 */
void readRunLength(const Fields& file, const Layout& layout, Raster& raster)
{
    const bool fourBits = layout.bitsPerPixel == 4;
    std::uint64_t at = layout.pixelOffset;
    // Every byte is read through next, which refuses at runLengthEnd, so data without an
    // end-of-picture escape still stops.
    const auto next = [&] {
        if (at >= layout.runLengthEnd)
            refuse("the compressed pixel data ends before the end of the picture");
        return file.u8(at++);
    };
    RunLengthCursor cursor(raster, layout.palette.size());
    while (!cursor.finished()) {
        // A count above 0 is a run of count pixels of one value; at 4 bits the two nibbles
        // alternate, high first, so count 5 with value 0x12 gives 1 2 1 2 1.
        const unsigned count = next();
        const std::uint8_t value = next();
        if (count > 0) {
            for (unsigned i = 0; i < count; ++i)
                cursor.put(fourBits ? static_cast<std::uint8_t>(i % 2 == 0 ? value >> 4 : value & 0x0F)
                                    : value);
            continue;
        }
        // After a zero count, the value is an escape: 0 ends the line, 1 ends the picture, 2 is a
        // jump given by the next two bytes (right, then up), and any other value is that many
        // literal pixels.
        if (value == 0) {
            cursor.endLine();
        } else if (value == 1) {
            return;
        } else if (value == 2) {
            const unsigned right = next();
            // right is read into its own variable first because the order in which function
            // arguments are evaluated is unspecified.
            cursor.move(right, next());
        } else {
            std::uint8_t packed = 0;
            for (unsigned i = 0; i < value; ++i) {
                if (!fourBits) {
                    cursor.put(next());
                } else if (i % 2 == 0) {
                    packed = next();
                    cursor.put(static_cast<std::uint8_t>(packed >> 4));
                } else {
                    cursor.put(static_cast<std::uint8_t>(packed & 0x0F));
                }
            }
            // Literal data is padded to an even byte count: 3 pixels at 4 bits take 2 bytes and
            // nothing is skipped, while 3 pixels at 8 bits take 3 bytes and one padding byte is
            // skipped.
            const unsigned bytesRead = fourBits ? (value + 1) / 2 : value;
            if (bytesRead % 2 != 0)
                next();
        }
    }
}

/** The palette index of pixel `x` in a stored row of `Bits` bits per pixel, most significant bits first. */
template <int Bits> std::uint8_t storedIndex(const std::uint8_t* row, int x)
{
    constexpr int perByte = 8 / Bits;
    // Example at 4 bits: x = 3 lies in byte 1 with shift 8 − 4 − 1 × 4 = 0, the low nibble.
    const unsigned shift = static_cast<unsigned>(8 - Bits - (x % perByte) * Bits);
    return static_cast<std::uint8_t>(row[x / perByte] >> shift & ((1u << Bits) - 1));
}

// A byte at a time: the whole pixels of a byte, then those of a last byte that is not full.
template <int Bits> void unpackIndices(const std::uint8_t* row, std::uint8_t* indices, int width)
{
    constexpr int perByte = 8 / Bits;
    const int wholeBytes = width / perByte;
    for (int byte = 0; byte < wholeBytes; ++byte)
        for (int i = 0; i < perByte; ++i)
            indices[byte * perByte + i] = storedIndex<Bits>(row + byte, i);
    for (int x = wholeBytes * perByte; x < width; ++x)
        indices[x] = storedIndex<Bits>(row, x);
}

template <int Bits> void packIndices(const std::uint8_t* indices, int width, std::uint8_t* row)
{
    constexpr int perByte = 8 / Bits;
    const int wholeBytes = width / perByte;
    for (int byte = 0; byte < wholeBytes; ++byte) {
        unsigned packed = 0;
        for (int i = 0; i < perByte; ++i)
            packed = packed << Bits | indices[byte * perByte + i];
        row[byte] = static_cast<std::uint8_t>(packed);
    }
    for (int x = wholeBytes * perByte; x < width; ++x) {
        const unsigned shift = static_cast<unsigned>(8 - Bits - (x % perByte) * Bits);
        // Only this tail byte is ORed into; the whole bytes above are assigned outright.
        row[x / perByte] = static_cast<std::uint8_t>(row[x / perByte] | indices[x] << shift);
    }
}

/**
 * The palette indices of one stored row of 1, 4 or 8 bits per pixel. An index beyond the palette is
 * refused, naming the first such pixel of the row.
 */
void unpackIndexRow(std::string_view row, int bits, std::uint8_t* indices, int width, std::size_t paletteSize)
{
    // row is exactly rowSize bytes long, which is enough for width pixels at this depth.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(row.data());
    if (bits == 1)
        unpackIndices<1>(bytes, indices, width);
    else if (bits == 4)
        unpackIndices<4>(bytes, indices, width);
    else
        unpackIndices<8>(bytes, indices, width);
    // No index exceeds the OR of them all; only when that reaches the palette's size is each one checked.
    unsigned highest = 0;
    for (int x = 0; x < width; ++x)
        highest |= indices[x];
    if (highest < paletteSize)
        return;
    for (int x = 0; x < width; ++x)
        if (indices[x] >= paletteSize)
            refuse("a pixel uses colour " + number(indices[x]) + " of a colour table of " +
                   number(paletteSize) + " entries");
}

/** One row of palette indices packed at 1, 4 or 8 bits per pixel into zeroed bytes. */
void packIndexRow(const std::uint8_t* indices, int width, int bits, std::uint8_t* row)
{
    if (bits == 1)
        packIndices<1>(indices, width, row);
    else if (bits == 4)
        packIndices<4>(indices, width, row);
    else
        packIndices<8>(indices, width, row);
}

void putU16(std::string& out, std::uint32_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8 & 0xFF));
}

void putU32(std::string& out, std::uint32_t value)
{
    putU16(out, value & 0xFFFF);
    putU16(out, value >> 16);
}

} // namespace

Raster decodeBitmap(std::string_view bytes)
{
    const Fields file(bytes);
    const Layout layout = readLayout(file);
    const int width = static_cast<int>(layout.width);
    const int height = static_cast<int>(layout.height);
    const int bits = layout.bitsPerPixel;
    // The raster takes the file's depth and palette, so a 1-, 4- or 8-bit file stays indexed.
    Raster raster(width, height, bits, layout.palette);
    if (layout.runLength) {
        readRunLength(file, layout, raster);
        return raster;
    }
    for (int fileRow = 0; fileRow < height; ++fileRow) {
        // In a bottom-up file the first stored row is the raster's last row.
        const int y = layout.topDown ? fileRow : height - 1 - fileRow;
        const std::uint64_t rowStart =
            layout.pixelOffset + static_cast<std::uint64_t>(fileRow) * layout.rowSize;
        // substr makes a view into bytes without copying, over a range that readLayout has already
        // checked.
        if (bits <= 8) {
            unpackIndexRow(bytes.substr(rowStart, layout.rowSize), bits, raster.indexRow(y), width,
                           layout.palette.size());
            continue;
        }
        for (int x = 0; x < width; ++x) {
            // 24- and 32-bit pixels both start with blue, green, red; the fourth byte of a 32-bit
            // pixel is skipped.
            const std::uint64_t at = rowStart + static_cast<std::uint64_t>(x) * (bits / 8);
            raster.setPixel(x, y, colourOf(file.u8(at), file.u8(at + 1), file.u8(at + 2)));
        }
    }
    return raster;
}

std::string encodeBitmap(const Raster& raster)
{
    const int bits = raster.bitsPerPixel();
    const std::uint32_t width = static_cast<std::uint32_t>(raster.width());
    const std::uint32_t height = static_cast<std::uint32_t>(raster.height());
    const std::uint32_t rowSize = (width * static_cast<std::uint32_t>(bits) + 31) / 32 * 4;
    const std::uint32_t paletteSize = static_cast<std::uint32_t>(raster.palette().size());
    // The palette is written as 4-byte entries right after the 14-byte file header and the 40-byte
    // info header.
    const std::uint32_t pixelOffset = FileHeaderSize + InfoHeaderSize + 4 * paletteSize;
    const std::uint32_t imageSize = rowSize * height;

    std::string out;
    out.reserve(pixelOffset + imageSize);
    out += "BM";
    putU32(out, pixelOffset + imageSize);
    putU32(out, 0); // reserved
    putU32(out, pixelOffset);
    putU32(out, InfoHeaderSize);
    putU32(out, width);
    putU32(out, height); // positive: rows bottom-up
    putU16(out, 1);      // planes
    putU16(out, static_cast<std::uint32_t>(bits));
    putU32(out, Uncompressed);
    putU32(out, imageSize);
    putU32(out, PixelsPerMetre);
    putU32(out, PixelsPerMetre);
    putU32(out, paletteSize); // colours used
    putU32(out, 0);           // all colours important
    // Moves red and blue back into the file's order of blue, green, red, then a zero byte.
    for (Colour entry : raster.palette())
        putU32(out, (entry >> 16 & 0xFF) | (entry & 0xFF00) | (entry & 0xFF) << 16);

    // Every row is packed in place; its padding stays zero.
    out.resize(pixelOffset + imageSize, '\0');
    auto* row = reinterpret_cast<std::uint8_t*>(out.data()) + pixelOffset;
    // Walks the raster from its last row to its first while the output pointer moves forward one
    // padded row at a time.
    for (int y = raster.height() - 1; y >= 0; --y, row += rowSize) {
        if (bits <= 8) {
            packIndexRow(raster.indexRow(y), raster.width(), bits, row);
            continue;
        }
        std::uint8_t* at = row;
        for (int x = 0; x < raster.width(); ++x) {
            const Colour colour = raster.pixel(x, y);
            *at++ = static_cast<std::uint8_t>(colour >> 16 & 0xFF);
            *at++ = static_cast<std::uint8_t>(colour >> 8 & 0xFF);
            *at++ = static_cast<std::uint8_t>(colour & 0xFF);
            if (bits == 32)
                *at++ = 0;
        }
    }
    return out;
}

Raster readBitmapFile(const FilePath& file)
{
    // MaxBitmapFileBytes caps the read before any decoding starts.
    const std::string bytes = readWholeFile(file, MaxBitmapFileBytes);
    try {
        return decodeBitmap(bytes);
    } catch (const FileError& error) {
        // Adds the path to decoding errors; read errors from readWholeFile already name the file
        // and are raised outside the try.
        throw FileError(fileMessage("Cannot read file", file, error.what()));
    }
}

void writeBitmapFile(const FilePath& file, const Raster& raster, SaveKind kind)
{
    // The encoded file goes whole through replaceFileWhole, so the target is either replaced at
    // once or left as it was.
    replaceFileWhole(file, encodeBitmap(raster), kind);
}
