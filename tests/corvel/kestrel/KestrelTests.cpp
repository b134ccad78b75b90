/*
 * Runs the Kestrel client against a Collector or a port that refuses connections, and checks what
 * is queued, sent and kept. Tracked events and user properties go into stored queues, which the
 * client sends in cycles as the rig steps frames. A failed cycle raises ErrorsCounter and leaves
 * the queue alone; a successful one empties it and sets the counter back to 0. The tests use that
 * counter to tell when a cycle has ended, and the collector's lists to see what arrived.
 */
#include "Collector.h"
#include "corvel/kestrel/Kestrel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace mibble;
using corvel::Kestrel;
using engine::json::Value;
using fixtures::CollectorMode;
using ::testing::ElementsAre;

namespace {

// Kestrel works on the rig's Corvel, so it is declared after the rig and destroyed before it.
struct KestrelClient : ::testing::Test {
    Kestrel& Start(const std::string& url)
    {
        // The old client must go first, because MakeCorvel replaces the SDK it refers to.
        kestrel.reset();
        rig.Await(rig.MakeCorvel().Initialize("collector-token", false));
        kestrel = std::make_unique<Kestrel>(*rig.corvel, url);
        kestrel->Initialize();
        return *kestrel;
    }
    void Restart()
    {
        // The order matters: the client goes before its SDK, and Dispose writes pending values
        // while the store still exists. Only then does the rig drop both.
        kestrel.reset();
        rig.corvel->Dispose();
        rig.Restart();
    }
    // Lets the loop run until the collector holds `count` events, stepping 50 ms frames.
    bool UntilEvents(fixtures::Collector& collector, std::size_t count)
    {
        return rig.StepUntil([&] { return collector.EventNames().size() >= count; }, 0.05);
    }

    fixtures::Rig rig;
    std::unique_ptr<Kestrel> kestrel;
};

} // namespace

TEST_F(KestrelClient, SendsQueuedItemsInTheWireFormat)
{
    fixtures::Collector collector;
    collector.Set(CollectorMode::Error500);
    auto& client = Start(collector.server.Url());
    // The session property queued at the start gives the first cycle something to send. Once it
    // has failed, the client waits several virtual seconds, so all that is tracked below is queued
    // before the next cycle.
    ASSERT_TRUE(rig.StepUntil([&] { return client.ErrorsCounter() == 1; }));
    client.TrackEvent("game_level_started", {{"lvl_name", "cat"}, {"lvl_step", std::int32_t(2)}, {"fast", true}});
    client.TrackEvent("game_level_started", {});
    client.TrackEvent("game_level_started", {});
    client.SetUserProperty("age", std::int64_t(4));
    client.SetUserProperty("age", std::int64_t(5));
    // This name belongs to a member the client fills in itself. The device knows no city here, and
    // even its null replaces "Nowhere".
    client.SetUserProperty("__geo_city__", "Nowhere");

    auto keys = client.Storage().Events().Entries();
    ASSERT_EQ(keys.size(), 3u);
    // No frame runs between the three calls, so they share one millisecond. Leading zeros keep the
    // keys distinct without changing their number: for a time of 1000 they would be "1000",
    // "01000" and "001000".
    EXPECT_EQ(keys[1].first, "0" + keys[0].first);
    EXPECT_EQ(keys[2].first, "00" + keys[0].first);

    collector.Set(CollectorMode::Ok);
    ASSERT_TRUE(UntilEvents(collector, 3));
    ASSERT_TRUE(rig.StepUntil([&] { return !collector.UserProps().empty(); }));
    EXPECT_EQ(collector.authorization, "Bearer collector-token");

    auto events = collector.Events()[0];
    std::vector<std::string> members;
    for (auto it = events.begin(); it != events.end(); ++it)
        members.push_back(it.key());
    EXPECT_THAT(members, ElementsAre("platform", "idfa", "idfv", "idfm", "appsflyer_uid", "app_version", "os_version", "events"));
    EXPECT_EQ(events["platform"], "linux");
    EXPECT_TRUE(events["idfa"].is_null());
    EXPECT_EQ(events["appsflyer_uid"], "");
    EXPECT_EQ(events["events"][0]["event_params"], Value::parse(R"({"lvl_name":"cat","lvl_step":2,"fast":true})"));
    EXPECT_EQ(events["events"][0]["event_time_ms"], std::stoll(keys[0].first));

    auto props = collector.UserProps()[0]["user_properties"];
    std::vector<std::string> names;
    for (auto it = props.begin(); it != props.end(); ++it)
        names.push_back(it.key());
    EXPECT_THAT(names, ElementsAre("__last_session__", "age", "__app_version__", "__device_type__", "__device_vendor__",
                                   "__device_country__", "__device_locale__", "__os_version__", "__geo_city__", "__geo_country__"));
    EXPECT_EQ(props["age"], 5);
    EXPECT_TRUE(props["__geo_city__"].is_null());   // the device's own member wins
    EXPECT_EQ(props["__device_type__"], "tablet");

    // The collector records a body before its reply gets back, so the client needs further frames
    // to clear its queue and counter.
    EXPECT_TRUE(rig.StepUntil([&] { return client.ErrorsCounter() == 0 && client.Storage().Events().Empty(); }));
}

