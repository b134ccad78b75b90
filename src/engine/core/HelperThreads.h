// Threads that do a frame's heavy work away from it (decoding pictures and sounds). Each new thread gets a part of
// the heap of its own, which keeps what the thread freed; when the last of a burst ends, those pages go back.
#pragma once

namespace mibble::engine {

class HelperThread {
public:
    HelperThread();
    ~HelperThread();
    HelperThread(const HelperThread&) = delete;
    HelperThread& operator=(const HelperThread&) = delete;
};

} // namespace mibble::engine
