/*
 * Delays a save and drops it if a different action replaces it meanwhile. Each dispatcher
 * registers with its PendingSaves, which must outlive it and flushes them all at quit.
 */
#include "corvel/core/DebounceDispatcher.h"

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

#include <algorithm>

namespace mibble::corvel {

void PendingSaves::Flush()
{
    for (auto* dispatcher : _dispatchers)
        dispatcher->Flush();
}

DebounceDispatcher::DebounceDispatcher(PendingSaves& pending, int debounceMs) : _pending(pending), _debounceMs(debounceMs)
{
    _pending._dispatchers.push_back(this);
}

// Without this, a later flush would call a dispatcher that is gone.
DebounceDispatcher::~DebounceDispatcher() { std::erase(_pending._dispatchers, this); }

void DebounceDispatcher::Dispatch(Action debouncedAction)
{
    _prevDebouncedAction = debouncedAction;
    _waits.Start(WaitThenRun(std::move(debouncedAction)));
}

engine::Task<> DebounceDispatcher::WaitThenRun(Action action)
{
    co_await engine::Delay(_debounceMs / 1000.0);
    // With A and then B given inside the delay, A's wait finds B here and does nothing; B's wait
    // runs B.
    if (_prevDebouncedAction == action)
        (*action)();
}

void DebounceDispatcher::Flush()
{
    // The last action stays stored after it has run, so the waits, not the action, tell whether
    // something is due.
    if (_waits.Count() == 0)
        return;
    // Cancelled first, so that no wait runs the same action again later.
    _waits.CancelAll();
    // Whether one action or many were waiting, the last one given holds what must be written.
    try {
        if (_prevDebouncedAction)
            (*_prevDebouncedAction)();
    } catch (const std::exception& error) {
        engine::Log::Error("a pending save failed at quit: {}", error.what());
    }
}

} // namespace mibble::corvel
