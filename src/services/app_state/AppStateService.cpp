/*
 * Brings connectivity and lifecycle events together in one service. Bootstrap starts two tasks,
 * creates the adapter between them and hooks the engine. Focus and network events update the
 * stored state before going out as signals, while pause and quit store nothing. OnFocusChanged and
 * OnQuit subscribe to the bus, so their handlers hear the re-broadcast and not the engine.
 */
#include "services/app_state/AppStateService.h"

#include "engine/app/Engine.h"
#include "analytics/service/IAnalyticsService.h"
#include "services/app_state/AppStateSignals.h"
#include "services/remote_config/IRemoteConfigService.h"

#include <stdexcept>

namespace mibble::services::app_state {

AppStateService::AppStateService(engine::SignalBus& signalBus, engine::Engine& engine, remote_config::IRemoteConfigService& remoteConfig,
    mibble::analytics::IAnalyticsService& analytics, INetworkStatusAdapterFactory& adapters)
    : _signalBus(signalBus)
    , _engine(engine)
    , _remoteConfig(remoteConfig)
    , _analytics(analytics)
    , _adapters(adapters)
{
}

AppStateService::~AppStateService() = default;

engine::Task<> AppStateService::Bootstrap()
{
    _tasks.Start(ReadRemoteFlag());
    // Must come before FirstNetworkTest, which uses the adapter without a null check.
    CreateAdapter();
    _tasks.Start(FirstNetworkTest());

    _quitProvider = std::make_unique<AppQuitEventProvider>(_engine);
    _quitProvider->SetAppQuitHandler([this] { HandleAppQuitEvent(); });
    _pauseProvider = std::make_unique<AppPauseEventProvider>(_engine);
    _pauseProvider->SetAppPauseHandler([this](bool paused) { HandleAppPauseEvent(paused); });

    _focusSubscription = _engine.OnFocus([this](bool hasFocus) { AppStateChangeListener(hasFocus); });
    co_return;
}

// Remote configuration is ready only later in start-up, after the adapter below is made: the flag is stored then,
// and the adapter in use stays.
engine::Task<> AppStateService::ReadRemoteFlag()
{
    co_await _remoteConfig.InitializationAwaiter();
    _requestableCheckNetworkStatus = _remoteConfig.GetValue(kNetworkStatusByRequestKey).BoolValue();
}

void AppStateService::CreateAdapter()
{
    // With the request adapter a download gets 5 seconds and the loop waits 7 between tests; the
    // system adapter needs only the 7.
    _networkStatusAdapter = _requestableCheckNetworkStatus ? _adapters.CreateRequestAdapter(kRequestTimeout, kTestInterval)
                                                           : _adapters.CreateSystemAdapter(kTestInterval);
    // A provisional answer from the adapter's construction, in force until the first test returns.
    _hasNetworkConnection = _networkStatusAdapter->IsConnected();
}

// The first result is the starting state, not news: no signal for it.
engine::Task<> AppStateService::FirstNetworkTest()
{
    _hasNetworkConnection = co_await _networkStatusAdapter->TestActualConnection(kFirstTestTimeout);
    // Subscribed only after the first test, so a change found by that test reaches no listener
    // here; Start follows, so changes found by the loop do.
    _adapterSubscription
        = _networkStatusAdapter->AddStatusChangeListener([this](bool connected) { NetworkStatusChangeListener(connected); });
    _networkStatusAdapter->Start();
}

// Not a coroutine, so the exception leaves the call itself and not the awaited task.
engine::Task<bool> AppStateService::TestNetworkConnection(int timeoutSeconds)
{
    if (!_networkStatusAdapter)
        throw std::logic_error("the network was tested before the app state service was bootstrapped");
    return _networkStatusAdapter->TestActualConnection(timeoutSeconds);
}

engine::Subscription AppStateService::OnFocusChanged(std::function<void(bool)> handler)
{
    return _signalBus.Subscribe<AppStateChangeSignal>(
        [handler = std::move(handler)](const AppStateChangeSignal& s) { handler(s.HasFocus); });
}

engine::Subscription AppStateService::OnQuit(std::function<void()> handler)
{
    return _signalBus.Subscribe<AppQuitSignal>([handler = std::move(handler)](const AppQuitSignal&) { handler(); });
}

void AppStateService::Dispose()
{
    // Null when Dispose comes before Bootstrap.
    if (_networkStatusAdapter)
        _networkStatusAdapter->Stop();
    _adapterSubscription.Cancel();
    _focusSubscription.Cancel();
}

void AppStateService::AppStateChangeListener(bool hasFocus)
{
    // Stored before the signal, so a subscriber that asks HasFocus sees the new value.
    _hasFocus = hasFocus;
    _analytics.TrackEvent("app", hasFocus ? "foreground" : "background");
    _signalBus.Fire(AppStateChangeSignal { hasFocus });
}

void AppStateService::HandleAppPauseEvent(bool pauseStatus) { _signalBus.Fire(AppPauseSignal { pauseStatus }); }

void AppStateService::HandleAppQuitEvent()
{
    _analytics.TrackEvent("app", "quit");
    _signalBus.Fire(AppQuitSignal {});
}

void AppStateService::NetworkStatusChangeListener(bool isConnected)
{
    // Reached only on a change, as the adapter filters out repeated results.
    _hasNetworkConnection = isConnected;
    _signalBus.Fire(AppNetworkStatusChangeSignal { isConnected });
}

} // namespace mibble::services::app_state
