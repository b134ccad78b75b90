// A uniformly chosen element of any sized range.
#pragma once
#include "engine/ports/Clock.h"

#include <iterator>
#include <ranges>
#include <stdexcept>

namespace mibble::utils {

// Throws std::out_of_range on an empty range: there is no element to give.
template <std::ranges::forward_range R> decltype(auto) GetRandom(R&& range, engine::IRandom& random)
{
    auto count = std::ranges::distance(range);
    if (count <= 0)
        throw std::out_of_range("no random element of an empty collection");
    return *std::ranges::next(std::ranges::begin(range), random.Range(0, static_cast<int>(count)));
}

} // namespace mibble::utils
