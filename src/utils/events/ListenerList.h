// Listeners called in the order added until their subscription dies. Raising works on a copy of the list, so a
// listener may add or remove listeners while it is being called; one added then waits for the next raise.
#pragma once
#include "engine/di/SignalBus.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace mibble::utils {

template <typename... Args> class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    [[nodiscard]] engine::Subscription Add(Listener listener)
    {
        Prune();
        auto alive = std::make_shared<bool>(true);
        _entries.push_back({alive, std::make_shared<Listener>(std::move(listener))});
        return engine::Subscription(alive);
    }

    void Raise(const Args&... args)
    {
        Prune();
        auto snapshot = _entries;
        for (auto& entry : snapshot)
            if (*entry.alive)
                (*entry.call)(args...);
    }

    bool Empty() const
    {
        return std::none_of(_entries.begin(), _entries.end(), [](const Entry& e) { return *e.alive; });
    }

private:
    struct Entry {
        std::shared_ptr<bool> alive;
        std::shared_ptr<Listener> call;
    };
    void Prune() { std::erase_if(_entries, [](const Entry& e) { return !*e.alive; }); }

    std::vector<Entry> _entries;
};

} // namespace mibble::utils
