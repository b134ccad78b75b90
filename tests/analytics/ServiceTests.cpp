/*
 * Runs the analytics service through start-up, tracking and shutdown on a stepped scheduler, and
 * checks what arrives at its far ends: the recorded hosted calls, the log, a local collector and
 * the stored preferences file. Compose must come first in a test that uses the service, as it
 * installs the SDK and builds the service over the recorders. Events tracked before Bootstrap are
 * held and go out, in order, once Bootstrap has ended. The last test takes the service from the
 * container instead, to check the composition the installers make.
 */
#include "../corvel/Rig.h"
#include "../corvel/kestrel/Collector.h"
#include "Recorders.h"
#include "analytics/service/AnalyticsInstaller.h"
#include "analytics/service/AnalyticsService.h"
#include "corvel/CorvelInstaller.h"
#include "corvel/kestrel/Kestrel.h"
#include "corvel/vantrix/Vantrix.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace mibble;
using analytics::AnalyticsService;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The SDK and the analytics service as the app composes them, over recording outside services.
struct AnalyticsBoot : ::testing::Test {
    // The order matters: both installers bind into the container before anything is resolved, and
    // the SDK's initialization is awaited before Kestrel is taken from it. The service is built by
    // hand, not resolved, so that it gets the two recorders as its outside services.
    void Compose(const std::string& collectorUrl)
    {
        corvel::InstallCorvel(container, {"secret-token", "", collectorUrl, ""}, rig.Ports());
        analytics::InstallAnalytics(container, {"app-id", "dev-key"}, *rig.store, rig.clock);
        sdk = &container.Resolve<corvel::Corvel>();
        rig.Await(sdk->Initialize("secret-token", false));
        kestrel = &container.Resolve<corvel::Kestrel>();
        service = std::make_unique<AnalyticsService>(analytics::AnalyticsKeys{"app-id", "dev-key"}, container.Resolve<analytics::Analytics>(),
                                                     *kestrel, analytics::AnalyticsSdks{attribution, hosted}, *rig.store);
    }

    // Members are destroyed in reverse order, so the service goes first, while the recorders, the
    // container and the rig it was built over still exist.
    fixtures::Rig rig;
    engine::Container container;
    fixtures::RecordingHostedSdk hosted;
    fixtures::RecordingAttributionSdk attribution;
    corvel::Corvel* sdk = nullptr;
    corvel::Kestrel* kestrel = nullptr;
    std::unique_ptr<AnalyticsService> service;
};

} // namespace

TEST_F(AnalyticsBoot, HoldsEventsUntilStartUpHasEndedThenSendsThemInOrder)
{
    Compose("");
    service->TrackEvent("app", "foreground");
    service->TrackEvent("game", "level_started", corvel::Params{{"lvl_type", corvel::EnumValue{"LetterMiniGame", 4}}});
    // Unlike the two events above, a property set before Bootstrap is not held back: the check for
    // it below expects it to be missing after start-up.
    service->SetUserProperty("early", "lost");
    // Not connected, the attribution service answers at once: no sitting out the wait.
    auto boot = service->Bootstrap(false);
    ASSERT_TRUE(boot.Done());
    // The session events lead although the app's events were tracked earlier. Category and action
    // are joined with an underscore, so "game" and "level_started" become game_level_started.
    EXPECT_THAT(hosted.events, ElementsAre("session_first", "session_started", "app_foreground", "game_level_started"));
    EXPECT_TRUE(attribution.events.empty());
    EXPECT_THAT(hosted.properties, ::testing::Contains(std::pair<std::string, std::string>("af_status", "NotFetchedByTimeout")));
    EXPECT_THAT(hosted.properties, ::testing::Not(::testing::Contains(std::pair<std::string, std::string>("early", "lost"))));

    service->TrackEvent("app", "quit");
    EXPECT_EQ(hosted.events.back(), "app_quit");
}

TEST_F(AnalyticsBoot, WaitsAtMostEightSecondsForASilentAttributionAndHoldsEventsMeanwhile)
{
    Compose("");
    attribution.silent = true;
    auto boot = service->Bootstrap(false);
    // One second into the wait the session events have gone out already, but the event tracked now
    // must stay back until Bootstrap ends.
    rig.Pass(1);
    service->TrackEvent("app", "background");
    EXPECT_THAT(hosted.events, ElementsAre("session_first", "session_started"));
    ASSERT_TRUE(rig.StepUntil([&] { return boot.Done(); }, 0.05));
    // Accepts 7.9 to 8.3 seconds of scheduler time, which leaves room for the 0.05 second steps
    // and the time already passed before the wait began.
    EXPECT_NEAR(rig.scheduler.Now(), 8.1, 0.2);
    EXPECT_THAT(hosted.events, ElementsAre("session_first", "session_started", "app_background"));
    EXPECT_THAT(hosted.properties, ::testing::Contains(std::pair<std::string, std::string>("af_status", "NotFetchedByTimeout")));
}

TEST_F(AnalyticsBoot, AHeldEventThatThrowsIsLoggedAndTheRestStillGo)
{
    Compose("");
    // The recorder compares the joined name, so this matches the category "bad" with the action
    // "event" tracked on the next line.
    hosted.throwOn = "bad_event";
    service->TrackEvent("bad", "event");
    service->TrackEvent("good", "event");
    // In place before Bootstrap, because the held events are sent, and the refusal logged, while
    // Bootstrap runs.
    fixtures::LogCapture log;
    rig.Await(service->Bootstrap(false));
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(hosted.events.back(), "good_event");
    EXPECT_TRUE(log.Contains("refused bad_event"));
}

