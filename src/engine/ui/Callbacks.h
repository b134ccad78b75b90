// A list of callbacks raised together. Each ends when its subscription dies, and the list may change while raised.
#pragma once
#include "engine/di/SignalBus.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace mibble::engine {

// Whether setting a value raises its callbacks.
enum class Notify { Yes, No };

template <typename... A> class Callbacks {
public:
    [[nodiscard]] Subscription Add(std::function<void(A...)> callback)
    {
        auto alive = std::make_shared<bool>(true);
        _list.emplace_back(alive, std::move(callback));
        return Subscription(alive);
    }

    void Raise(const A&... args)
    {
        std::erase_if(_list, [](auto& entry) { return !*entry.first; });
        auto snapshot = _list;
        for (auto& [alive, callback] : snapshot)
            if (*alive)
                callback(args...);
    }

    bool Empty() const
    {
        return std::none_of(_list.begin(), _list.end(), [](auto& entry) { return *entry.first; });
    }

private:
    std::vector<std::pair<std::shared_ptr<bool>, std::function<void(A...)>>> _list;
};

} // namespace mibble::engine
