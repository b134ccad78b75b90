// Awaitable tasks. A task starts at once and runs to its first real wait. Its frame belongs to the Task object,
// or, once started in a TaskScope, to that scope: destroying the owner destroys the frame where it waits.
#pragma once
#include "engine/core/IntrusiveList.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace mibble::engine {

class TaskScope;
template <typename T = void> class Task;

namespace detail {

void LogEndedTask(std::exception_ptr error);

struct PromiseBase : ListHook {
    std::coroutine_handle<> self;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool detached = false;

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept
        {
            PromiseBase& promise = self.promise();
            if (promise.detached) {
                if (promise.error)
                    LogEndedTask(promise.error);
                self.destroy();
                return std::noop_coroutine();
            }
            if (promise.continuation)
                return std::exchange(promise.continuation, {});
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
};

template <typename T> struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <typename U> void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
};

template <> struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
};

} // namespace detail

template <typename T> class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Done() const { return !_handle || _handle.done(); }
    bool Failed() const { return Error() != nullptr; }
    std::exception_ptr Error() const { return Done() && _handle ? _handle.promise().error : nullptr; }

    // The result of a finished task; rethrows its error.
    decltype(auto) Result()
    {
        auto& promise = _handle.promise();
        if (promise.error)
            std::rethrow_exception(promise.error);
        if constexpr (!std::is_void_v<T>)
            return std::move(*promise.value);
    }

    bool await_ready() const noexcept { return Done(); }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept { _handle.promise().continuation = awaiting; }
    decltype(auto) await_resume() { return Result(); }

    // Hands the frame to a scope; used by TaskScope only.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    void Reset()
    {
        if (_handle)
            std::exchange(_handle, {}).destroy();
    }
    Handle _handle;
};

namespace detail {
template <typename T> Task<T> Promise<T>::get_return_object() noexcept
{
    auto handle = std::coroutine_handle<Promise<T>>::from_promise(*this);
    self = handle;
    return Task<T>(handle);
}
inline Task<void> Promise<void>::get_return_object() noexcept
{
    auto handle = std::coroutine_handle<Promise<void>>::from_promise(*this);
    self = handle;
    return Task<void>(handle);
}
} // namespace detail

// Owns fire-and-forget tasks. When the scope dies, its tasks are destroyed where they wait and never resume.
class TaskScope {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { CancelAll(); }

    // Runs a task to its end in this scope. An error that ends it is logged.
    template <typename T> void Start(Task<T> task)
    {
        if (task.Done()) {
            if (task.Failed())
                detail::LogEndedTask(task.Error());
            return;
        }
        auto handle = task.Release();
        handle.promise().detached = true;
        _running.PushBack(handle.promise());
    }

    void CancelAll()
    {
        while (auto* promise = _running.PopFront())
            promise->self.destroy();
    }

    std::size_t Count() const { return _running.Size(); }

private:
    IntrusiveList<detail::PromiseBase> _running;
};

} // namespace mibble::engine
