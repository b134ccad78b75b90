// Typed signals. Every signal may be fired with no subscriber. A subscription ends when its token dies, and the
// list may change while a signal is being raised.
#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace mibble::engine {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> alive) : _alive(std::move(alive)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept
    {
        // The subscription held until now ends here, before the new one is taken over.
        Cancel();
        _alive = std::move(other._alive);
        return *this;
    }
    ~Subscription() { Cancel(); }
    void Cancel()
    {
        // The flag is shared with the bus, which only reads it; the handler itself is removed at
        // the next Fire of that signal.
        if (_alive)
            *_alive = false;
        _alive.reset();
    }
    bool Active() const { return _alive && *_alive; }

private:
    std::shared_ptr<bool> _alive;
};

class SignalBus {
public:
    template <typename S> [[nodiscard]] Subscription Subscribe(std::function<void(const S&)> handler)
    {
        auto alive = std::make_shared<bool>(true);
        // Handlers of all signals share one type by taking a void pointer; the map key ensures it
        // points at an S.
        _handlers[typeid(S)].push_back(Handler{alive, [h = std::move(handler)](const void* s) { h(*static_cast<const S*>(s)); }});
        return Subscription(alive);
    }

    template <typename S> void Fire(const S& signal = S{})
    {
        auto it = _handlers.find(typeid(S));
        if (it == _handlers.end())
            return;
        auto& list = it->second;
        std::erase_if(list, [](const Handler& h) { return !*h.alive; });
        // A handler may subscribe or cancel during the call. Newcomers join the list but not this
        // copy, so they first hear the next signal; the check of the flag skips those cancelled by
        // an earlier handler.
        auto snapshot = list;
        for (auto& handler : snapshot)
            if (*handler.alive)
                handler.call(&signal);
    }

    template <typename S> std::size_t SubscriberCount() const
    {
        auto it = _handlers.find(typeid(S));
        if (it == _handlers.end())
            return 0;
        // Cancelled handlers may still be listed, so only live ones count.
        return std::count_if(it->second.begin(), it->second.end(), [](const Handler& h) { return *h.alive; });
    }

private:
    struct Handler {
        std::shared_ptr<bool> alive;
        std::function<void(const void*)> call;
    };
    std::unordered_map<std::type_index, std::vector<Handler>> _handlers;
};

} // namespace mibble::engine
