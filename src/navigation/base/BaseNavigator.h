// What stack and queue navigators share: the instance manager behind them, their events, and close requests.
#pragma once
#include "navigation/base/ScreenKey.h"
#include "navigation/base/ScreensInstancesManager.h"
#include "navigation/utils/NavigationEvents.h"

#include "engine/core/Weak.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"

#include <map>
#include <random>

namespace mibble::navigation {

// Subclasses supply Current and Back and report each change of the active screen through
// RaiseActiveScreenChange. Close requests for covered screens depend on those reports: without
// one, a pending request never completes.
template <typename T> class BaseNavigator : public engine::Lifetime {
public:
    explicit BaseNavigator(BaseScreensInstancesManager<T>& screensInstancesManager) : _screensInstancesManager(screensInstancesManager) {}
    ~BaseNavigator() override = default;
    BaseNavigator(const BaseNavigator&) = delete;
    BaseNavigator& operator=(const BaseNavigator&) = delete;

    virtual T* Current() const = 0;
    INavigationEventsProvider<T>& EventsProvider() { return _eventsProvider; }
    virtual void Back() = 0;

    // Ends when `screenToClose` has been closed: at once when it is current, else as soon as everything above it
    // is gone and it is closed in its turn.
    engine::Task<> CreateCloseRequest(T& screenToClose)
    {
        if (Current() == &screenToClose) {
            Back();
            return Completed();
        }
        // A repeated request for the same screen waits on the first one's awaiter. A second
        // listener would call Back again for a screen already closed.
        if (auto pending = _closeDelegates.find(&screenToClose); pending != _closeDelegates.end())
            return Await(pending->second.Awaiter);
        CloseDelegate& entry = _closeDelegates[&screenToClose];
        // With A below B below C, a request for A ignores the event for B when C goes and acts on
        // the event for A when B goes. The weak self keeps the listener from touching a navigator
        // that no longer exists.
        entry.Action = _eventsProvider.AddOnActiveScreenChangeListener([self = engine::Weak<BaseNavigator>(this), target = &screenToClose](const NavigationEvent<T>& event) {
            if (event.screen == target && self)
                self->CloseNow(target);
        });
        return Await(entry.Awaiter);
    }

protected:
    template <typename TScreen> TScreen& GetInstanceFor(engine::Container* container, const ContextDecorator& decorator)
    {
        return _screensInstancesManager.template GetInstanceFor<TScreen>(container, decorator);
    }
    void ReleaseInstance(T& instance) { _screensInstancesManager.ReleaseInstance(instance); }
    std::string NewKey() { return NewScreenKey(_random); }
    void RaiseActiveScreenChange(T* screen) { _eventsProvider.HandleActiveScreenChange(screen); }

private:
    struct CloseDelegate {
        engine::CompletionSource<> Awaiter;
        engine::Subscription Action;
    };
    // The entry leaves the map before its awaiter is completed, so code resumed by SetResult finds
    // no stale request for this screen. The extracted node keeps the awaiter and subscription
    // alive until the function returns. Back may itself make another requested screen active and
    // so enter here again for that one; each call removes only its own entry.
    void CloseNow(T* target)
    {
        Back();
        auto node = _closeDelegates.extract(target);
        node.mapped().Action.Cancel();
        node.mapped().Awaiter.SetResult();
    }
    static engine::Task<> Completed() { co_return; }
    // Takes the source by value so that the coroutine's frame holds it; a reference would dangle
    // once CloseNow drops the map entry.
    static engine::Task<> Await(engine::CompletionSource<> source) { co_await source; }

    BaseScreensInstancesManager<T>& _screensInstancesManager;
    NavigationEventsProvider<T> _eventsProvider;
    std::map<T*, CloseDelegate> _closeDelegates;
    // The seed is the same for each navigator, so keys tell showings apart within one navigator
    // but not between two.
    std::mt19937_64 _random{0x6d6962626c65};
};

} // namespace mibble::navigation
