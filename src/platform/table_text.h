#pragma once

#include "platform/atomic_file.h"
#include "platform/file_path.h"
#include "platform/line_starts.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/**
 * @brief The largest table file read: far more than the 30000 points a table can give, so a file beyond
 * it is not a table (an endless device, a link to the wrong file).
 */
inline constexpr std::uint64_t MaxTableFileBytes = std::uint64_t{32} << 20;

/**
 * @brief The text of a table control: a list of byte-string lines. Lines are split at CR LF, LF or
 * CR; an empty remainder after a final break is not a line. Bytes are kept as they are (no decoding),
 * so text that is not UTF-8 survives a load and a save unchanged.
 *
 * The text is kept as one buffer in the form it came in, with the offset of each line: a table costs
 * little more than its bytes, and text already in the saved form (CR LF breaks) is loaded, handed on
 * and saved without being copied. Copies of a table, and work texts reading a line of it in place,
 * share the buffer; a change to a shared buffer is made on a copy of it.
 */
class TableText {
  public:
    TableText() = default;
    explicit TableText(std::string_view text) { setText(text); }
    // Copies share the buffer. A move copies too (sharing is cheap), so no table is left without one.
    TableText(const TableText&) = default;
    TableText& operator=(const TableText&) = default;

    int count() const { return static_cast<int>(starts_.size()); }
    /** @brief Line `index`; empty text at or past the count (and for negative indexes). */
    std::string line(int index) const { return std::string(lineView(index)); }
    /** @brief `line` without a copy; valid until the table changes. */
    std::string_view lineView(int index) const;
    std::vector<std::string> lines() const;
    /** @brief The buffer `lineView` looks into, for reading a line in place after the table changes. */
    std::shared_ptr<const std::string> sharedBytes() const { return bytes_; }

    /** @brief Replaces line `index`; `index` equal to the count appends a line. */
    void setLine(int index, std::string_view text);
    void clear();

    /** @brief Replaces the whole text, splitting it into lines. */
    void setText(std::string_view text);
    /** @brief `setText` that takes the bytes over instead of copying them. */
    void adoptText(std::string&& text);
    /** @brief The lines joined by CR LF, with a final CR LF when the text ended with a break. */
    std::string text() const;
    /** @brief Whether `text()` ends with a break after the last line. */
    bool endsWithBreak() const { return endsWithBreak_; }

    /** @brief Replaces the text with the file's bytes; FileError when it cannot be read. */
    void loadFromFile(const FilePath& file);
    /** @brief Writes `text()` to the file, replacing it whole as replaceFileWhole does; FileError when it
     * cannot. */
    void saveToFile(const FilePath& file, SaveKind kind = SaveKind::Working) const;

    bool operator==(const TableText& other) const;

  private:
    void indexLines();
    std::string& writableBytes();
    std::size_t nextStart(int index) const;
    /** Whether line `index` is followed by a break (every line but a last one without it). */
    bool hasBreak(int index) const { return index + 1 < count() || endsWithBreak_; }
    /** The bytes `text()` gives, made a piece at a time unless the text is held in that form. */
    FileBytes savedBytes() const;

    std::shared_ptr<std::string> bytes_ = std::make_shared<std::string>();
    LineStarts starts_;
    bool endsWithBreak_ = false;
    bool savedForm_ = true; // every break in bytes_ is CR LF: bytes_ is text() itself
};
