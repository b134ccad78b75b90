// The waits a task can make on the frame clock. Each is an awaitable value: `co_await Delay(0.5);`.
#pragma once
#include "engine/core/HelperThreads.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

#include <chrono>
#include <functional>
#include <future>
#include <vector>

namespace mibble::engine {

namespace detail {
class WaitAwaiter {
public:
    explicit WaitAwaiter(CancellationToken token) : _token(std::move(token)) {}
    void await_resume() { _node.ThrowIfCancelled(); }

protected:
    void Arm(std::coroutine_handle<> handle)
    {
        _node.handle = handle;
        _token.Register(_node);
    }
    bool CancelledAlready() const { return _token.Cancelled(); }
    WaitNode _node;
    CancellationToken _token;
};
} // namespace detail

// Resumes once `seconds` of frame time have passed; a wait of 0 or less still yields to the next frame.
class Delay : public detail::WaitAwaiter {
public:
    explicit Delay(double seconds, CancellationToken token = {}) : WaitAwaiter(std::move(token)), _seconds(seconds) {}
    bool await_ready()
    {
        _node.cancelled = CancelledAlready();
        return _node.cancelled;
    }
    void await_suspend(std::coroutine_handle<> handle)
    {
        Arm(handle);
        if (_seconds <= 0)
            Scheduler::Current().WaitNextFrame(_node);
        else
            Scheduler::Current().WaitFor(_node, _seconds);
    }

private:
    double _seconds;
};

class NextFrame : public detail::WaitAwaiter {
public:
    explicit NextFrame(CancellationToken token = {}) : WaitAwaiter(std::move(token)) {}
    bool await_ready()
    {
        _node.cancelled = CancelledAlready();
        return _node.cancelled;
    }
    void await_suspend(std::coroutine_handle<> handle)
    {
        Arm(handle);
        Scheduler::Current().WaitNextFrame(_node);
    }
};

// Resumes at the first frame at which the condition holds; at once when it holds already.
class WaitUntil : public detail::WaitAwaiter {
public:
    explicit WaitUntil(std::function<bool()> condition, CancellationToken token = {})
        : WaitAwaiter(std::move(token)), _condition(std::move(condition))
    {
    }
    bool await_ready()
    {
        _node.cancelled = CancelledAlready();
        return _node.cancelled || _condition();
    }
    void await_suspend(std::coroutine_handle<> handle)
    {
        Arm(handle);
        Scheduler::Current().WaitCondition(_node, std::move(_condition));
    }

private:
    std::function<bool()> _condition;
};

class WaitWhile : public WaitUntil {
public:
    explicit WaitWhile(std::function<bool()> condition, CancellationToken token = {})
        : WaitUntil([c = std::move(condition)] { return !c(); }, std::move(token))
    {
    }
};

// Runs `work` on another thread and resumes on the frame thread once it is done, never before the next frame however
// quick the work was, so what follows runs on the same frame on every run; what it threw is rethrown. Work that would
// hold up a frame, and touches nothing the frame thread changes.
template <typename T> Task<T> OffFrame(std::function<T()> work)
{
    struct Away {
        Scheduler& scheduler;
        explicit Away(Scheduler& s) : scheduler(s) { scheduler.AwayStarted(); }
        ~Away() { scheduler.AwayEnded(); }
    } away(Scheduler::Current());
    auto done = std::async(std::launch::async, [work = std::move(work)] { return AsHelperThread(work); });
    co_await NextFrame();
    co_await WaitUntil([&done] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    co_return done.get();
}

// Waits for every task; the first error, in argument order, ends the wait and is rethrown.
inline Task<> WhenAll(std::vector<Task<>> tasks)
{
    for (auto& task : tasks)
        co_await task;
}

template <typename... T> Task<> WhenAll(Task<T>... tasks)
{
    (co_await tasks, ...);
}

} // namespace mibble::engine
