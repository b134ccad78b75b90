/*
 * Checks how the app state service turns window events and network reports into state, analytics
 * events and bus signals. The fixture subscribes to the signals and writes them into the same log
 * as the fake analytics, so one comparison proves both content and order. Window events go through
 * the engine's own queue and a frame, while network answers come from a scripted adapter that the
 * service gets from a fake factory. Bootstrap has to run first in a test, since it hooks up the
 * events and makes the adapter.
 */
#include "../../platform/TempFolder.h"
#include "../ServiceFakes.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/files/PosixFileSystem.h"
#include "services/app_state/AppStateService.h"
#include "services/app_state/AppStateSignals.h"
#include "services/saving/SavingService.h"

#include <deque>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace mibble;
using namespace mibble::services::app_state;

namespace {

// Answers tests from a script; a script that runs out throws, as a broken test would.
class ScriptedAdapter : public INetworkStatusAdapter {
public:
    bool IsConnected() const override { return connected; }
    void Start() override { ++starts; }
    void Stop() override { ++stops; }
    engine::Task<bool> TestActualConnection(int timeoutSeconds) override
    {
        // Recorded before the answer is looked up, so a test that throws still leaves its timeout
        // behind.
        timeouts.push_back(timeoutSeconds);
        if (results.empty())
            throw std::runtime_error("no answer");
        bool result = results.front();
        results.pop_front();
        co_return result;
    }
    engine::Subscription AddStatusChangeListener(Listener listener) override { return listeners.Add(std::move(listener)); }

    bool connected = false;
    std::deque<bool> results;
    std::vector<int> timeouts;
    int starts = 0;
    int stops = 0;
    utils::ListenerList<bool> listeners;
};

class FakeAdapters : public INetworkStatusAdapterFactory {
public:
    std::unique_ptr<INetworkStatusAdapter> CreateRequestAdapter(int requestTimeout, int interval) override
    {
        made.push_back("request " + std::to_string(requestTimeout) + " " + std::to_string(interval));
        return Take();
    }
    std::unique_ptr<INetworkStatusAdapter> CreateSystemAdapter(int interval) override
    {
        made.push_back("system " + std::to_string(interval));
        return Take();
    }
    // Makes an adapter whose two sources disagree: it claims to be connected, but its first test
    // answers false. The state of the service then shows which of the two it believed.
    std::unique_ptr<INetworkStatusAdapter> Take()
    {
        auto adapter = std::make_unique<ScriptedAdapter>();
        adapter->connected = true;
        adapter->results = { false };
        // A plain pointer to an object the caller owns from here on; it is valid only as long as
        // the service keeps its adapter.
        last = adapter.get();
        return adapter;
    }
    std::vector<std::string> made;
    ScriptedAdapter* last = nullptr;
};

struct AppState : ::testing::Test {
    AppState()
    {
        subscriptions.push_back(bus.Subscribe<AppStateChangeSignal>([this](const AppStateChangeSignal& s) {
            // Asks the service for its state while the signal is being delivered. If the signal
            // went out before the state was updated, the line would end in "(stale)" and the
            // comparison would fail.
            log.push_back(std::string("focus ") + (s.HasFocus ? "on" : "off") + (service.HasFocus() == s.HasFocus ? "" : " (stale)"));
        }));
        subscriptions.push_back(
            bus.Subscribe<AppPauseSignal>([this](const AppPauseSignal& s) { log.push_back(s.PauseStatus ? "paused" : "resumed"); }));
        subscriptions.push_back(bus.Subscribe<AppQuitSignal>([this](const AppQuitSignal&) { log.push_back("quit"); }));
        subscriptions.push_back(bus.Subscribe<AppNetworkStatusChangeSignal>(
            [this](const AppNetworkStatusChangeSignal& s) { log.push_back(s.IsConnected ? "online" : "offline"); }));
    }
    void Send(engine::WindowEvent event)
    {
        running.engine.Inject(event);
        running.engine.Frame(0.02);
    }

