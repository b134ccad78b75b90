// The one place that hears the platform's focus, pause and quit and the network's comings and goings, keeps the
// current state, re-broadcasts each on the signal bus and sends the "app" analytics events.
#pragma once
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "services/app_state/AppEventProviders.h"
#include "services/app_state/IAppStateService.h"
#include "services/app_state/network/INetworkStatusAdapterFactory.h"
#include "services/saving/ILifecycleEvents.h"

#include <memory>

namespace mibble::engine {
class Engine;
}
namespace mibble::analytics {
class IAnalyticsService;
}
namespace mibble::services::remote_config {
class IRemoteConfigService;
}

namespace mibble::services::app_state {

class AppStateService final : public IAppStateService, public saving::ILifecycleEvents, public engine::Disposable {
public:
    static constexpr const char* kNetworkStatusByRequestKey = "networkStatusByRequest";
    static constexpr int kRequestTimeout = 5;
    static constexpr int kTestInterval = 7;
    static constexpr int kFirstTestTimeout = 3;

    AppStateService(engine::SignalBus& signalBus, engine::Engine& engine, remote_config::IRemoteConfigService& remoteConfig,
        mibble::analytics::IAnalyticsService& analytics, INetworkStatusAdapterFactory& adapters);
    ~AppStateService() override;

    bool HasFocus() const override { return _hasFocus; }
    bool HasNetworkConnection() const override { return _hasNetworkConnection; }
    engine::Task<> Bootstrap() override;
    engine::Task<bool> TestNetworkConnection(int timeoutSeconds) override;

    engine::Subscription OnFocusChanged(std::function<void(bool)> handler) override;
    engine::Subscription OnQuit(std::function<void()> handler) override;

    // Stops the adapter and stops listening to it and to the engine.
    void Dispose() override;

private:
    engine::Task<> ReadRemoteFlag();
    void CreateAdapter();
    engine::Task<> FirstNetworkTest();

    void AppStateChangeListener(bool hasFocus);
    void HandleAppPauseEvent(bool pauseStatus);
    void HandleAppQuitEvent();
    void NetworkStatusChangeListener(bool isConnected);

    engine::SignalBus& _signalBus;
    engine::Engine& _engine;
    remote_config::IRemoteConfigService& _remoteConfig;
    mibble::analytics::IAnalyticsService& _analytics;
    INetworkStatusAdapterFactory& _adapters;

    // The window counts as focused until the system says otherwise.
    bool _hasFocus = true;
    bool _hasNetworkConnection = false;
    bool _requestableCheckNetworkStatus = false;
    std::unique_ptr<INetworkStatusAdapter> _networkStatusAdapter;
    std::unique_ptr<AppQuitEventProvider> _quitProvider;
    std::unique_ptr<AppPauseEventProvider> _pauseProvider;
    engine::Subscription _adapterSubscription;
    engine::Subscription _focusSubscription;
    engine::TaskScope _tasks;
};

} // namespace mibble::services::app_state
