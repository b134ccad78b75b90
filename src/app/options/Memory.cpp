#include "app/options/Memory.h"

#include <malloc.h>

namespace mibble::app {

void KeepLargeBlocksApart()
{
    // A fixed threshold also stops the allocator from moving it.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
}

} // namespace mibble::app
