#include "platform/memory_pages.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23 // Linux 5.14; older C library headers lack the name
#endif

void populateForWriting(void* start, std::size_t bytes)
{
    if (bytes == 0)
        return;
    // The call takes whole pages from a page boundary; the pages the range shares with other data
    // keep their contents too.
    static const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    const auto begin = address & ~(pageSize - 1);
    ::madvise(reinterpret_cast<void*>(begin), address + bytes - begin, MADV_POPULATE_WRITE);
}
