// One way of testing connectivity, with a background loop that reports each change to its listeners.
#pragma once
#include "engine/di/SignalBus.h"
#include "engine/tasks/Task.h"

#include <functional>

namespace mibble::services::app_state {

class INetworkStatusAdapter {
public:
    using Listener = std::function<void(bool isConnected)>;

    virtual ~INetworkStatusAdapter() = default;
    virtual bool IsConnected() const = 0;
    virtual void Start() = 0;
    // The loops end at their next check.
    virtual void Stop() = 0;
    // Never fails: a test that goes wrong in any way counts as offline.
    virtual engine::Task<bool> TestActualConnection(int timeoutSeconds) = 0;
    // Listening ends with the subscription.
    [[nodiscard]] virtual engine::Subscription AddStatusChangeListener(Listener listener) = 0;
};

} // namespace mibble::services::app_state
