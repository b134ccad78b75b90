// Reuses instances instead of making and destroying them. The pool keeps the book of which are in use; what making,
// preparing and retiring one means is handed in. An instance is freed only when its retirement says it is done,
// so a delayed hide keeps it out of reach until it has finished.
#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace mibble::engine {

template <typename T> class ObjectPool {
public:
    struct Strategies {
        std::function<T()> create;
        // Prepares an instance for use (place it, show it); may be empty.
        std::function<void(T&)> spawn;
        // Retires an instance (hide it, maybe later) and calls `done` when it has; empty frees at once.
        std::function<void(T&, std::function<void()> done)> despawn;
    };
    // Picks one of the free instances by index, or none to have a new one made.
    using Selector = std::function<std::optional<std::size_t>(std::span<const T> free)>;

    explicit ObjectPool(Strategies strategies, std::vector<T> premade = {}, std::size_t initialSize = 0)
        : _strategies(std::move(strategies))
    {
        if (!_strategies.create)
            throw std::invalid_argument("an object pool needs a way to create instances");
        for (auto& item : premade)
            Add(std::move(item));
        Populate(initialSize);
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    void Populate(std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            Add(_strategies.create());
    }

    // The first free instance, or the selector's choice; a new one when none is free or chosen.
    T Spawn(const Selector& select = {})
    {
        std::optional<std::size_t> index;
        if (select) {
            std::vector<T> free;
            std::vector<std::size_t> where;
            for (std::size_t i = 0; i < _state->items.size(); ++i)
                if (!_state->items[i].second)
                    free.push_back(_state->items[i].first), where.push_back(i);
            if (auto chosen = select(free); chosen && *chosen < where.size())
                index = where[*chosen];
        } else {
            auto it = std::find_if(_state->items.begin(), _state->items.end(), [](auto& item) { return !item.second; });
            if (it != _state->items.end())
                index = static_cast<std::size_t>(it - _state->items.begin());
        }
        if (!index) {
            Add(_strategies.create());
            index = _state->items.size() - 1;
        }
        auto& [item, inUse] = _state->items[*index];
        inUse = true;
        if (_strategies.spawn)
            _strategies.spawn(item);
        return item;
    }

    void Despawn(const T& item)
    {
        auto it = Find(item);
        if (it == _state->items.end())
            throw std::invalid_argument("the pool does not know that instance");
        std::weak_ptr<State> state = _state;
        auto done = [state, item] {
            if (auto s = state.lock())
                for (auto& entry : s->items)
                    if (entry.first == item)
                        entry.second = false;
        };
        if (_strategies.despawn)
            _strategies.despawn(it->first, done);
        else
            done();
    }

    std::size_t Size() const { return _state->items.size(); }
    std::size_t InUseCount() const
    {
        return static_cast<std::size_t>(std::count_if(_state->items.begin(), _state->items.end(), [](auto& item) { return item.second; }));
    }
    bool InUse(const T& item) const
    {
        auto it = Find(item);
        return it != _state->items.end() && it->second;
    }

private:
    struct State {
        std::vector<std::pair<T, bool>> items;
    };
    void Add(T item)
    {
        if (Find(item) != _state->items.end())
            throw std::invalid_argument("that instance is in the pool already");
        _state->items.emplace_back(std::move(item), false);
    }
    auto Find(const T& item) const
    {
        return std::find_if(_state->items.begin(), _state->items.end(), [&](auto& entry) { return entry.first == item; });
    }

    Strategies _strategies;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace mibble::engine
