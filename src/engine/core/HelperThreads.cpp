#include "engine/core/HelperThreads.h"

#include <atomic>
#include <malloc.h>

namespace mibble::engine {

namespace {
std::atomic<int> running = 0;
}

HelperThread::HelperThread() { ++running; }

HelperThread::~HelperThread()
{
    if (--running == 0)
        malloc_trim(0);
}

} // namespace mibble::engine
