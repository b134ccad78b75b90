// Announces every change of a navigator's active screen.
#pragma once
#include "utils/events/ListenerList.h"

namespace mibble::navigation {

// `screen` is the screen that has just become active; null when the navigator became empty.
template <typename T> struct NavigationEvent {
    T* screen = nullptr;
};

template <typename T> class INavigationEventsProvider {
public:
    using Listener = std::function<void(const NavigationEvent<T>&)>;
    virtual ~INavigationEventsProvider() = default;
    // The listener stays until the subscription ends.
    [[nodiscard]] virtual engine::Subscription AddOnActiveScreenChangeListener(Listener listener) = 0;
};

template <typename T> class NavigationEventsProvider : public INavigationEventsProvider<T> {
public:
    using typename INavigationEventsProvider<T>::Listener;
    [[nodiscard]] engine::Subscription AddOnActiveScreenChangeListener(Listener listener) override
    {
        return _onActiveScreenChange.Add(std::move(listener));
    }
    void HandleActiveScreenChange(T* activeScreen) { _onActiveScreenChange.Raise(NavigationEvent<T>{activeScreen}); }

private:
    utils::ListenerList<NavigationEvent<T>> _onActiveScreenChange;
};

} // namespace mibble::navigation
