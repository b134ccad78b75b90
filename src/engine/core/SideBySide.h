// Work that would hold up a start, split over a few threads: decoding the sounds and a screen's pictures.
#pragma once
#include <cstddef>
#include <exception>
#include <functional>
#include <vector>

namespace mibble::engine {

// Calls `work(i)` once for each i below `count`, on the calling thread and up to three helpers, and returns when all
// are done. What each call threw is kept at its index (null where it did not throw).
std::vector<std::exception_ptr> SideBySide(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace mibble::engine
