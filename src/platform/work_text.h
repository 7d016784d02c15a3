#pragma once

#include "platform/extended.h"
#include "platform/number_conversions.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

/**
 * @brief A work text of the state record: the table line being read and the fields cut from it. It
 * holds its own bytes, or a stretch of a table's shared bytes read through the character replacements
 * made on it since. A line that is most of its table (a whole file read as one line) is so trimmed,
 * cleaned and split into fields without a copy of it. Both forms read as the same bytes.
 */
class WorkText {
  public:
    static constexpr std::size_t npos = std::string::npos;

    WorkText() = default;
    explicit WorkText(std::string_view text) : own_(text) {}
    /** @brief The stretch `part` of `bytes`, which must lie inside them, without a copy. */
    static WorkText sharing(std::shared_ptr<const std::string> bytes, std::string_view part);

    // The reader calls these for every line of a table: a text of its own takes the short way inline.

    WorkText(const WorkText&) = default;
    WorkText(WorkText&&) = default;
    WorkText& operator=(WorkText&&) = default;
    WorkText& operator=(const WorkText& other)
    {
        if (!other.shared_ && !shared_)
            own_ = other.own_;
        else if (&other != this)
            copyStretch(other);
        return *this;
    }

    /** @brief Its own copy of `text` (storage reused from earlier texts). */
    WorkText& operator=(std::string_view text)
    {
        own_.assign(text);
        if (shared_)
            stopSharing();
        return *this;
    }
    /** @brief The stretch of `from` at `position`, at most `count` bytes, shared when `from` is. */
    void assign(const WorkText& from, std::size_t position, std::size_t count = npos)
    {
        if (&from != this && !from.shared_ && !shared_)
            own_.assign(from.own_, position, count);
        else
            assignStretch(from, position, count);
    }
    void clear() { *this = std::string_view(); }

    std::size_t size() const { return shared_ ? size_ : own_.size(); }
    bool empty() const { return size() == 0; }
    char operator[](std::size_t index) const { return shared_ ? replaced(stretch()[index]) : own_[index]; }
    std::size_t find(char c) const { return shared_ ? findShared(c) : own_.find(c); }

    /** @brief Every character of `from` becomes `to`. */
    void replace(std::string_view from, char to)
    {
        if (shared_) {
            replaceShared(from, to);
            return;
        }
        for (const char c : from)
            std::replace(own_.begin(), own_.end(), c, to);
    }
    /** @brief Drops the characters of codes 0 to 32 at both ends. */
    void trimBlanksAndControls();

    /** @brief The number the text spells, as `StrToFloat` converts (and refuses) it, read where it lies:
     * a long line read in place is not copied for it. */
    Extended toFloat(char separator) const
    {
        return shared_ ? sharedToFloat(separator) : StrToFloat(own_, separator);
    }
    std::string str() const;

    friend bool operator==(const WorkText& text, std::string_view other);
    friend std::ostream& operator<<(std::ostream& out, const WorkText& text) { return out << text.str(); }

  private:
    static constexpr std::size_t MostReplacements = 8;

    std::string_view stretch() const { return std::string_view(*shared_).substr(offset_, size_); }
    char replaced(char c) const;
    void stopSharing();
    void copyStretch(const WorkText& other);
    Extended sharedToFloat(char separator) const;
    void assignStretch(const WorkText& from, std::size_t position, std::size_t count);
    std::size_t findShared(char c) const;
    void replaceShared(std::string_view from, char to);

    std::string own_;
    std::shared_ptr<const std::string> shared_; // none: `own_` is the text
    std::size_t offset_ = 0;
    std::size_t size_ = 0;
    // Replacements in the order they were made, applied to each shared byte as it is read.
    std::array<std::pair<char, char>, MostReplacements> replacements_{};
    std::size_t replacementCount_ = 0;
};
