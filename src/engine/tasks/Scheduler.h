// Resumes waiting tasks from the frame loop: after a time, on the next frame, or once a condition holds.
#pragma once
#include "engine/core/IntrusiveList.h"
#include "engine/tasks/Cancellation.h"

#include <coroutine>
#include <cstdint>
#include <functional>

namespace mibble::engine {

class Scheduler;

// One suspended wait. It lives in the waiting coroutine's frame, so destroying the frame unlinks it.
class WaitNode : public ListHook, public CancelHook {
public:
    WaitNode() = default;
    WaitNode(const WaitNode&) = delete;
    WaitNode& operator=(const WaitNode&) = delete;
    ~WaitNode() = default;

    void OnCancel() override;
    void ThrowIfCancelled() const
    {
        if (cancelled)
            throw OperationCancelled();
    }

    std::coroutine_handle<> handle;
    Scheduler* scheduler = nullptr;
    double until = 0;
    std::uint64_t frame = 0;
    std::function<bool()> condition;
    bool cancelled = false;
};

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The scheduler of the running app; waits that name none use it.
    static Scheduler& Current();

    double Now() const { return _now; }
    std::uint64_t Frame() const { return _frame; }

    // Advances the clock by one frame and resumes what is due, in the order the waits were made.
    void Step(double deltaSeconds);

    void WaitFor(WaitNode& node, double seconds);
    void WaitNextFrame(WaitNode& node);
    void WaitCondition(WaitNode& node, std::function<bool()> condition);
    void MakeReady(WaitNode& node) { _ready.PushBack(node); }
    // Resumes what became ready outside Step (a cancellation), without advancing time.
    void RunReady();

    std::size_t WaitingCount() const;
    // Waits on work running on another thread (a virtual clock holds still for them, so they end at the same frame
    // every run).
    std::size_t AwayCount() const { return _away; }
    void AwayStarted() { ++_away; }
    void AwayEnded() { --_away; }
    // Seconds until the first wait for a time ends (infinity when none waits for one).
    double UntilNextTimedWait() const;

private:
    double _now = 0;
    std::uint64_t _frame = 0;
    IntrusiveList<WaitNode> _timed;
    IntrusiveList<WaitNode> _frames;
    IntrusiveList<WaitNode> _conditions;
    IntrusiveList<WaitNode> _ready;
    Scheduler* _previous = nullptr;
    std::size_t _away = 0;
};

} // namespace mibble::engine
