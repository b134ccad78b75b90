// How the process asks for memory.
#pragma once

namespace mibble::app {

// Large blocks (decoded pictures and sounds) each get a mapping of their own and go back to the system when freed.
// Otherwise the allocator raises its bar after the first picture is freed, and later blocks pile up in a heap that
// never shrinks.
void KeepLargeBlocksApart();

} // namespace mibble::app
