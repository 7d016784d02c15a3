#pragma once

#include "platform/memory_pages.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <span>
#include <type_traits>

/**
 * @brief A fixed-size array of `N` values that starts all zero, on the heap. The storage comes from
 * calloc, which takes large blocks straight from the kernel's zero pages instead of writing zeros: a
 * fresh state record costs nothing until its arrays are written, and only the pages written are ever
 * backed by memory. Copies are deep; the interface is that of std::array.
 */
template <typename T, std::size_t N> class ZeroedArray {
    static_assert(std::is_trivially_copyable_v<T>, "the storage is zeroed and copied as bytes");

  public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;

    ZeroedArray() : values_(allocate()) {}
    // A copy writes every value: zeroing its storage first would write it twice.
    ZeroedArray(const ZeroedArray& other) : values_(allocateUnset()) { std::copy_n(other.data(), N, data()); }
    ZeroedArray& operator=(const ZeroedArray& other)
    {
        std::copy_n(other.data(), N, data());
        return *this;
    }

    static constexpr size_type size() { return N; }
    T* data() { return values_.get(); }
    const T* data() const { return values_.get(); }
    T& operator[](size_type index) { return values_[index]; }
    const T& operator[](size_type index) const { return values_[index]; }

    iterator begin() { return data(); }
    iterator end() { return data() + N; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + N; }

    void fill(const T& value) { std::fill_n(data(), N, value); }

    /** @brief Readies the pages of the first `count` values for a loop about to write them all. */
    void prepareToWrite(std::size_t count) { populateForWriting(data(), std::min(count, N) * sizeof(T)); }

    /** @brief The first `count` values (at most all), for a loop about to write them all in order: their
     * pages are readied at once. The values after them are left as they are. */
    std::span<T> frontForWriting(std::size_t count)
    {
        prepareToWrite(count);
        return {data(), std::min(count, N)};
    }

    /** @brief Overwrites the first values with `values` (at most all); the values after them stay. */
    void assignFront(std::span<const T> values)
    {
        const std::span<T> front = frontForWriting(values.size());
        std::copy_n(values.begin(), front.size(), front.begin());
    }

    friend bool operator==(const ZeroedArray& a, const ZeroedArray& b)
    {
        return std::equal(a.begin(), a.end(), b.begin());
    }

  private:
    struct Free {
        void operator()(T* values) const { std::free(values); }
    };

    static T* allocate()
    {
        // All bits zero is the value zero for the arithmetic types kept here.
        void* values = std::calloc(N, sizeof(T));
        if (values == nullptr)
            throw std::bad_alloc();
        return static_cast<T*>(values);
    }

    static T* allocateUnset()
    {
        void* values = std::malloc(N * sizeof(T));
        if (values == nullptr)
            throw std::bad_alloc();
        return static_cast<T*>(values);
    }

    std::unique_ptr<T[], Free> values_;
};
