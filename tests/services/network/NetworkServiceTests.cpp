/*
 * Runs NetworkService on a stepped engine clock against a fake app state that notes when each
 * connectivity test happens. The tests set the device online or offline, step time forward, then
 * compare the noted times with the polling rhythm and the recorded signals with the changes of
 * state. Time carries on through a test, so expected times count from its start, not from the last
 * step.
 */
#include "../ServiceFakes.h"
#include "engine/core/Log.h"
#include "services/app_state/IAppStateService.h"
#include "services/network/NetworkService.h"
#include "services/network/NetworkSignals.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace mibble;
using namespace mibble::services::network;

namespace {

// The device's connectivity as the test sets it, with the time of every test made.
class FakeAppState : public services::app_state::IAppStateService {
public:
    explicit FakeAppState(engine::Scheduler& tasks)
        : _tasks(tasks)
    {
    }
    bool HasFocus() const override { return true; }
    bool HasNetworkConnection() const override { return online; }
    engine::Task<> Bootstrap() override { co_return; }
    engine::Task<bool> TestNetworkConnection(int timeoutSeconds) override
    {
        EXPECT_EQ(timeoutSeconds, 10);
        testTimes.push_back(_tasks.Now());
        // The time is noted before the throw, so a failing test still shows in testTimes. Each
        // throw uses up one failure, and later tests answer normally.
        if (failures > 0 && failures--)
            throw std::logic_error("not bootstrapped");
        co_return online;
    }
    bool online = true;
    int failures = 0;
    std::vector<double> testTimes;

private:
    engine::Scheduler& _tasks;
};

// Members are built in the order declared and destroyed in reverse: appState needs the engine's
// scheduler, service needs the bus and appState, and recording writes to signals, so it must go
// before signals does.
struct Network : ::testing::Test {
    fixtures::RunningEngine running;
    engine::SignalBus bus;
    FakeAppState appState { running.engine.Tasks() };
    NetworkService service { bus, appState };
    std::vector<bool> signals;
    engine::Subscription recording
        = bus.Subscribe<NetworkStatusChangeSignal>([this](const NetworkStatusChangeSignal& s) { signals.push_back(s.IsConnected); });
};

TEST_F(Network, OnlineAtStartPollsEveryThreeSecondsAfterEachTest)
{
    EXPECT_FALSE(service.HasConnection());
    service.Bootstrap();
    EXPECT_TRUE(service.HasConnection());
    running.Step(9.1);
    EXPECT_EQ(appState.testTimes, (std::vector<double> { 0, 3, 6, 9 }));
    // A first result of online sends no signal, although HasConnection() was false before
    // Bootstrap. A first result of offline does send one, as the next test shows.
    EXPECT_TRUE(signals.empty());
}

// One loop through an outage of any length: tests go on every 3 s, one signal when it starts and one when it ends.
TEST_F(Network, AnOutageIsTestedThroughAndSignalledOncePerChange)
{
    appState.online = false;
    service.Bootstrap();
    running.Step(12.1);
    EXPECT_FALSE(service.HasConnection());
    EXPECT_EQ(signals, std::vector<bool> { false });
    appState.online = true;
    // The clock goes from 12.1 to 15.1, so the test due at 15 is the first to see the device
    // online again.
    running.Step(3);
    EXPECT_TRUE(service.HasConnection());
    EXPECT_EQ(signals, (std::vector<bool> { false, true }));
    appState.testTimes.clear();
    running.Step(9);
    EXPECT_EQ(appState.testTimes, (std::vector<double> { 18, 21, 24 }));
}

TEST_F(Network, RetryTestsNowAndNeverDoublesTheLoop)
{
    service.Bootstrap();
    running.Step(1);
    appState.online = false;
    auto retry = service.RetryConnection();
    ASSERT_TRUE(retry.Done());
    EXPECT_FALSE(service.HasConnection());
    auto again = service.StartPolling();
    EXPECT_TRUE(again.Done());
    appState.testTimes.clear();
    running.Step(6);
    // The loop keeps its own beat from 0. The retry at 1 s does not move it to 4 and 7, and the
    // second StartPolling adds no times of its own.
    EXPECT_EQ(appState.testTimes, (std::vector<double> { 3, 6 }));

    service.StopPolling();
    running.Step(6);
    appState.online = true;
    appState.testTimes.clear();
    (void)service.RetryConnection();
    running.Step(3.1);
    // The clock stands at 13 after the stop. The retry tests once and the polling it starts again
    // tests at once too, hence 13 twice, then 16.
    EXPECT_EQ(appState.testTimes, (std::vector<double> { 13, 13, 16 }));
    EXPECT_EQ(signals, (std::vector<bool> { false, true }));
}

TEST_F(Network, ALoopEndedByAnErrorIsStartedAgainByARetry)
{
    appState.failures = 1;
    // SetSink hands back the sink it replaces, so quiet holds the earlier one, which is put back
    // once Bootstrap has met the error.
    auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) { });
    service.Bootstrap();
    engine::Log::SetSink(quiet);
    running.Step(4);
    // Without the error there would be a second test at 3 s. The single time shows that the loop
    // has ended and does not recover by itself.
    EXPECT_EQ(appState.testTimes, std::vector<double> { 0 });
    (void)service.RetryConnection();
    running.Step(3.1);
    EXPECT_TRUE(service.HasConnection());
    EXPECT_EQ(appState.testTimes, (std::vector<double> { 0, 4, 4, 7 }));
}

} // namespace
