/*
 * Checks the attribution module against recording SDKs: first which events it lets through, then
 * what becomes of an attribution answer. The second test follows one answer from the SDK's
 * receiver to user properties, and then into the store, where another handler finds it.
 */
#include "../corvel/Rig.h"
#include "Recorders.h"
#include "analytics/modules/AttributionAnalyticsModule.h"
#include "analytics/modules/HostedAnalyticsModule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace mibble;
using analytics::AttributionAnalyticsModule;
using analytics::PermittedEvents;
using ::testing::ElementsAre;

namespace {
// The module is built from sdk and the rig's store, so it is declared last and destroyed before
// them.
struct Attribution : ::testing::Test {
    AttributionAnalyticsModule& Make(std::optional<PermittedEvents> permitted)
    {
        // Replaces the module of an earlier call, so a reference from that call must no longer be
        // used.
        module = std::make_unique<AttributionAnalyticsModule>(sdk, *rig.store);
        module->Initialize(fanOut, "app", "key", std::move(permitted), 30, false);
        return *module;
    }
    fixtures::Rig rig;
    analytics::Analytics fanOut{analytics::Storage(*rig.store), rig.clock};
    fixtures::RecordingAttributionSdk sdk;
    std::unique_ptr<AttributionAnalyticsModule> module;
};
} // namespace

TEST_F(Attribution, PassesOnOnlyThePermittedEvents)
{
    // An empty map permits nothing, while no map permits everything. Within a map, a group with a
    // set permits only the names in it, and a group with nullopt permits all of its events.
    const struct {
        std::optional<PermittedEvents> permitted;
        std::vector<std::string> sent;
    } cases[] = {
        {PermittedEvents{}, {}},
        {std::nullopt, {"game_level_started", "app_quit"}},
        {PermittedEvents{{"game", std::set<std::string>{"level_started"}}, {"app", std::nullopt}}, {"game_level_started", "app_quit"}},
        {PermittedEvents{{"game", std::set<std::string>{"level_completed"}}}, {}},
    };
    for (const auto& c : cases) {
        // The recorder is shared by all cases, so events of the previous one must go.
        sdk.events.clear();
        auto& attribution = Make(c.permitted);
        attribution.TrackEvent("game", "level_started", {}, std::nullopt);
        attribution.TrackEvent("app", "quit", {}, std::nullopt);
        EXPECT_EQ(sdk.events, c.sent);
    }
}

TEST_F(Attribution, AnAnswerBecomesUserPropertiesAndIsCachedForAFailureLater)
{
    fixtures::RecordingHostedSdk hosted;
    analytics::HostedAnalyticsModule properties(hosted);
    // Both modules join the same fanOut, which carries the user properties from one to the other.
    properties.Initialize(fanOut);
    sdk.silent = true;
    auto waiting = Make(std::nullopt).FillAttribution(8);
    rig.Pass(0.3);
    sdk.receiver.onSuccess(R"({"af_status": "Non-organic", "media_source": "ads", "campaign": "spring"})");
    rig.Pass(0.2);
    ASSERT_TRUE(waiting.Done());
    // Keys gain the "af_" prefix unless they already have it, as "af_status" does.
    EXPECT_THAT(hosted.properties, ElementsAre(std::pair<std::string, std::string>("af_status", "Non-organic"),
                                               std::pair<std::string, std::string>("af_media_source", "ads"),
                                               std::pair<std::string, std::string>("af_campaign", "spring")));

    // This handler never received an answer itself, so the "ads" found below can only come from
    // the store.
    analytics::AttributionHandler later(sdk, *rig.store);
    fixtures::LogCapture log;
    later.OnAttributionError("offline");
    auto attribution = rig.Await(later.GetAttribution(8));
    EXPECT_EQ(*attribution.Find("media_source"), corvel::PlainValue("ads"));
    EXPECT_TRUE(log.Contains("Attribution not fetched: offline"));
}