TEST_F(KestrelClient, EveryFailureKeepsTheQueueAndEverythingArrivesLaterInOrder)
{
    fixtures::Collector collector;
    auto& client = Start(collector.server.Url());
    // Getting the session property out of the way first leaves events as the only cause of the
    // failures counted below.
    ASSERT_TRUE(rig.StepUntil([&] { return !collector.UserProps().empty(); }));
    std::vector<std::string> expected;
    int n = 0;
    for (auto mode : {CollectorMode::Error500, CollectorMode::Garbage, CollectorMode::CutShort, CollectorMode::Stall}) {
        collector.Set(mode);
        auto name = "e" + std::to_string(n++);
        client.TrackEvent(name, {});
        expected.push_back(name);
        // Nothing steps between TrackEvent and this line, so no failure can slip in uncounted.
        int errors = client.ErrorsCounter();
        ASSERT_TRUE(rig.StepUntil([&] { return client.ErrorsCounter() > errors; }, 0.05)) << static_cast<int>(mode);
    }
    // One failure per mode and four events still queued: a 200 with an unreadable or incomplete
    // body must not remove anything either.
    EXPECT_EQ(client.ErrorsCounter(), 4);
    EXPECT_EQ(client.Storage().Events().Size(), 4u);
    collector.Set(CollectorMode::Ok);
    ASSERT_TRUE(UntilEvents(collector, 4));
    EXPECT_EQ(collector.EventNames(), expected);
    EXPECT_TRUE(rig.StepUntil([&] { return client.ErrorsCounter() == 0; }));
}

TEST_F(KestrelClient, AQueueStoredByARefusedRunIsSentFirstAtTheNextStart)
{
    int port = fixtures::Collector::RefusingPort();
    auto url = "http://127.0.0.1:" + std::to_string(port);
    auto& refused = Start(url);
    refused.TrackEvent("first", {{"when", corvel::DateValue{fixtures::At(2026, 1, 30)}}});
    refused.TrackEvent("second", {{"list", corvel::List({std::int32_t(1), "two"})}});
    ASSERT_TRUE(rig.StepUntil([&] { return refused.ErrorsCounter() > 0; }, 0.05));
    rig.Pass(0.6);
    Restart();

    // The collector takes over the port that refused the first run. The second run tracks nothing
    // itself, so both events must come from the stored queue.
    fixtures::Collector collector(port);
    Start(url);
    ASSERT_TRUE(UntilEvents(collector, 2));
    EXPECT_EQ(collector.EventNames(), (std::vector<std::string>{"first", "second"}));
    auto events = collector.Events()[0]["events"];
    // At defaults to 12 o'clock, and dates are sent as UTC text with milliseconds.
    EXPECT_EQ(events[0]["event_params"]["when"], "2026-01-30T12:00:00.000Z");
    EXPECT_EQ(events[1]["event_params"]["list"], Value::parse(R"([1, "two"])"));
}

TEST_F(KestrelClient, AnUnreadableStoredQueueOrItemIsDroppedAlone)
{
    // Item "2" has a number for a name and is dropped while "1" survives. The other queue is not
    // JSON at all, so it starts empty and the log names its key.
    rig.store->SetString("@CORVEL_SDK/KESTREL/ED", R"({"1": {"Name": "kept", "Params": {}, "Timestamp": 1}, "2": {"Name": 3}})");
    rig.store->SetString("@CORVEL_SDK/KESTREL/UP", "[broken");
    fixtures::LogCapture log;
    auto& client = Start("http://127.0.0.1:1");
    ASSERT_EQ(client.Storage().Events().Size(), 1u);
    EXPECT_EQ(client.Storage().Events().Entries()[0].second.Name, "kept");
    EXPECT_EQ(client.Storage().UserProps().Size(), 1u);   // only this run's "__last_session__"
    EXPECT_TRUE(log.Contains("KESTREL/UP"));
}

TEST_F(KestrelClient, WithoutAnAddressNothingIsQueuedOrSent)
{
    auto& client = Start("");
    client.TrackEvent("tap", {});
    client.SetUserProperty("age", std::int64_t(3));
    rig.Pass(6);
    EXPECT_TRUE(client.Storage().Events().Empty());
    EXPECT_FALSE(rig.store->Has("@CORVEL_SDK/KESTREL/ED"));
    EXPECT_EQ(rig.http.InFlight(), 0u);
    // Counting is the SDK's own work, so the event still counts there although Kestrel queues
    // nothing.
    EXPECT_EQ(rig.corvel->GetUserProps().EventCounters()->at("tap"), 1);
}

TEST(KestrelWithoutSdk, StaysUnstarted)
{
    fixtures::Rig rig;
    rig.MakeCorvel();
    fixtures::LogCapture log;
    Kestrel client(*rig.corvel, "http://127.0.0.1:1");
    // The SDK was made but not initialized, so this logs and returns instead of throwing, and the
    // event tracked next is ignored.
    client.Initialize();
    client.TrackEvent("tap", {});
    EXPECT_TRUE(log.Contains("Kestrel require CorvelSdk initialization"));
    EXPECT_TRUE(client.Storage().Events().Empty());
}

TEST_F(KestrelClient, WaitsLongerAfterEachFailedCycleUpToTwentyFourSeconds)
{
    auto& client = Start("http://127.0.0.1:1");
    std::vector<double> failedAt;
    // Seven failures give six gaps, measured in virtual time: the 104 seconds pass in roughly a
    // thousand frames of 0.1 s.
    while (failedAt.size() < 7) {
        int errors = client.ErrorsCounter();
        ASSERT_TRUE(rig.StepUntil([&] { return client.ErrorsCounter() > errors; }, 0.1));
        failedAt.push_back(rig.scheduler.Now());
    }
    // The wait grows by 4 seconds per failure, as min(4 + 4n, 24) after failure n: 8 for n = 1, 24
    // for n = 5, and still 24 for n = 6. The tolerance allows for the frames that pass while a
    // connection is being refused.
    const double waits[] = {8, 12, 16, 20, 24, 24};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(failedAt[i + 1] - failedAt[i], waits[i], 0.35) << "after failure " << i + 1;
}
