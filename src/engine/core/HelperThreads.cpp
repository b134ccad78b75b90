/*
 * Counts the helpers at work and has glibc hand back free heap pages when none is left.
 */
#include "engine/core/HelperThreads.h"

#include <atomic>
#include <malloc.h>

namespace mibble::engine {

namespace {
std::atomic<int> running = 0;
}

detail::HelperRunning::HelperRunning() { ++running; }

detail::HelperRunning::~HelperRunning()
{
    if (--running == 0)
        malloc_trim(0);
}

} // namespace mibble::engine
