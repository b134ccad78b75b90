#include "services/network/NetworkService.h"

#include "engine/di/SignalBus.h"
#include "engine/tasks/Waits.h"
#include "services/app_state/IAppStateService.h"
#include "services/network/NetworkSignals.h"

namespace mibble::services::network {

NetworkService::NetworkService(engine::SignalBus& signalBus, app_state::IAppStateService& appState)
    : _signalBus(signalBus)
    , _appState(appState)
{
}

engine::Task<> NetworkService::StartPolling()
{
    if (_loopRunning && _isPolling)
        co_return;
    _isPolling = true;
    _loopRunning = true;
    // A loop stopped and then started again before it noticed sees a newer number, and ends.
    const std::uint64_t loop = ++_loop;
    // However the loop ends, even by a failed test, a retry may start the next one.
    struct LoopEnd {
        NetworkService& service;
        std::uint64_t loop;
        ~LoopEnd()
        {
            if (loop == service._loop)
                service._loopRunning = false;
        }
    } end { *this, loop };
    while (_isPolling && loop == _loop) {
        co_await Test();
        co_await engine::Delay(kNetworkCheckInterval);
    }
}

engine::Task<> NetworkService::RetryConnection()
{
    co_await Test();
    if (!_loopRunning)
        _tasks.Start(StartPolling());
}

engine::Task<> NetworkService::Test()
{
    _hasConnection = co_await _appState.TestNetworkConnection(kNetworkCheckTimeout);
    if (_hasConnection != _signalled) {
        _signalled = _hasConnection;
        _signalBus.Fire(NetworkStatusChangeSignal { _hasConnection });
    }
}

} // namespace mibble::services::network
