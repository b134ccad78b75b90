#include "engine/core/SideBySide.h"

#include "engine/core/HelperThreads.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace mibble::engine {

std::vector<std::exception_ptr> SideBySide(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    auto take = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    // Each thread takes whichever item is next, so one long item does not hold back the rest.
    unsigned helpers = std::min({3u, std::max(1u, std::thread::hardware_concurrency()) - 1, unsigned(count ? count - 1 : 0)});
    {
        std::vector<std::jthread> threads;
        for (unsigned t = 0; t < helpers; ++t)
            threads.emplace_back([&take] { AsHelperThread(take); });
        take();
    }
    return failures;
}

} // namespace mibble::engine
