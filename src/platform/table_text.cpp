#include "platform/table_text.h"

#include "platform/atomic_file.h"

#include <algorithm>

namespace {

constexpr std::string_view SavedBreak = "\r\n";

bool isBreak(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

std::size_t TableText::nextStart(int index) const
{
    return index + 1 < count() ? starts_[static_cast<std::size_t>(index) + 1] : bytes_.size();
}

std::string_view TableText::lineView(int index) const
{
    if (index < 0 || index >= count())
        return {};
    const std::size_t start = starts_[static_cast<std::size_t>(index)];
    std::size_t end = nextStart(index);
    if (index + 1 < count() || endsWithBreak_) {
        // Drop the break: CR LF, or a single CR or LF. A line's own bytes never end in CR before a
        // lone LF (a CR would have been a break, and a replaced line is written with CR LF).
        --end;
        if (bytes_[end] == '\n' && end > start && bytes_[end - 1] == '\r')
            --end;
    }
    return std::string_view(bytes_).substr(start, end - start);
}

std::vector<std::string> TableText::lines() const
{
    std::vector<std::string> result;
    result.reserve(starts_.size());
    for (int i = 0; i < count(); ++i)
        result.emplace_back(lineView(i));
    return result;
}

void TableText::setLine(int index, std::string_view text)
{
    if (index == count()) {
        if (count() > 0 && !endsWithBreak_)
            bytes_ += SavedBreak;
        starts_.push_back(bytes_.size());
        bytes_ += text;
        bytes_ += SavedBreak;
        endsWithBreak_ = true;
    } else if (index >= 0 && index < count()) {
        const std::size_t start = starts_[static_cast<std::size_t>(index)];
        const std::size_t next = nextStart(index);
        const bool hasBreak = index + 1 < count() || endsWithBreak_;
        std::string replacement(text);
        if (hasBreak)
            replacement += SavedBreak;
        bytes_.replace(start, next - start, replacement);
        starts_.shiftFrom(static_cast<std::size_t>(index) + 1,
                          static_cast<std::ptrdiff_t>(replacement.size()) -
                              static_cast<std::ptrdiff_t>(next - start));
    }
}

void TableText::clear()
{
    bytes_.clear();
    starts_.clear();
    endsWithBreak_ = false;
    savedForm_ = true;
}

void TableText::setText(std::string_view text)
{
    adoptText(std::string(text));
}

void TableText::adoptText(std::string&& text)
{
    bytes_ = std::move(text);
    indexLines();
}

void TableText::indexLines()
{
    starts_.clear();
    // Reserve the index once: a growing index would briefly hold two copies of itself.
    const auto lineFeeds = static_cast<std::size_t>(std::count(bytes_.begin(), bytes_.end(), '\n'));
    const auto returns = static_cast<std::size_t>(std::count(bytes_.begin(), bytes_.end(), '\r'));
    starts_.reserve(std::max(lineFeeds, returns) + 1);

    savedForm_ = true;
    const char* const begin = bytes_.data();
    const char* const end = begin + bytes_.size();
    const char* lineStart = begin;
    for (const char* p = begin; p != end;) {
        if (!isBreak(*p)) {
            ++p;
            continue;
        }
        starts_.push_back(static_cast<std::size_t>(lineStart - begin));
        const bool crLf = *p == '\r' && p + 1 != end && p[1] == '\n';
        savedForm_ = savedForm_ && crLf;
        p += crLf ? 2 : 1;
        lineStart = p;
    }
    endsWithBreak_ = lineStart == end && !bytes_.empty();
    if (lineStart != end)
        starts_.push_back(static_cast<std::size_t>(lineStart - begin));
}

std::string TableText::text() const
{
    if (savedForm_)
        return bytes_;
    std::string result;
    result.reserve(bytes_.size() + starts_.size());
    for (int i = 0; i < count(); ++i) {
        result += lineView(i);
        if (i + 1 < count() || endsWithBreak_)
            result += SavedBreak;
    }
    return result;
}

void TableText::loadFromFile(const FilePath& file)
{
    adoptText(readWholeFile(file));
}

void TableText::saveToFile(const FilePath& file) const
{
    if (savedForm_) {
        replaceFileWhole(file, bytes_);
        return;
    }
    // Other breaks become CR LF a piece at a time: a large table is never held twice.
    constexpr std::size_t PieceBytes = 1 << 20;
    std::string piece;
    int next = 0;
    replaceFileWholeInPieces(file, [&]() -> std::string_view {
        piece.clear();
        for (; next < count() && piece.size() < PieceBytes; ++next) {
            piece += lineView(next);
            if (next + 1 < count() || endsWithBreak_)
                piece += SavedBreak;
        }
        return piece;
    });
}

bool TableText::operator==(const TableText& other) const
{
    if (count() != other.count() || endsWithBreak_ != other.endsWithBreak_)
        return false;
    for (int i = 0; i < count(); ++i)
        if (lineView(i) != other.lineView(i))
            return false;
    return true;
}
