// Runs a save some time after it was asked for, unless another action was given in between. Saves still waiting
// at an orderly quit run then, through the PendingSaves they were made with.
#pragma once
#include "engine/tasks/Task.h"

#include <functional>
#include <memory>
#include <vector>

namespace mibble::corvel {

class DebounceDispatcher;

class PendingSaves {
public:
    // Runs every waiting save once, at once. A save that throws is logged and the others still run.
    void Flush();

private:
    friend class DebounceDispatcher;
    std::vector<DebounceDispatcher*> _dispatchers;
};

class DebounceDispatcher {
public:
    // Actions are compared by identity: the same shared action, or another one.
    using Action = std::shared_ptr<const std::function<void()>>;

    DebounceDispatcher(PendingSaves& pending, int debounceMs);
    ~DebounceDispatcher();
    DebounceDispatcher(const DebounceDispatcher&) = delete;
    DebounceDispatcher& operator=(const DebounceDispatcher&) = delete;

    void Dispatch(Action debouncedAction);
    void Flush();

    static Action MakeAction(std::function<void()> run) { return std::make_shared<const std::function<void()>>(std::move(run)); }

private:
    engine::Task<> WaitThenRun(Action action);

    PendingSaves& _pending;
    int _debounceMs;
    Action _prevDebouncedAction;
    engine::TaskScope _waits;
};

} // namespace mibble::corvel
