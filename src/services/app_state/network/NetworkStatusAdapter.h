// What both adapters share: the known state, its listeners and the test loop that runs while started.
#pragma once
#include "services/app_state/network/INetworkStatusAdapter.h"
#include "utils/events/ListenerList.h"

#include <functional>

namespace mibble::services::app_state {

// Whether the operating system has a way out of the machine, or true when there is nothing remote to reach.
using ReachabilityQuery = std::function<bool()>;

class NetworkStatusAdapter : public INetworkStatusAdapter {
public:
    bool IsConnected() const override { return _isConnected; }
    void Start() override;
    void Stop() override { _isRunning = false; }
    engine::Subscription AddStatusChangeListener(Listener listener) override { return _onStatusChange.Add(std::move(listener)); }

    // Sets the state and tells the listeners, when it differs.
    void TryUpdateStatus(bool status);

protected:
    NetworkStatusAdapter(ReachabilityQuery reachable, int connectionTestIntervalSeconds);
    // Extra loops that run beside the test loop while started.
    virtual void StartLoops() { }
    bool Running() const { return _isRunning; }
    bool Reachable() const { return _reachable(); }
    engine::TaskScope& Scope() { return _scope; }

private:
    engine::Task<> TestLoop();

    ReachabilityQuery _reachable;
    int _connectionTestInterval;
    bool _isRunning = false;
    bool _isConnected;
    utils::ListenerList<bool> _onStatusChange;
    // Last member: the loops die before the state they read.
    engine::TaskScope _scope;
};

} // namespace mibble::services::app_state
