#pragma once

#include "platform/file_path.h"
#include "platform/held_block.h"
#include "platform/replacement_watch.h"

#include <memory>
#include <string>
#include <vector>

/** @brief A working file's bytes at one moment; none when there was no file. */
using KeptBytes = std::shared_ptr<const std::string>;

/** @brief A working file a command replaced: its bytes before the command and after it. */
struct FileChange {
    FilePath file;
    KeptBytes before;
    KeptBytes after;
};

/**
 * @brief While it lives, learns the bytes each working file had before a command first replaced it
 * (through the platform's one whole-file replacement, which every working file and every row of
 * lines.csv is written by). A file it cannot read back whole (larger than a table file may be, or no
 * regular file) is left out: its change cannot be taken back.
 */
class FileChangeWatch {
  public:
    FileChangeWatch();

    /** @brief The files the command changed, with the bytes it left; those it left as they were are
     * not among them. */
    std::vector<FileChange> changes() const;

  private:
    struct Watched {
        FilePath file;
        bool readable;
        KeptBytes before;
    };
    void note(const FilePath& file);

    std::vector<Watched> watched_;
    ReplacementWatch watch_;
};

/** @brief Which side of a change to put back. */
enum class ChangeSide { Before, After };

/**
 * @brief Puts every file back as it was on `side` of its change: its bytes through the safe whole-file
 * replacement, or, where there was no file, no file. When one cannot be written, those already put back
 * are returned as they were and FileError is thrown.
 */
void putFilesBack(const std::vector<FileChange>& changes, ChangeSide side);

/** @brief The memory the kept bytes of the changes hold. */
void addHeldBlocks(const std::vector<FileChange>& changes, std::vector<HeldBlock>& blocks);
