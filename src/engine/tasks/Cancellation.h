// Cooperative cancellation: a cancelled source wakes every wait registered with its tokens, which then throw.
#pragma once
#include "engine/core/IntrusiveList.h"

#include <functional>
#include <memory>
#include <stdexcept>

namespace mibble::engine {

struct OperationCancelled : std::runtime_error {
    OperationCancelled() : std::runtime_error("operation cancelled") {}
};

// Only a tag: it gives CancelHook a list hook type of its own, so a WaitNode can be in a wait list
// and a cancel list at once.
struct CancelTag;

class CancelHook : public BasicListHook<CancelTag> {
public:
    virtual void OnCancel() = 0;

protected:
    ~CancelHook() = default;
};

namespace detail {
struct CancelState {
    bool cancelled = false;
    IntrusiveList<CancelHook, CancelTag> hooks;
};
} // namespace detail

class CancellationToken {
public:
    // A token without state is never cancelled, and Register ignores hooks given to it.
    CancellationToken() = default;
    bool Cancelled() const { return _state && _state->cancelled; }
    void ThrowIfCancelled() const
    {
        if (Cancelled())
            throw OperationCancelled();
    }
    // The hook unlinks itself when destroyed.
    void Register(CancelHook& hook) const
    {
        // A hook that comes after the cancellation is not linked and gets no OnCancel, so the
        // caller has to check the token itself.
        if (_state && !_state->cancelled)
            _state->hooks.PushBack(hook);
    }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::CancelState> _state;
};

class CancellationSource {
public:
    CancellationToken Token() const { return CancellationToken(_state); }
    bool Cancelled() const { return _state->cancelled; }
    void Cancel()
    {
        if (_state->cancelled)
            return;
        // Set before the hooks run, so that a hook registered from OnCancel is refused and the
        // loop ends.
        _state->cancelled = true;
        // OnCancel may destroy this source, so the copy keeps the state alive for the loop.
        auto keep = _state;
        while (auto* hook = keep->hooks.PopFront())
            hook->OnCancel();
    }

private:
    std::shared_ptr<detail::CancelState> _state = std::make_shared<detail::CancelState>();
};

} // namespace mibble::engine
