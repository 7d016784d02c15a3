/*
 * Wraps a cfitsio handle opened read-only over bytes in memory or over a disk file, or created
 * empty in memory for writing. Every nonzero cfitsio status becomes a SpectrumFormatError through
 * check. Readers call moveTo to select an HDU, then use number, text or cards to read keywords of
 * that current HDU. The writing path creates a memory file, writes through get(), and finishes
 * with takeBytes. cfitsio is handed the addresses of memory_ and memorySize_. Whether input_ holds
 * the bytes decides which buffer the destructor frees.
 */
#include "import/fits_file.h"

#include "import/imported_spectrum.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Every FITS header and data unit fills whole blocks of this many bytes.
constexpr std::size_t BlockSize = 2880;

} // namespace

void FitsFile::check(int status, const std::string& what)
{
    if (status == 0)
        return;
    char text[FLEN_STATUS] = {};
    fits_get_errstatus(status, text);
    // cfitsio keeps a stack of detailed messages; they are not shown, and must not pile up.
    fits_clear_errmsg();
    throw SpectrumFormatError(what + ": " + text);
}

FitsFile::FitsFile(std::string bytes)
{
    // A FITS file needs at least one 2880-byte header block, so anything shorter is refused before
    // cfitsio sees it.
    if (bytes.size() < BlockSize)
        throw SpectrumFormatError("it is shorter than one FITS block (2880 bytes): the file is truncated");
    // Taken over, not copied: a file of hundreds of megabytes is held once here.
    input_ = std::move(bytes);
    // cfitsio reads whole blocks and would read past a last block that is cut short; the reader
    // checks that every HDU's data lies within the bytes given.
    input_.append((BlockSize - input_.size() % BlockSize) % BlockSize, '\0');
    // The padding above makes the size a whole number of blocks: 3000 bytes gain 2760 zeros to
    // reach 5760, while 5760 bytes gain none. memory_ points into input_'s buffer, so input_ must
    // not be resized while the file is open.
    memory_ = input_.data();
    memorySize_ = input_.size();
    int status = 0;
    // A null realloc function leaves cfitsio no way to grow this buffer, as fits a read-only file.
    fits_open_memfile(&file_, "spectrum.fits", READONLY, &memory_, &memorySize_, 0, nullptr, &status);
    if (status != 0)
        file_ = nullptr;
    check(status, "it cannot be read as FITS");
}

FitsFile::FitsFile(const std::filesystem::path& file)
{
    int status = 0;
    fits_open_diskfile(&file_, file.c_str(), READONLY, &status);
    if (status != 0)
        file_ = nullptr;
    check(status, "it cannot be read as FITS");
}

FitsFile::FitsFile()
{
    // The created file starts with one block from malloc. cfitsio grows it with std::realloc in
    // steps of ten blocks, updating memory_ and memorySize_ through their addresses.
    memorySize_ = BlockSize;
    memory_ = std::malloc(memorySize_);
    if (memory_ == nullptr)
        throw SpectrumFormatError("no memory for the FITS file");
    int status = 0;
    fits_create_memfile(&file_, &memory_, &memorySize_, 10 * BlockSize, std::realloc, &status);
    // No cfitsio file took over the block, so it is freed here.
    if (status != 0) {
        std::free(memory_);
        memory_ = nullptr;
        file_ = nullptr;
    }
    check(status, "the FITS file cannot be made");
}

FitsFile::~FitsFile()
{
    // A failed close is not reported; the status is dropped and the message stack cleared, since a
    // destructor must not throw.
    if (file_ != nullptr) {
        int status = 0;
        fits_close_file(file_, &status);
        fits_clear_errmsg();
    }
    // memory_ is malloc-owned only for a created file. With bytes input it points into input_,
    // which frees itself. For a disk file it is null, and freeing null does nothing.
    if (input_.empty())
        std::free(memory_);
}

