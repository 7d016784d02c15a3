#pragma once

#include "platform/file_path.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/** @brief Who named the file being written, which decides how it is replaced. */
enum class SaveKind {
    /**
     * A fixed working file of the program: replaced whole by a new file. A link or a second name
     * planted at that place is replaced, never followed, so no write leaves the working folder.
     */
    Working,
    /**
     * A file the user chose (a SAVE button, a picture save, an export): the save respects a
     * write-protected file, writes through symbolic and hard links into the file they name, keeps the
     * owner, group and mode of the file it replaces, writes into a device or a pipe that is read, and
     * is flushed to the disk, file and folder, before it counts as done.
     */
    User,
};

/**
 * @brief Replaces `file` whole with `bytes`: writes a new file in the same folder, then renames it over
 * the target, so a reader sees either the old file or the new one, never a part. On any failure
 * nothing is left behind, an existing file stays as it was, and FileError `Cannot create file
 * "<path>". <reason>` is thrown. A folder or a special file (a device, a pipe) is never unlinked.
 */
void replaceFileWhole(const FilePath& file, std::string_view bytes, SaveKind kind = SaveKind::Working);

/**
 * @brief The bytes of a file made a piece at a time, so a text that is not held in the form it is
 * saved in is written without a whole copy of it: `size` bytes in all, which `writeEach` hands in
 * order to its sink. The sink returns 0 or an error number; `writeEach` stops at and returns the first
 * error. It may be called more than once and gives the same bytes each time.
 */
struct FileBytes {
    using Sink = std::function<int(std::string_view piece)>;
    std::uint64_t size = 0;
    std::function<int(const Sink& sink)> writeEach;
};

/** @brief `replaceFileWhole` with the bytes made piece by piece. */
void replaceFileWhole(const FilePath& file, const FileBytes& bytes, SaveKind kind = SaveKind::Working);

/**
 * @brief The whole content of the regular file `file`. Throws FileError `Cannot open file "<path>".
 * <reason>` for a missing file, a folder or anything that is not a regular file (a pipe would block,
 * a device may never end), and `Cannot read file ...` for a file larger than `maxBytes`.
 */
std::string readWholeFile(const FilePath& file, std::uint64_t maxBytes);

/**
 * @brief Up to `count` first bytes of the regular file `file`, to tell its kind; empty for a file that
 * cannot be opened or is not a regular file, which is never waited for.
 */
std::string readFileStart(const FilePath& file, std::size_t count);
