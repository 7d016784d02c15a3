#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

/**
 * @brief Ascending byte offsets (where each line of a text starts) in four bytes each, so the index of
 * a table of short lines stays small beside the text. Texts beyond 4 GiB still work: the entries at
 * which the offsets pass a multiple of 2^32 are noted apart and give back the high bits.
 */
class LineStarts {
  public:
    std::size_t size() const { return low_.size(); }
    void reserve(std::size_t count) { low_.reserve(count); }
    void clear()
    {
        low_.clear();
        crossings_.clear();
    }

    /** @brief Adds an offset; it must not be below the last one. */
    void push_back(std::size_t offset)
    {
        while (crossings_.size() < (offset >> 32))
            crossings_.push_back(low_.size());
        low_.push_back(static_cast<std::uint32_t>(offset));
    }

    std::size_t operator[](std::size_t index) const
    {
        if (crossings_.empty())
            return low_[index];
        const auto high = static_cast<std::size_t>(
            std::upper_bound(crossings_.begin(), crossings_.end(), index) - crossings_.begin());
        return (high << 32) | low_[index];
    }

    /** @brief Moves every offset from entry `first` on by `delta` bytes. */
    void shiftFrom(std::size_t first, std::ptrdiff_t delta)
    {
        LineStarts shifted;
        shifted.reserve(size());
        for (std::size_t i = 0; i < size(); ++i)
            shifted.push_back(
                i < first ? (*this)[i]
                          : static_cast<std::size_t>(static_cast<std::ptrdiff_t>((*this)[i]) + delta));
        *this = std::move(shifted);
    }

    bool operator==(const LineStarts&) const = default;

  private:
    std::vector<std::uint32_t> low_;
    std::vector<std::size_t> crossings_; // one entry per 2^32 passed: the first index beyond it
};
