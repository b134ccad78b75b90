// A result set by hand and awaited by any number of tasks (shared awaits). Waiters resume in the order they came,
// at the moment the result is set.
#pragma once
#include "engine/core/IntrusiveList.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

namespace mibble::engine {

namespace detail {
struct CompletionWaiter : ListHook {
    std::coroutine_handle<> handle;
};

template <typename T> struct CompletionState {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
    IntrusiveList<CompletionWaiter> waiters;
};
// std::optional cannot hold void, so this state goes without a value.
template <> struct CompletionState<void> {
    std::exception_ptr error;
    bool done = false;
    IntrusiveList<CompletionWaiter> waiters;
};
} // namespace detail

template <typename T = void> class CompletionSource {
public:
    bool Done() const { return _state->done; }

    // Returns false when a result was already set.
    template <typename... U> bool SetResult(U&&... value)
    {
        if (_state->done)
            return false;
        if constexpr (!std::is_void_v<T>)
            _state->value.emplace(std::forward<U>(value)...);
        // The value has to be in place by now, because Finish resumes the waiters inside this
        // call.
        Finish();
        return true;
    }
    // The error must not be null: await_resume tells a failure from a result by this pointer
    // alone.
    bool SetError(std::exception_ptr error)
    {
        if (_state->done)
            return false;
        _state->error = std::move(error);
        Finish();
        return true;
    }

    class Awaiter {
    public:
        // Sharing the state lets the awaiter outlive the source.
        explicit Awaiter(std::shared_ptr<detail::CompletionState<T>> state) : _state(std::move(state)) {}
        bool await_ready() const { return _state->done; }
        void await_suspend(std::coroutine_handle<> handle)
        {
            _waiter.handle = handle;
            _state->waiters.PushBack(_waiter);
        }
        decltype(auto) await_resume()
        {
            if (_state->error)
                std::rethrow_exception(_state->error);
            // Each waiter gets its own copy, because others may still read the stored value.
            if constexpr (!std::is_void_v<T>)
                return T(*_state->value);
        }

    private:
        std::shared_ptr<detail::CompletionState<T>> _state;
        detail::CompletionWaiter _waiter;
    };
    Awaiter operator co_await() const { return Awaiter(_state); }
    Awaiter Wait() const { return Awaiter(_state); }

private:
    void Finish()
    {
        // Set before anyone resumes, so a waiter that awaits this source again goes straight on
        // and a second result is refused.
        _state->done = true;
        // A resumed task may destroy the source, so the copy keeps the list alive. Waiters are
        // popped one by one because the list can change while a task runs.
        auto keep = _state;
        while (auto* waiter = keep->waiters.PopFront())
            waiter->handle.resume();
    }
    std::shared_ptr<detail::CompletionState<T>> _state = std::make_shared<detail::CompletionState<T>>();
};

} // namespace mibble::engine
