#pragma once

#include <cstddef>
#include <vector>

/**
 * @brief Makes the memory pages within [start, start + bytes) present and writable in one system call,
 * before a loop writes them all: the kernel then sets them up together instead of taking one page fault
 * for each (a few hundred for a spectrum array). The contents are unchanged. Where the kernel cannot
 * do this (before Linux 5.14) the pages are faulted in as they are written, as always.
 */
void populateForWriting(void* start, std::size_t bytes);

/**
 * @brief Empties `values` and gives it room for `count` values, its pages ready for writing: for a loop
 * about to append them all (see `populateForWriting`).
 */
template <typename T> void reserveForWriting(std::vector<T>& values, std::size_t count)
{
    values.clear();
    values.reserve(count);
    populateForWriting(values.data(), count * sizeof(T));
}
