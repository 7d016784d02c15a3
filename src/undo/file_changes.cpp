/*
 * Records the bytes each working file had before it was first replaced while a FileChangeWatch
 * lives, then compares them with the bytes now to list the files that really changed. The
 * ReplacementWatch member is handed a callback to note, and `changes` is read once the command is
 * over. putFilesBack writes one side of each change back; on a failed write it returns the files
 * already written to the other side and rethrows. A null KeptBytes stands for no file throughout.
 */
#include "undo/file_changes.h"

#include "platform/app_error.h"
#include "platform/atomic_file.h"
#include "platform/table_text.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>

namespace {

/** The bytes of the file now; nothing when it cannot be read back whole, a null pointer for no file. */
std::optional<KeptBytes> currentBytes(const FilePath& file)
{
    std::error_code error;
    // symlink_status does not follow a link, so a link reads as no regular file and is left out. A
    // missing file also sets `error`, so not_found has to be tested before `error`.
    const std::filesystem::file_status status = std::filesystem::symlink_status(file.native, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return KeptBytes();
    if (error || status.type() != std::filesystem::file_type::regular)
        return std::nullopt;
    try {
        // A FileError from the read marks the file unreadable instead of failing the command.
        return std::make_shared<const std::string>(readWholeFile(file, MaxTableFileBytes));
    } catch (const FileError&) {
        return std::nullopt;
    }
}

bool sameBytes(const KeptBytes& a, const KeptBytes& b)
{
    // Equal pointers cover both null and shared bytes. When only one side is null, the sides
    // differ: a file created by the command has a null before and real bytes after.
    return a == b || (a && b && *a == *b);
}

void putBack(const FilePath& file, const KeptBytes& bytes)
{
    // Null bytes mean there was no file on this side, so the file is removed.
    if (bytes) {
        replaceFileWhole(file, *bytes);
        return;
    }
    std::error_code error;
    // Removing a file that is already gone is no error, so putting back no file twice is harmless.
    std::filesystem::remove(file.native, error);
    if (error)
        throw FileError(fileMessage("Cannot delete file", file, error.message()));
}

} // namespace

// watched_ is declared before watch_, so the list exists before any callback can reach note.
FileChangeWatch::FileChangeWatch() : watch_([this](const FilePath& file) { note(file); }) {}

void FileChangeWatch::note(const FilePath& file)
{
    // Only the first replacement counts, because later ones would see bytes the command already
    // wrote. Paths are compared by their native string.
    const bool seen = std::any_of(watched_.begin(), watched_.end(),
                                  [&file](const Watched& w) { return w.file.native == file.native; });
    if (seen)
        return;
    const std::optional<KeptBytes> before = currentBytes(file);
    // An unreadable file is still listed, so a later replacement does not note it again; changes
    // skips it.
    watched_.push_back({file, before.has_value(), before.value_or(KeptBytes())});
}

std::vector<FileChange> FileChangeWatch::changes() const
{
    std::vector<FileChange> changes;
    for (const Watched& watched : watched_) {
        if (!watched.readable)
            continue;
        const std::optional<KeptBytes> after = currentBytes(watched.file);
        // A file that cannot be read now is not reported either, so its change is kept by no step.
        if (after && !sameBytes(watched.before, *after))
            changes.push_back({watched.file, watched.before, *after});
    }
    return changes;
}

void putFilesBack(const std::vector<FileChange>& changes, ChangeSide side)
{
    // An index loop, so that on a failure the first i files, already written, can be put back the
    // other way.
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const FileChange& change = changes[i];
        try {
            putBack(change.file, side == ChangeSide::Before ? change.before : change.after);
        } catch (const FileError&) {
            // Nothing half done: what was put back goes back to the other side, as far as it can.
            for (std::size_t done = 0; done < i; ++done) {
                try {
                    // Errors are swallowed here so that every earlier file gets its try.
                    putBack(changes[done].file,
                            side == ChangeSide::Before ? changes[done].after : changes[done].before);
                } catch (const FileError&) {
                }
            }
            // The original error is rethrown.
            throw;
        }
    }
}

void addHeldBlocks(const std::vector<FileChange>& changes, std::vector<HeldBlock>& blocks)
{
    // Both sides are counted, by capacity, with the string's address as identity so that shared
    // bytes count once.
    for (const FileChange& change : changes)
        for (const KeptBytes* bytes : {&change.before, &change.after})
            if (*bytes)
                blocks.push_back({bytes->get(), (*bytes)->capacity()});
}
