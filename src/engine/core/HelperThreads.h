// Threads that do a frame's heavy work away from it (decoding pictures and sounds). Each new thread gets a part of
// the heap of its own, which keeps what the thread freed; when the last of a burst ends, those pages go back.
#pragma once

namespace mibble::engine {

namespace detail {
struct HelperRunning {
    HelperRunning();
    ~HelperRunning();
};
} // namespace detail

// Runs `work` on the calling helper thread as part of the current burst.
template <typename F> decltype(auto) AsHelperThread(F&& work)
{
    detail::HelperRunning running;
    return work();
}

} // namespace mibble::engine
