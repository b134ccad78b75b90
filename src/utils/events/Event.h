// Events anyone may listen to; only the owner, who keeps the invokable kind privately, raises them.
#pragma once
#include "utils/events/ListenerList.h"

namespace mibble::utils {

template <typename... Args> class Event {
public:
    virtual ~Event() = default;
    // The same function added twice is called twice. Dropping or cancelling the subscription removes it.
    [[nodiscard]] engine::Subscription AddListener(typename ListenerList<Args...>::Listener listener)
    {
        return _listeners.Add(std::move(listener));
    }
    // Nobody listens: a caller can skip work done only for listeners.
    bool Empty() const { return _listeners.Empty(); }

protected:
    ListenerList<Args...> _listeners;
};

template <typename... Args> class InvokableEvent : public Event<Args...> {
public:
    void Invoke(const Args&... args) { this->_listeners.Raise(args...); }
};

} // namespace mibble::utils
