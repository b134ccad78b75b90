// Turns one signal of the bus into an awaitable result: true when it comes, false when cancelled first, or when
// the cancelling signal of the two-signal kind comes first.
#pragma once
#include "engine/di/SignalBus.h"
#include "engine/tasks/CompletionSource.h"

#include <optional>

namespace mibble::utils {

// With the default void, the specialization below waits for one signal. The two-signal form
// derives from it and adds a second subscription, overriding each method so that both
// subscriptions end together.
template <typename TAwaitableSignal, typename TCancelationSignal = void> class SignalAwaiter;

template <typename TAwaitableSignal> class SignalAwaiter<TAwaitableSignal, void> {
public:
    explicit SignalAwaiter(engine::SignalBus& signalBus) : _signalBus(signalBus) {}
    virtual ~SignalAwaiter() = default;
    SignalAwaiter(const SignalAwaiter&) = delete;
    SignalAwaiter& operator=(const SignalAwaiter&) = delete;

    // The result may be awaited any number of times.
    virtual engine::CompletionSource<bool> AwaitSignal()
    {
        // Each call starts a new result, and does so before subscribing, so HandleSignal has one
        // to complete.
        _completion.emplace();
        _awaited = _signalBus.Subscribe<TAwaitableSignal>([this](const TAwaitableSignal&) { HandleSignal(); });
        return *_completion;
    }
    virtual void Cancel()
    {
        _awaited.Cancel();
        // Without an earlier AwaitSignal there is no result to complete.
        if (_completion)
            _completion->SetResult(false);
    }
    // Stops listening but leaves the result unset, unlike Cancel, which completes it with false.
    virtual void Destroy() { _awaited.Cancel(); }

protected:
    virtual void HandleSignal()
    {
        _awaited.Cancel();
        _completion->SetResult(true);
    }
    engine::SignalBus& Bus() { return _signalBus; }

private:
    engine::SignalBus& _signalBus;
    std::optional<engine::CompletionSource<bool>> _completion;
    engine::Subscription _awaited;
};

template <typename TAwaitableSignal, typename TCancelationSignal>
class SignalAwaiter : public SignalAwaiter<TAwaitableSignal, void> {
    using Base = SignalAwaiter<TAwaitableSignal, void>;

public:
    using Base::Base;

    engine::CompletionSource<bool> AwaitSignal() override
    {
        _cancelling = this->Bus().template Subscribe<TCancelationSignal>([this](const TCancelationSignal&) { Cancel(); });
        return Base::AwaitSignal();
    }
    void Cancel() override
    {
        // Both ways of cancelling, by call or by signal, pass through here.
        _cancelling.Cancel();
        Base::Cancel();
    }
    void Destroy() override
    {
        _cancelling.Cancel();
        Base::Destroy();
    }

protected:
    void HandleSignal() override
    {
        // The base's subscription calls this override, since HandleSignal is virtual. Dropping the
        // cancelling subscription first keeps a later cancelling signal from completing the result
        // a second time.
        _cancelling.Cancel();
        Base::HandleSignal();
    }

private:
    engine::Subscription _cancelling;
};

} // namespace mibble::utils
