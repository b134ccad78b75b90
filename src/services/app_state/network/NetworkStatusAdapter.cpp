/*
 * Keeps one known state and lets listeners hear only real changes to it, whichever loop or caller
 * found them.
 */
#include "services/app_state/network/NetworkStatusAdapter.h"

#include "engine/tasks/Waits.h"

namespace mibble::services::app_state {

// `_reachable` is declared before `_isConnected`, so the query is ready when it gives the starting
// state.
NetworkStatusAdapter::NetworkStatusAdapter(ReachabilityQuery reachable, int connectionTestIntervalSeconds)
    : _reachable(std::move(reachable))
    , _connectionTestInterval(connectionTestIntervalSeconds)
    , _isConnected(_reachable())
{
}

void NetworkStatusAdapter::Start()
{
    // A second start while the loops still run would double them.
    if (_isRunning)
        return;
    _isRunning = true;
    // After a Stop the old loop may still be waiting in its delay; with `_isRunning` true again it
    // would carry on beside the new one.
    _scope.CancelAll();
    _scope.Start(TestLoop());
    StartLoops();
}

void NetworkStatusAdapter::TryUpdateStatus(bool status)
{
    if (status == _isConnected)
        return;
    _isConnected = status;
    _onStatusChange.Raise(status);
}

engine::Task<> NetworkStatusAdapter::TestLoop()
{
    while (_isRunning) {
        co_await TestActualConnection(-1);
        co_await engine::Delay(_connectionTestInterval);
    }
}

} // namespace mibble::services::app_state
