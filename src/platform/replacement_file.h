#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

/**
 * @brief A new file written beside the file it will replace, then renamed over it. Where the file system
 * allows, it has no name until it is complete (O_TMPFILE), so a save killed while writing leaves
 * nothing behind; elsewhere it has a short hidden name ".specdesk-<pid>-<n>.tmp" that fits beside any
 * valid file name. Every method returns 0 or the error number.
 */
class ReplacementFile {
  public:
    ReplacementFile() = default;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    /** @brief Closes the file and, unless it has replaced its target, removes it. */
    ~ReplacementFile();

    int create(const std::filesystem::path& folder);
    int descriptor() const { return descriptor_; }
    /**
     * @brief Allocates the file's storage for `size` bytes before they are written: a full disk refuses
     * at once, and the file system need not flush the new file when it is renamed over an old one
     * (ext4 does that for files whose blocks are still to be allocated, a millisecond per working file).
     * Where the file system cannot allocate ahead this does nothing.
     */
    int reserve(std::uint64_t size);
    /** @brief Puts the complete file in the place of `target` (same folder), closing it first. */
    int replace(const std::filesystem::path& target);

  private:
    int descriptor_ = -1;
    std::filesystem::path folder_;
    std::filesystem::path named_; // empty while the file has no name
    bool replaced_ = false;
};

/**
 * @brief Removes the hidden temporary files that saves of this program left in `folder` when they were
 * killed: those of processes that no longer run (also the older form ".<name>.tmp-<pid>-<n>").
 */
void removeStaleReplacementFiles(const std::filesystem::path& folder);

/** @brief Writes all bytes at the descriptor's position; returns 0 or the error number (EIO when a write
 * takes nothing). */
int writeAll(int descriptor, std::string_view bytes);
