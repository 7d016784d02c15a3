/*
 * Carries out the WorkText operations, whose text is either its own string or a stretch of a
 * shared table buffer. Own text edits own_ directly. Shared text never writes the buffer: it only
 * narrows offset_ and size_, and it records replacements that replaced() applies as each byte is
 * read.
 */
#include "platform/work_text.h"

namespace {

bool isBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

WorkText WorkText::sharing(std::shared_ptr<const std::string> bytes, std::string_view part)
{
    WorkText text;
    // The offset is part's distance into the buffer, so part must lie inside bytes.
    text.offset_ = static_cast<std::size_t>(part.data() - bytes->data());
    text.size_ = part.size();
    text.shared_ = std::move(bytes);
    return text;
}

void WorkText::stopSharing()
{
    shared_.reset();
    replacementCount_ = 0;
}

void WorkText::copyStretch(const WorkText& other)
{
    own_ = other.own_;
    shared_ = other.shared_;
    offset_ = other.offset_;
    size_ = other.size_;
    replacements_ = other.replacements_;
    replacementCount_ = other.replacementCount_;
}

void WorkText::assignStretch(const WorkText& from, std::size_t position, std::size_t count)
{
    if (&from == this && !shared_) {
        // The tail is cut first so that position still counts from the start: own "abcdef",
        // position 2, count 3 gives "cde".
        own_.erase(std::min(position + std::min(count, own_.size() - position), own_.size()));
        own_.erase(0, position);
        return;
    }
    if (!from.shared_) {
        own_.assign(from.own_, position, count);
        stopSharing();
        return;
    }
    if (&from != this)
        *this = from;
    // Shared text only narrows its stretch and keeps its replacements; the size is capped at what
    // follows position.
    const std::size_t kept = std::min(count, size_ - position);
    offset_ += position;
    size_ = kept;
}

char WorkText::replaced(char c) const
{
    for (std::size_t i = 0; i < replacementCount_; ++i)
        if (c == replacements_[i].first)
            c = replacements_[i].second;
    return c;
}

std::size_t WorkText::findShared(char c) const
{
    const std::string_view bytes = stretch();
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (replaced(bytes[i]) == c)
            return i;
    return npos;
}

void WorkText::replaceShared(std::string_view from, char to)
{
    for (const char c : from) {
        // When the slots are full, the text becomes its own copy with the recorded replacements
        // applied, and the whole `from` is redone on that copy.
        if (replacementCount_ == MostReplacements) {
            *this = std::string_view(str()); // never reached by the reader, which makes four at most
            replace(from, to);
            return;
        }
        replacements_[replacementCount_++] = {c, to};
    }
}

void WorkText::trimBlanksAndControls()
{
    if (!shared_) {
        std::size_t last = own_.size();
        while (last > 0 && isBlankOrControl(own_[last - 1]))
            --last;
        own_.resize(last);
        std::size_t first = 0;
        while (first < last && isBlankOrControl(own_[first]))
            ++first;
        if (first != 0)
            own_.erase(0, first);
        return;
    }
    std::size_t first = 0;
    std::size_t last = size();
    // Reading through operator[] judges the replaced bytes; the stretch then narrows without a
    // copy.
    while (first < last && isBlankOrControl((*this)[first]))
        ++first;
    while (last > first && isBlankOrControl((*this)[last - 1]))
        --last;
    assign(*this, first, last - first);
}

Extended WorkText::sharedToFloat(char separator) const
{
    if (replacementCount_ == 0)
        return StrToFloat(stretch(), separator);
    CharacterMap map{};
    // The map gives each byte code its replaced byte, so StrToFloat reads the stretch in place.
    for (std::size_t byte = 0; byte < map.size(); ++byte)
        map[byte] = replaced(static_cast<char>(byte));
    return StrToFloat(stretch(), map, separator);
}

std::string WorkText::str() const
{
    if (!shared_)
        return own_;
    std::string text(stretch());
    for (char& c : text)
        c = replaced(c);
    return text;
}

bool operator==(const WorkText& text, std::string_view other)
{
    if (text.size() != other.size())
        return false;
    for (std::size_t i = 0; i < other.size(); ++i)
        if (text[i] != other[i])
            return false;
    return true;
}
