// Polls the connection through the app state service: one loop, a test every few seconds after the last one
// ended, online or not, and one signal per change.
#pragma once
#include "engine/tasks/Task.h"
#include "services/network/INetworkService.h"

#include <cstdint>

namespace mibble::engine {
class SignalBus;
}
namespace mibble::services::app_state {
class IAppStateService;
}

namespace mibble::services::network {

class NetworkService final : public INetworkService {
public:
    static constexpr double kNetworkCheckInterval = 3;
    static constexpr int kNetworkCheckTimeout = 10;

    NetworkService(engine::SignalBus& signalBus, app_state::IAppStateService& appState);

    bool HasConnection() const override { return _hasConnection; }
    void Bootstrap() override { _tasks.Start(StartPolling()); }
    engine::Task<> RetryConnection() override;

    // Ends at once when a loop already runs.
    engine::Task<> StartPolling();
    // The loop ends after its current step.
    void StopPolling() { _isPolling = false; }

private:
    engine::Task<> Test();

    engine::SignalBus& _signalBus;
    app_state::IAppStateService& _appState;
    bool _hasConnection = false;
    // What the last signal said; until a test fails the service counts as online, so the first failure is news.
    bool _signalled = true;
    bool _isPolling = false;
    bool _loopRunning = false;
    std::uint64_t _loop = 0;
    engine::TaskScope _tasks;
};

} // namespace mibble::services::network