int FitsFile::hduCount() const
{
    int count = 0;
    int status = 0;
    fits_get_num_hdus(file_, &count, &status);
    check(status, "its HDUs cannot be counted");
    return count;
}

int FitsFile::moveTo(int number) const
{
    int type = 0;
    int status = 0;
    // cfitsio numbers HDUs from 1, so 0 here is the primary HDU.
    fits_movabs_hdu(file_, number + 1, &type, &status);
    check(status, "HDU " + std::to_string(number) + " cannot be read");
    return type;
}

std::optional<double> FitsFile::number(const char* key) const
{
    double value = 0;
    int status = 0;
    fits_read_key(file_, TDOUBLE, key, &value, nullptr, &status);
    // A missing key is not an error: its status is swallowed and the message cleared. Any other
    // failure, such as a value that is not numeric, throws.
    if (status == KEY_NO_EXIST) {
        fits_clear_errmsg();
        return std::nullopt;
    }
    check(status, std::string("keyword ") + key + " is not a number");
    return value;
}

std::optional<std::string> FitsFile::text(const char* key) const
{
    char value[FLEN_VALUE] = {};
    int status = 0;
    fits_read_key(file_, TSTRING, key, value, nullptr, &status);
    if (status == KEY_NO_EXIST) {
        fits_clear_errmsg();
        return std::nullopt;
    }
    check(status, std::string("keyword ") + key + " cannot be read");
    std::string result(value);
    while (!result.empty() && result.back() == ' ')
        result.pop_back();
    return result;
}

std::vector<HeaderCard> FitsFile::cards() const
{
    int count = 0;
    int more = 0;
    int status = 0;
    // count is the number of keywords already in the header; the spare room reported in more is
    // not used.
    fits_get_hdrspace(file_, &count, &more, &status);
    check(status, "the header cannot be read");
    std::vector<HeaderCard> result;
    result.reserve(static_cast<std::size_t>(count));
    for (int number = 1; number <= count; ++number) {
        char keyword[FLEN_KEYWORD] = {};
        char value[FLEN_VALUE] = {};
        char comment[FLEN_COMMENT] = {};
        // status is shared across the loop, but check throws at the first failure, so no later
        // read starts with a nonzero status.
        fits_read_keyn(file_, number, keyword, value, comment, &status);
        check(status, "header card " + std::to_string(number) + " cannot be read");
        HeaderCard card{keyword, value, comment};
        // A string value: the quotes off, a doubled quote made one, the blanks at the end dropped
        // (FITS gives them no meaning).
        if (card.value.size() >= 2 && card.value.front() == '\'' && card.value.back() == '\'') {
            // For example, 'it''s  ' becomes it's: a doubled quote is kept once by skipping its
            // second half, then the end blanks go. The loop stops before the closing quote, so
            // value[i + 1] stays within bounds.
            std::string text;
            for (std::size_t i = 1; i + 1 < card.value.size(); ++i) {
                text += card.value[i];
                if (card.value[i] == '\'' && card.value[i + 1] == '\'')
                    ++i;
            }
            while (!text.empty() && text.back() == ' ')
                text.pop_back();
            card.value = text;
            card.text = true;
        }
        result.push_back(std::move(card));
    }
    return result;
}

std::string FitsFile::takeBytes()
{
    LONGLONG headStart = 0, dataStart = 0, dataEnd = 0;
    int status = 0;
    // The address is read before closing, since the handle is gone afterwards.
    fits_get_hduaddrll(file_, &headStart, &dataStart, &dataEnd, &status);
    fits_close_file(file_, &status);
    file_ = nullptr;
    check(status, "the FITS file cannot be finished");
    // The file ends with the last HDU's data, padded to a whole block.
    const std::size_t size = (static_cast<std::size_t>(dataEnd) + BlockSize - 1) / BlockSize * BlockSize;
    return std::string(static_cast<const char*>(memory_), std::min(size, memorySize_));
}
