#pragma once

#include <cstddef>

/**
 * @brief A block of memory a value holds, for counting what many values hold together: copies that
 * share the block give the same identity, so it is counted once.
 */
struct HeldBlock {
    const void* identity;
    std::size_t bytes;
};