    // Declared first because the analytics fake keeps a reference to it and the subscriptions
    // write to it; it is destroyed last.
    std::vector<std::string> log;
    fixtures::RunningEngine running;
    engine::SignalBus bus;
    fixtures::FakeRemoteConfig remoteConfig;
    fixtures::FakeAnalytics analytics { log };
    FakeAdapters adapters;
    // Takes the members above it as arguments, so it must be declared after them.
    AppStateService service { bus, running.engine, remoteConfig, analytics, adapters };
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(AppState, LifecycleIsTrackedThenSignalledWithTheStateAlreadyUpdated)
{
    EXPECT_TRUE(service.HasFocus());
    // Done at once although the remote configuration never becomes ready in this test, so start-up
    // does not wait for it.
    EXPECT_TRUE(service.Bootstrap().Done());
    Send(engine::FocusEvent { false });
    EXPECT_FALSE(service.HasFocus());
    Send(engine::FocusEvent { true });
    Send(engine::MinimizeEvent { true });
    Send(engine::MinimizeEvent { false });
    Send(engine::QuitEvent {});
    // For focus and quit the analytics event comes before the signal. Minimizing and restoring
    // give signals only.
    EXPECT_EQ(log,
        (std::vector<std::string> {
            "app/background", "focus off", "app/foreground", "focus on", "paused", "resumed", "app/quit", "quit" }));
}

TEST_F(AppState, SavingHasSavedWhenFocusLossReturns)
{
    fixtures::TempFolder folder;
    platform::PosixFileSystem files;
    engine::PreferenceStore store(files, folder / "preferences.json");
    services::saving::SavingService saving(store, service);
    // The subscription is kept in a local, since dropping it would end the listener before the
    // focus is lost.
    auto onSave = saving.OnBeforeSave().AddListener([this] { log.push_back("save"); });
    saving.GetPackage<bool>("OnBoardingCompleted", false).Item = true;
    (void)service.Bootstrap();

    Send(engine::FocusEvent { false });
    // Send ran a single frame, so the save happened while the focus loss was handled and not in
    // some later frame. That matters where the system may suspend the app right after it loses
    // focus.
    EXPECT_EQ(log, (std::vector<std::string> { "app/background", "focus off", "save" }));
    EXPECT_FALSE(store.GetString("savedKeys/OnBoardingCompleted").empty());
}

TEST_F(AppState, FirstTestSetsTheStateSilentlyAndLaterChangesAreSignalled)
{
    (void)service.Bootstrap();
    ASSERT_EQ(adapters.made, std::vector<std::string> { "system 7" });
    auto& adapter = *adapters.last;
    EXPECT_EQ(adapter.timeouts, std::vector<int> { 3 });
    // The adapter claims true and its first test answered false, so the test result wins. The
    // empty log below shows that this first result raises no signal.
    EXPECT_FALSE(service.HasNetworkConnection());
    EXPECT_EQ(adapter.starts, 1);
    EXPECT_TRUE(log.empty());

    adapter.listeners.Raise(true);
    EXPECT_TRUE(service.HasNetworkConnection());
    EXPECT_EQ(log, std::vector<std::string> { "online" });

    // Bootstrap used up the only scripted answer, so a second test needs a new one or it would
    // throw.
    adapter.results = { true };
    EXPECT_TRUE(service.TestNetworkConnection(10).Result());
    EXPECT_EQ(adapter.timeouts.back(), 10);

    service.Dispose();
    EXPECT_EQ(adapter.stops, 1);
    // After Dispose neither the adapter's reports nor window events may reach the log, so it still
    // holds just the one earlier line.
    adapter.listeners.Raise(false);
    Send(engine::FocusEvent { false });
    EXPECT_EQ(log, std::vector<std::string> { "online" });
}

TEST_F(AppState, TheRequestFlagArrivesTooLateToChooseTheAdapter)
{
    remoteConfig.values[AppStateService::kNetworkStatusByRequestKey] = "True";
    (void)service.Bootstrap();
    // The configuration becomes ready only now, when Bootstrap has already made its adapter. The
    // frames that follow give any late switch time to show up in the list, and none does.
    remoteConfig.ready.SetResult();
    running.Step(1);
    EXPECT_EQ(adapters.made, std::vector<std::string> { "system 7" });
}

TEST_F(AppState, AFailedFirstTestKeepsTheAdaptersStateAndLeavesItStopped)
{
    std::vector<std::string> errors;
    auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Warning)
            errors.emplace_back(line);
    });
    // Before Bootstrap the call itself throws, without handing back a task.
    EXPECT_THROW((void)service.TestNetworkConnection(10), std::logic_error);
    adapters.made.clear();
    struct Unanswering : FakeAdapters {
        std::unique_ptr<INetworkStatusAdapter> CreateSystemAdapter(int interval) override
        {
            auto adapter = FakeAdapters::CreateSystemAdapter(interval);
            // Removes the scripted false that Take put in, so the first test throws instead of
            // answering.
            last->results.clear();
            return adapter;
        }
    } unanswering;
    AppStateService failing { bus, running.engine, remoteConfig, analytics, unanswering };
    (void)failing.Bootstrap();
    // Put back before the checks, because the sink writes into a local of this test.
    engine::Log::SetSink(previous);

    // With no test result to go by, the service keeps the adapter's own claim, which is true. The
    // adapter is not started after the failure, and the failure is logged exactly once.
    EXPECT_TRUE(failing.HasNetworkConnection());
    EXPECT_EQ(unanswering.last->starts, 0);
    EXPECT_EQ(errors.size(), 1u);
}

} // namespace
