#include "platform/basics/memory.h"

#include <cstdlib> // which tells whether the C library is glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace orvela {

void setUpMemory()
{
#ifdef __GLIBC__
    // The C library raises its threshold for blocks of their own to the size of each such block freed, up to
    // 32 MB: after the first table is let go, the buffers of the passes and of the index below that size stay
    // in the heap, scattered among small blocks that keep it from shrinking, and every later command's peak
    // sits on top of them. A fixed threshold of a megabyte keeps the peak of each command its own.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}

} // namespace orvela
