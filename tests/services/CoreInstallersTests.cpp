/*
 * Composes session, app state, network and scene services in one container, starts them in order
 * and checks how they work together. Composed owns everything they need: a preference store in a
 * temporary folder, fakes for remote config and analytics, and a device that reports no network.
 * The tests then look at shared instances, at signals before and after disposal, and at when the
 * device's word on the network counts.
 */
#include "../platform/TempFolder.h"
#include "ServiceFakes.h"
#include "engine/di/Container.h"
#include "engine/net/HttpClient.h"
#include "engine/ports/Device.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/http/CurlHttp.h"
#include "services/app_state/AppStateInstaller.h"
#include "services/app_state/AppStateService.h"
#include "services/app_state/AppStateSignals.h"
#include "services/network/INetworkService.h"
#include "services/network/NetworkInstaller.h"
#include "services/scenes/IScenesService.h"
#include "services/scenes/ScenesInstaller.h"
#include "services/scenes/TabletDetector.h"
#include "services/session/IAppSessionService.h"
#include "services/session/SessionInstaller.h"
#include "services/session/migrations/Migrator.h"

#include <gtest/gtest.h>

using namespace mibble;
using namespace mibble::services;

namespace {

struct OfflineDevice : engine::IDevice {
    engine::DeviceFacts Facts() override { return {}; }
    bool NetworkReachable() override { return false; }
};

// The core services composed as the app composes them, and started in the order of start-up.
struct Composed {
    explicit Composed(bool anyRemoteAddress)
    {
        // These instances are bound before the installers run, so they are in place when a service
        // is resolved.
        container.BindInstance(bus);
        container.BindInstance<remote_config::IRemoteConfigService>(remoteConfig);
        container.BindInstance<analytics::IAnalyticsService>(analytics);
        session::InstallSession(container, store, running.clock, "2.1");
        app_state::InstallAppState(container, running.engine, http, device, { "https://status.example", anyRemoteAddress });
        network::InstallNetwork(container);
        scenes::InstallScenes(container, running.engine);

        auto& sessions = container.Resolve<session::IAppSessionService>();
        // The session starts first because the migrator is run with the session number read from
        // it.
        sessions.Bootstrap();
        container.Resolve<session::Migrator>().Run(sessions.GetSessionNumber());
        (void)container.Resolve<app_state::IAppStateService>().Bootstrap();
        container.Resolve<network::INetworkService>().Bootstrap();
    }
    // Runs before any member is destroyed, so services are let go while the engine, store and bus
    // they were given still exist. A test may already have disposed of the container, so a second
    // call has to do no harm.
    ~Composed() { container.Dispose(); }

    std::vector<std::string> log;
    fixtures::RunningEngine running;
    fixtures::TempFolder folder;
    platform::PosixFileSystem files;
    // Built from files and folder, so it must be declared after both.
    engine::PreferenceStore store { files, folder / "preferences.json" };
    platform::CurlHttp curl;
    engine::HttpClient http { curl };
    OfflineDevice device;
    engine::SignalBus bus;
    fixtures::FakeRemoteConfig remoteConfig;
    fixtures::FakeAnalytics analytics { log };
    engine::Container container;
};

TEST(CoreInstallers, OneAppStateServiceServesBothItsInterfaces)
{
    Composed app(false);
    auto& service = app.container.Resolve<app_state::IAppStateService>();
    // The two interfaces are unrelated types, so both are cast to the concrete service before
    // their addresses are compared.
    EXPECT_EQ(dynamic_cast<app_state::AppStateService*>(&app.container.Resolve<saving::ILifecycleEvents>()),
        dynamic_cast<app_state::AppStateService*>(&service));
    // The version was passed in as "2.1" and is stored with three parts.
    EXPECT_EQ(app.store.GetString("INSTALL_VERTION"), "2.1.0");
    EXPECT_NO_THROW(app.container.Resolve<scenes::IScenesService>());
    EXPECT_FALSE(app.container.Resolve<scenes::TabletDetector>().IsTablet());

    int signals = 0;
    auto counting = app.bus.Subscribe<app_state::AppStateChangeSignal>([&](const auto&) { ++signals; });
    app.running.engine.Inject(engine::FocusEvent { false });
    app.running.engine.Frame(0.02);
    // Losing focus raised one signal. Regaining it after disposal would raise a second if the
    // service were still listening, so the count staying at 1 shows that it let go of the engine.
    app.container.Dispose();
    app.running.engine.Inject(engine::FocusEvent { true });
    app.running.engine.Frame(0.02);
    EXPECT_EQ(signals, 1);
}

// Start-up waits for a connection: with nothing remote to reach it comes at once, whatever the system says.
TEST(CoreInstallers, ReachabilityCountsOnlyWhenSomethingRemoteIsSet)
{
    for (bool remote : { false, true }) {
        Composed app(remote);
        app.running.Step(1);
        // The device reports no network in both rounds. With no remote address that is ignored and
        // a connection is reported; with one it counts, and there is none.
        EXPECT_EQ(app.container.Resolve<network::INetworkService>().HasConnection(), !remote) << remote;
        EXPECT_EQ(app.http.InFlight(), 0u);
    }
}

} // namespace