TEST_F(AnalyticsBoot, LogsEachEventWithItsParameters)
{
    // LogText is static, so no Compose is needed. A bool is written as True, and an enum value by
    // its name alone: the 8 of ColorMiniGame does not appear.
    EXPECT_EQ(AnalyticsService::LogText("age_modal", "close", corvel::Params{{"is_age_valid", true}, {"lvl_type", corvel::EnumValue{"ColorMiniGame", 8}}},
                                        std::nullopt),
              "<color=orange>Analytic Service:</color> <b>Category:</b> age_modal\n<b>Action:</b> close\n<b>Params:</b>\n"
              "is_age_valid True\nlvl_type ColorMiniGame\n");
    // Without parameters the Params heading is left out as well, not printed over an empty list.
    EXPECT_EQ(AnalyticsService::LogText("app", "quit", std::nullopt, std::nullopt),
              "<color=orange>Analytic Service:</color> <b>Category:</b> app\n<b>Action:</b> quit\n");
}

TEST_F(AnalyticsBoot, AsksTheHostedServiceForItsIdUntilItHasOne)
{
    Compose("");
    hosted.failIdQuery = true;
    EXPECT_EQ(rig.Await(service->GetHostedAppInstanceId()), "");
    hosted.failIdQuery = false;
    EXPECT_EQ(rig.Await(service->GetHostedAppInstanceId()), "instance-1");
    EXPECT_EQ(rig.Await(service->GetHostedAppInstanceId()), "instance-1");
    // Three calls make two queries: the first failed and was not kept, the second succeeded, and
    // the third was answered with the id from the second.
    EXPECT_EQ(hosted.idQueries, 2);
}

TEST_F(AnalyticsBoot, StartUpDoesNotWaitForAStalledCollectorAndItsEventsArriveLater)
{
    fixtures::Collector collector;
    collector.Set(fixtures::CollectorMode::Stall);
    Compose(collector.server.Url());
    service->TrackEvent("app", "foreground");
    auto boot = service->Bootstrap(false);
    // The collector is still stalled here, so Bootstrap can end only if it does not wait for the
    // delivery.
    ASSERT_TRUE(rig.StepUntil([&] { return boot.Done(); }, 0.016, std::chrono::seconds(2)));
    service->TrackEvent("app", "background");
    collector.Set(fixtures::CollectorMode::Ok);
    // Waits for at least four, not exactly four, so that an event delivered twice also ends the
    // wait and is then reported by the exact list below.
    ASSERT_TRUE(rig.StepUntil([&] { return collector.EventNames().size() >= 4; }, 0.05));
    EXPECT_THAT(collector.EventNames(), ElementsAre("session_first", "session_started", "app_foreground", "app_background"));
    // The first event of the first recorded request is session_first; its session number arrives
    // as the text "1", not as a number.
    auto params = collector.Events()[0]["events"][0]["event_params"];
    EXPECT_EQ(params["session_number"], "1");
}

TEST_F(AnalyticsBoot, AnEventTrackedJustBeforeAnOrderlyQuitIsKeptForTheNextStart)
{
    // A loopback port where normally nothing listens, so the event cannot be delivered and has to
    // survive in storage.
    Compose("http://127.0.0.1:1");
    rig.Await(service->Bootstrap(false));
    service->TrackEvent("app", "quit");
    // The service goes before the container is disposed, because it was built over the Analytics
    // and Kestrel objects that the container resolved.
    service.reset();
    container.Dispose();
    // The store is not saved by the test, so the event must have reached the file through tracking
    // or the teardown above.
    auto stored = rig.files.ReadText(rig.temp / "preferences.json");
    EXPECT_THAT(stored, HasSubstr("app_quit"));
}

TEST(WholeStack, WithoutAddressesNoSocketOpensAndNoBacklogGrows)
{
    fixtures::Rig rig;
    engine::Container container;
    corvel::InstallCorvel(container, {"secret-token", "", "", ""}, rig.Ports());
    analytics::InstallAnalytics(container, {}, *rig.store, rig.clock);
    auto& sdk = container.Resolve<corvel::Corvel>();
    rig.Await(sdk.Initialize("secret-token", false));
    auto& vantrix = container.Resolve<corvel::Vantrix>();
    vantrix.Initialize();
    // Left unawaited on purpose of the loop below: its steps carry both the fetch and Bootstrap
    // forward, and both have to be done after it.
    auto fetch = vantrix.FetchConfig(3600);
    auto& service = container.Resolve<analytics::IAnalyticsService>();
    auto boot = service.Bootstrap(false);
    // Fifty steps of 0.1 make five seconds, with one event tracked before each step. The request
    // count is checked after each step, so a request left open at any of these points ends the
    // test.
    for (int i = 0; i < 50; ++i) {
        service.TrackEvent("game", "level_started");
        rig.Step(0.1);
        ASSERT_EQ(rig.http.InFlight(), 0u);
    }
    EXPECT_TRUE(boot.Done());
    EXPECT_TRUE(fetch.Done());
    container.Dispose();
    // Saved explicitly so that the file read next holds the final state of the store.
    rig.store->Save();
    auto stored = rig.files.ReadText(rig.temp / "preferences.json");
    EXPECT_THAT(stored, ::testing::Not(HasSubstr("KESTREL")));
    // Shows that analytics did write to this file, so the missing KESTREL text above is not just
    // the result of a file without content.
    EXPECT_THAT(stored, HasSubstr("EVENT_COUNTERS"));
}
