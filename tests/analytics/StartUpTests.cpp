/*
 * Runs the app's remote start-up twice over the same stored data: first against a server that is
 * absent or misbehaves, then against one that works. RunOnce builds the services, starts them,
 * tracks some events and shuts down again, so whatever was not delivered has to pass through the
 * store. The second run must then deliver the first run's events ahead of its own.
 */
#include "../corvel/Rig.h"
#include "../corvel/kestrel/Collector.h"
#include "analytics/service/AnalyticsInstaller.h"
#include "corvel/CorvelInstaller.h"
#include "corvel/vantrix/Vantrix.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace mibble;
using fixtures::CollectorMode;

namespace {

// One run of the app's remote start-up against one address for every service, then a few events.
void RunOnce(fixtures::Rig& rig, const std::string& url, std::vector<std::string> events, const std::function<bool()>& settled)
{
    // Local to the run, so the services are built anew each time; what lasts between runs is in
    // the rig.
    engine::Container container;
    corvel::InstallCorvel(container, {"secret-token", url, url, url}, rig.Ports());
    analytics::InstallAnalytics(container, {}, *rig.store, rig.clock);
    rig.Await(container.Resolve<corvel::Corvel>().Initialize("secret-token", false));
    auto& vantrix = container.Resolve<corvel::Vantrix>();
    vantrix.Initialize();
    // With no usable answer and nothing cached the fetch may fail, but only with this message.
    // Start-up has to go on either way.
    try {
        rig.Await(vantrix.FetchConfig(3600));
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Config cache is empty");
    }
    auto& service = container.Resolve<analytics::IAnalyticsService>();
    rig.Await(service.Bootstrap(false));
    for (const auto& name : events)
        service.TrackEvent("test", name);
    // The result is not checked here, as a failing server may never settle; the caller compares
    // what arrived.
    rig.StepUntil(settled, 0.05);
    container.Dispose();
    rig.Restart();
}

} // namespace

TEST(StartUp, EndsWhateverTheServersDoAndEveryStoredEventArrivesLaterInOrder)
{
    // The empty optional stands for no server at all, shown as -1 in the trace.
    for (auto mode : {std::optional<CollectorMode>(), std::optional(CollectorMode::Error500), std::optional(CollectorMode::Garbage),
                      std::optional(CollectorMode::CutShort), std::optional(CollectorMode::Stall)}) {
        SCOPED_TRACE(mode ? static_cast<int>(*mode) : -1);
        fixtures::Rig rig;
        // The port is picked before any server exists, so both runs can use one address and a
        // server can be opened on it later.
        int port = fixtures::Collector::RefusingPort();
        auto url = "http://127.0.0.1:" + std::to_string(port);
        std::unique_ptr<fixtures::Collector> server;
        if (mode) {
            server = std::make_unique<fixtures::Collector>(port);
            server->Set(*mode);
        }
        double start = rig.scheduler.Now();
        RunOnce(rig, url, {"a", "b"}, [&] { return rig.scheduler.Now() > start + 1; });

        if (!server)
            server = std::make_unique<fixtures::Collector>(port);
        server->Set(CollectorMode::Ok);
        // The first run gives four events. The second adds session_started without session_first,
        // because the session number was stored, and then test_c.
        std::vector<std::string> expected{"session_first", "session_started", "test_a", "test_b", "session_started", "test_c"};
        RunOnce(rig, url, {"c"}, [&] { return server->EventNames().size() >= expected.size(); });
        auto names = server->EventNames();
        EXPECT_EQ(names, expected);
    }
}
