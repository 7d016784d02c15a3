#pragma once

#include "spectrum/spectrum_model.h"

#include <fitsio.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/**
 * @brief A FITS file through cfitsio: opened read-only over some bytes held in memory or over a file on
 * the disk (read a block at a time), or created empty in memory to be written and taken out as bytes.
 * Every cfitsio failure becomes a SpectrumFormatError with cfitsio's own short text.
 */
class FitsFile {
  public:
    /** @brief Opens `bytes` read-only at its primary HDU (zero bytes complete a last block that is
     * cut short). */
    explicit FitsFile(std::string bytes);
    /** @brief Opens the file `file` read-only at its primary HDU, its name taken as it is (no cfitsio
     * filename syntax). */
    explicit FitsFile(const std::filesystem::path& file);
    /** @brief A new, empty file to write HDUs into. */
    FitsFile();

    // cfitsio keeps the address of `memory_`, so the object never moves.
    FitsFile(const FitsFile&) = delete;
    FitsFile& operator=(const FitsFile&) = delete;
    ~FitsFile();

    fitsfile* get() const { return file_; }
    /** @brief Throws SpectrumFormatError "`what`: CFITSIO TEXT" when `status` is not zero. */
    static void check(int status, const std::string& what);

    int hduCount() const;
    /** @brief Moves to HDU `number` (0 is the primary) and returns its type (IMAGE_HDU, ...). */
    int moveTo(int number) const;

    /** @brief A keyword's number in the current HDU; nothing when it is absent. */
    std::optional<double> number(const char* key) const;
    /** @brief A keyword's text in the current HDU (blanks at the end removed); nothing when absent. */
    std::optional<std::string> text(const char* key) const;

    /** @brief Every card of the current HDU, in order (string values without their quotes). */
    std::vector<HeaderCard> cards() const;

    /** @brief Closes the created file and returns its bytes (whole 2880-byte blocks). */
    std::string takeBytes();

  private:
    fitsfile* file_ = nullptr;
    std::string input_;
    void* memory_ = nullptr;
    std::size_t memorySize_ = 0;
};
