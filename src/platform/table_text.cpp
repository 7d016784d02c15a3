#include "platform/table_text.h"

#include "platform/atomic_file.h"

#include <algorithm>
#include <bit>

#include <emmintrin.h>

namespace {

constexpr std::string_view SavedBreak = "\r\n";

bool isBreak(char c)
{
    return c == '\r' || c == '\n';
}

/** The first CR or LF at or after `p`, or `end`: sixteen bytes at a time, as tables are megabytes long. */
const char* nextBreak(const char* p, const char* end)
{
    const __m128i lineFeeds = _mm_set1_epi8('\n');
    const __m128i returns = _mm_set1_epi8('\r');
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(bytes, lineFeeds), _mm_cmpeq_epi8(bytes, returns));
        if (const auto marks = static_cast<unsigned>(_mm_movemask_epi8(breaks)); marks != 0)
            return p + std::countr_zero(marks);
    }
    while (p != end && !isBreak(*p))
        ++p;
    return p;
}

} // namespace

std::string& TableText::writableBytes()
{
    if (bytes_.use_count() > 1)
        bytes_ = std::make_shared<std::string>(*bytes_); // still read through a work text or a copy
    return *bytes_;
}

std::size_t TableText::nextStart(int index) const
{
    return index + 1 < count() ? starts_[static_cast<std::size_t>(index) + 1] : bytes_->size();
}

std::string_view TableText::lineView(int index) const
{
    if (index < 0 || index >= count())
        return {};
    const std::size_t start = starts_[static_cast<std::size_t>(index)];
    std::size_t end = nextStart(index);
    if (hasBreak(index)) {
        // Drop the break: CR LF, or a single CR or LF. A line's own bytes never end in CR before a
        // lone LF (a CR would have been a break, and a replaced line is written with CR LF).
        --end;
        if ((*bytes_)[end] == '\n' && end > start && (*bytes_)[end - 1] == '\r')
            --end;
    }
    return std::string_view(*bytes_).substr(start, end - start);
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
        std::string& bytes = writableBytes();
        if (count() > 0 && !endsWithBreak_)
            bytes += SavedBreak;
        starts_.push_back(bytes.size());
        bytes += text;
        bytes += SavedBreak;
        endsWithBreak_ = true;
    } else if (index >= 0 && index < count()) {
        const std::size_t start = starts_[static_cast<std::size_t>(index)];
        const std::size_t next = nextStart(index);
        std::string replacement(text);
        if (hasBreak(index))
            replacement += SavedBreak;
        writableBytes().replace(start, next - start, replacement);
        starts_.shiftFrom(static_cast<std::size_t>(index) + 1,
                          static_cast<std::ptrdiff_t>(replacement.size()) -
                              static_cast<std::ptrdiff_t>(next - start));
    }
}

void TableText::clear()
{
    bytes_ = std::make_shared<std::string>();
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
    bytes_ = std::make_shared<std::string>(std::move(text));
    indexLines();
}

void TableText::indexLines()
{
    const char* const begin = bytes_->data();
    const char* const end = begin + bytes_->size();
    const auto isCrLf = [end](const char* p) { return *p == '\r' && p + 1 != end && p[1] == '\n'; };
    // Counted first so the index is allocated once: a growing index would briefly hold two copies.
    std::size_t breaks = 0;
    for (const char* p = nextBreak(begin, end); p != end; p = nextBreak(p + (isCrLf(p) ? 2 : 1), end))
        ++breaks;
    starts_ = LineStarts();
    starts_.reserve(breaks + 1);

    savedForm_ = true;
    const char* lineStart = begin;
    for (const char* p = nextBreak(begin, end); p != end; p = nextBreak(lineStart, end)) {
        starts_.push_back(static_cast<std::size_t>(lineStart - begin));
        const bool crLf = isCrLf(p);
        savedForm_ = savedForm_ && crLf;
        lineStart = p + (crLf ? 2 : 1);
    }
    endsWithBreak_ = lineStart == end && !bytes_->empty();
    if (lineStart != end)
        starts_.push_back(static_cast<std::size_t>(lineStart - begin));
}

FileBytes TableText::savedBytes() const
{
    if (savedForm_)
        return {bytes_->size(), [this](const FileBytes::Sink& sink) { return sink(*bytes_); }};
    // Other breaks become CR LF a piece of about half a megabyte at a time, and a longer line is
    // written where it lies: the text is never held twice.
    std::uint64_t size = 0;
    for (int i = 0; i < count(); ++i)
        size += lineView(i).size() + (hasBreak(i) ? SavedBreak.size() : 0);
    return {size, [this](const FileBytes::Sink& sink) {
                constexpr std::size_t PieceBytes = std::size_t{1} << 19;
                std::string piece;
                piece.reserve(2 * PieceBytes);
                const auto flush = [&piece, &sink] {
                    const int error = piece.empty() ? 0 : sink(piece);
                    piece.clear();
                    return error;
                };
                for (int i = 0; i < count(); ++i) {
                    const std::string_view line = lineView(i);
                    if (line.size() < PieceBytes) {
                        piece += line;
                    } else {
                        if (const int error = flush())
                            return error;
                        if (const int error = sink(line))
                            return error;
                    }
                    if (hasBreak(i))
                        piece += SavedBreak;
                    if (piece.size() >= PieceBytes)
                        if (const int error = flush())
                            return error;
                }
                return flush();
            }};
}

std::string TableText::text() const
{
    if (savedForm_)
        return *bytes_;
    const FileBytes saved = savedBytes();
    std::string result;
    result.reserve(saved.size);
    saved.writeEach([&result](std::string_view piece) {
        result += piece;
        return 0;
    });
    return result;
}

void TableText::loadFromFile(const FilePath& file)
{
    adoptText(readWholeFile(file, MaxTableFileBytes));
}

void TableText::saveToFile(const FilePath& file, SaveKind kind) const
{
    replaceFileWhole(file, savedBytes(), kind);
}

bool TableText::operator==(const TableText& other) const
{
    if (count() != other.count() || endsWithBreak_ != other.endsWithBreak_)
        return false;
    if (starts_ == other.starts_ && (bytes_ == other.bytes_ || *bytes_ == *other.bytes_))
        return true; // the same bytes split at the same places (the window compares on every command)
    for (int i = 0; i < count(); ++i)
        if (lineView(i) != other.lineView(i))
            return false;
    return true;
}
