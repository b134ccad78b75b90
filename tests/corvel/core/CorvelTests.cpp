/*
 * Starts the SDK on a Rig and checks what it reports and what it leaves on disk. The Corvel tests
 * build an SDK with MakeCorvel and await Initialize before they ask it for anything, while the
 * device type rule is called directly. Restart drops the SDK and the preference store but keeps
 * the data folder, so what a second SDK remembers must have come from files. The virtual time
 * moves only when the rig steps, which lets a test look just before and just after a delayed
 * write.
 */
#include "../Rig.h"
#include "corvel/core/Corvel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>

using namespace mibble;
using corvel::EnvironmentPropsProvider;
using corvel::ScreenFacts;

TEST(DeviceType, TheDiagonalDecidesFrom800PixelsUp)
{
    // The diagonal in inches is sqrt(width² + height²) / dpi: 1280x800 at 200 gives 1509 / 200 =
    // 7.5, and 1920x1200 at 480 gives 2264 / 480 = 4.7. The last case would be 18.6 inches, yet
    // stays a phone because neither side reaches 800.
    const struct {
        ScreenFacts screen;
        const char* type;
    } cases[] = {
        {{1280, 800, 200}, "tablet"},   // 7.5 inches
        {{800, 1280, 320}, "phone"},    // 4.7 inches
        {{1920, 1200, 160}, "tablet"},  // 14 inches: beyond 800 the diagonal still counts
        {{1920, 1200, 480}, "phone"},
        {{1280, 800, 0}, "phone"},      // an unknown density never makes a tablet
        {{799, 480, 50}, "phone"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnvironmentPropsProvider::DeviceTypeOf(c.screen), c.type) << c.screen.width << "x" << c.screen.height << "@" << c.screen.dpi;
}

TEST(Corvel, CollectsTheDevicePropertiesInTheirOrder)
{
    fixtures::Loopback geo;
    geo.server->Get("/json", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"countryCode":"DE","city":"Berlin"})", "application/json");
    });
    // The handler has to be in place before Start, since the server thread reads it from then on.
    geo.Start();
    fixtures::Rig rig;
    // An empty fact must come out as a missing value, not as an empty string; props[4] checks
    // this.
    rig.facts.osVersion = "";
    auto& sdk = rig.MakeCorvel(geo.Url());
    rig.Await(sdk.Initialize("token", false));
    ASSERT_TRUE(sdk.IsInitialized());

    auto props = sdk.GetDeviceProps().GetPropsDictionary();
    std::vector<std::string> names;
    for (const auto& [name, value] : props)
        names.push_back(name);
    EXPECT_THAT(names, ::testing::ElementsAre("app_version", "device_type", "device_vendor", "os", "os_version", "idfa",
                                              "idfv", "idfm", "afid", "device_country", "device_locale", "geo_city", "geo_country"));
    EXPECT_EQ(props[0].second, "1.2.3");
    EXPECT_EQ(props[1].second, "tablet");
    EXPECT_EQ(props[4].second, std::nullopt);  // the machine lacks it
    EXPECT_EQ(props[5].second, std::nullopt);
    EXPECT_EQ(props[6].second, "hashed-id");
    EXPECT_TRUE(std::regex_match(*props[7].second, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    EXPECT_EQ(props[8].second, "");
    EXPECT_EQ(props[10].second, "en");
    EXPECT_EQ(props[11].second, "Berlin");
    EXPECT_EQ(props[12].second, "DE");

    // Capturing starts after the first Initialize, so the line found below can only come from the
    // second call, which ends normally and just logs.
    fixtures::LogCapture log;
    rig.Await(sdk.Initialize("token", false));
    EXPECT_TRUE(log.Contains("SDK already initialized"));
}

TEST(Corvel, KeepsThePerInstallIdAndMakesANewOneWhenItsFileIsGoneOrBroken)
{
    fixtures::Rig rig;
    rig.Await(rig.MakeCorvel().Initialize("t", false));
    auto first = rig.corvel->GetDeviceProps().GetIDFM();
    rig.Restart();
    rig.Await(rig.MakeCorvel().Initialize("t", false));
    EXPECT_EQ(rig.corvel->GetDeviceProps().GetIDFM(), first);

    // The file is overwritten before Restart, so the next SDK has to read the broken text instead
    // of an id it already holds in memory.
    rig.files.WriteText(rig.temp / "@CORVEL_SDK/DP_IDS/IDFM", "garbage");
    rig.Restart();
    fixtures::LogCapture log;
    rig.Await(rig.MakeCorvel().Initialize("t", false));
    EXPECT_TRUE(rig.corvel->IsInitialized());
    EXPECT_NE(rig.corvel->GetDeviceProps().GetIDFM(), first);
    EXPECT_TRUE(log.Contains("unreadable"));
}

TEST(Corvel, StartsOfflineAndWithCorruptStoredPropertiesAndCounters)
{
    fixtures::Rig rig;
    rig.store->SetString("@CORVEL_SDK/USER_PROPERTIES", "{not json");
    // Only the entry that is not a number is dropped: "a" goes and "b" stays at 2, whereas the
    // unparsable properties above leave an empty set.
    rig.store->SetString("@CORVEL_SDK/EVENT_COUNTERS", R"({"a": "many", "b": 2})");
    auto& sdk = rig.MakeCorvel("http://127.0.0.1:1");
    rig.Await(sdk.Initialize("t", false));
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_TRUE(sdk.GetUserProps().UserProperties()->Empty());
    EXPECT_EQ(*sdk.GetUserProps().EventCounters(), (corvel::EventCounters{{"b", 2}}));
    EXPECT_EQ(sdk.GetDeviceProps().GetCity(), std::nullopt);
}

TEST(Corvel, WritesABurstOfCountsOnceAfterTheLastAndWhatIsPendingAtQuit)
{
    fixtures::Rig rig;
    auto& sdk = rig.MakeCorvel();
    rig.Await(sdk.Initialize("t", false));
    auto& props = sdk.GetUserProps();
    for (int i = 0; i < 3; ++i) {
        props.TrackEvent("tap");
        rig.Step(0.016);
    }
    // The last count came at 0.032 s and the clock now reaches 0.148 s, so 0.116 s of quiet is
    // still too short for a write. The 0.2 s that follow make it about 0.316 s, and one write
    // holds all three counts.
    rig.Step(0.1);
    EXPECT_FALSE(rig.store->Has("@CORVEL_SDK/EVENT_COUNTERS"));
    rig.Pass(0.2);
    EXPECT_EQ(rig.store->GetString("@CORVEL_SDK/EVENT_COUNTERS"), R"({"tap":3})");

    props.SetUserProperty("age", std::int64_t(4));
    // No frame has run since the property was set, so only Dispose can have written it. Restart
    // then reads the preferences file anew and destroys the SDK that sdk and props refer to, so
    // neither may be used afterwards.
    sdk.Dispose();
    rig.Restart();
    rig.Await(rig.MakeCorvel().Initialize("t", false));
    auto* age = rig.corvel->GetUserProps().UserProperties()->Find("age");
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(*age, corvel::PlainValue(std::int64_t(4)));
}
