/*
 * Feeds small hand-written JSON documents to the condition checkers, the two resolvers and the
 * value conversions, and checks which value each parameter ends up with. Data takes one path
 * through most tests: text is parsed, parameters start from their own default value, and a
 * resolver then writes its choice into `SelectedVariant` of the same list. The tests in the
 * fixture work on the device properties, user properties and storage of one freshly initialised
 * SDK, so what a test sets on the user or in the store affects its later lines. Experiments also
 * return the newly assigned variants, apart from the values they write.
 */
#include "../Rig.h"
#include "corvel/vantrix/Checkers.h"
#include "corvel/vantrix/Conditions.h"
#include "corvel/vantrix/Document.h"
#include "corvel/vantrix/Experiments.h"
#include "corvel/vantrix/VantrixConfig.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace mibble;
using namespace corvel;
using engine::json::Value;

namespace {

// The three data members are built before the constructor body runs, in the order they are
// declared, so the body finds a made but not yet initialised SDK. It then finishes the SDK's start
// before it initialises the storage that sits on top of it.
struct Resolution : ::testing::Test {
    Resolution()
    {
        rig.Await(sdk.Initialize("t", false));
        storage.Initialize();
    }
    DeviceProps& Device() { return rig.corvel->GetDeviceProps(); }
    UserProps& User() { return rig.corvel->GetUserProps(); }

    // Puts the four arguments into one segment and checks it against the current device and user.
    // `values` goes in as raw JSON, so a caller passes `null`, `[]` or `["samsung"]` with its own
    // quotes; the other three are wrapped in quotes here without escaping and must hold no quote
    // or backslash.
    bool Segment(const std::string& type, const std::string& option, const std::string& op, const std::string& values)
    {
        auto data = Value::parse(R"({"id": 1, "type": ")" + type + R"(", "option": ")" + option + R"(", "condition": ")" + op
                                 + R"(", "value": )" + values + "}");
        return SegmentChecker(data).IsFit(Device(), User());
    }

    // Builds one Parameter per array element, in the order of the array, so tests can find them by
    // index. A faulty element throws from here, before a resolver is involved.
    std::vector<Parameter> Parameters(const std::string& array)
    {
        std::vector<Parameter> parameters;
        for (const auto& p : Value::parse(array))
            parameters.emplace_back(p);
        return parameters;
    }

    // Order matters: `sdk` is made by `rig`, and `storage` is built from `sdk`. Moving one above
    // what it needs would use an object not yet constructed.
    fixtures::Rig rig;
    Corvel& sdk = rig.MakeCorvel();
    VantrixStorage storage{sdk.GetStorage(), sdk.Saves()};
};

// A run of members without the outer braces, spliced into a condition or an experiment. With both
// lists empty nothing is asked of the device or the user, so it fits.
constexpr const char* kEverywhere = R"("segments": [], "performed_events": [])";
// Spliced in the same way, but asks for an `os` equal to `none`, which the test device does not
// have.
constexpr const char* kNowhere = R"("segments": [{"id": 9, "type": "string", "option": "os", "condition": "=", "value": ["none"]}], "performed_events": [])";

} // namespace

TEST_F(Resolution, SegmentsTestDeviceAndUserProperties)
{
    User().SetUserProperty("brand", "Samsung");
    User().SetUserProperty("level", std::int64_t(7));
    // Each row is one segment and whether it should fit with brand `Samsung` and level 7. Text
    // compares without regard to case; an unknown operator or type, or an empty list for `=`,
    // gives false and no exception.
    const struct {
        const char* type;
        const char* option;
        const char* op;
        const char* values;
        bool fits;
    } cases[] = {
        {"string", "geo_city", "set", "null", true},          // every device property is a member, known or not
        {"string", "never", "set", "[]", false},
        {"string", "never", "not_set", "[]", true},
        {"string", "brand", "=", R"(["samsung"])", true},
        {"string", "brand", "contains", R"(["SAM"])", true},
        {"string", "brand", "not_contains", R"(["sam", "lg"])", false},
        {"string", "brand", "", R"(["Samsung"])", false},
        {"string", "brand", "=", "[]", false},
        {"string", "geo_city", "=", R"([""])", false},         // a value not known never compares
        {"numeric", "level", "<", "[8, 1]", true},            // only the first value counts for an order
        {"numeric", "level", ">", "[3, 100]", true},
        {"numeric", "level", "=", "[1, 7]", true},
        {"numeric", "level", "!=", "[1, 7]", false},
        {"numeric", "brand", ">", "[1]", false},              // a text that is no number
        {"version", "app_version", ">", R"(["1.2"])", true},  // 1.2.3
        {"version", "app_version", "<", R"(["1.10"])", true},
        {"version", "app_version", "=", R"(["v1.2.3-beta", "9"])", true},
        {"version", "brand", "=", R"(["0"])", true},          // no digits reads as 0.0.0
        {"bogus", "brand", "=", R"(["Samsung"])", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Segment(c.type, c.option, c.op, c.values), c.fits) << c.type << " " << c.option << " " << c.op << " " << c.values;

    // Once the user has an `os` property the segment reads that one, so `HAIKU` fits whatever the
    // device itself runs.
    User().SetUserProperty("os", "haiku");
    EXPECT_TRUE(Segment("string", "os", "=", R"(["HAIKU"])"));
    // A number too large to read is not a plain misfit. 99999999999 is past 2147483647, the
    // largest 32-bit int, and the exception reaches whoever called `IsFit`.
    EXPECT_THROW(Segment("version", "app_version", "<", R"(["99999999999"])"), std::out_of_range);
}

TEST_F(Resolution, VersionTextsAreNormalised)
{
    // The result has exactly three numbers: letters around them are dropped, missing ones become 0
    // and a fourth is cut off. So `1.4` and `1.4.0` compare as equal.
    for (auto [in, out] : std::vector<std::pair<const char*, const char*>>{
             {"2", "2.0.0"}, {"1.4", "1.4.0"}, {"v10.2.33-beta", "10.2.33"}, {"1.2.3.4", "1.2.3"}, {"", "0.0.0"}, {"beta", "0.0.0"}})
        EXPECT_EQ(BaseConditionChecker::GetCorrectVersionString(in), out) << in;
}

TEST_F(Resolution, PerformedEventsCountTrackedEvents)
{
    // A new checker is built on each call, so the answer follows the events tracked up to that
    // moment. The count it asks for stays at 3.
    auto fits = [&](const char* op) {
        return PerformedEventChecker(Value::parse(std::string(R"({"id": 1, "name": "play", "count": 3, "condition": ")") + op + "\"}"))
            .IsFit(User());
    };
    EXPECT_TRUE(fits("not_set"));
    EXPECT_FALSE(fits(">="));
    for (int i = 0; i < 3; ++i)
        User().TrackEvent("play");
    // Three events against a count of 3 just reach `>=`; with none tracked, 0 >= 3 failed above.
    // `set` does not fit even now, so a condition that wants a performed event has to compare its
    // count.
    EXPECT_TRUE(fits(">="));
    EXPECT_FALSE(fits("not_set"));
    EXPECT_FALSE(fits("set"));
}

TEST_F(Resolution, TheHighestFittingConditionPicksTheValue)
{
    // Listed by rising priority, 5, 10 and 20, and the one with the highest priority never fits.
    auto conditions = Value::parse(std::string("[") + R"({"id": 1, "name": "B", "priority": 5, )" + kEverywhere + "},"
                                   + R"({"id": 2, "name": "A", "priority": 10, )" + kEverywhere + "},"
                                   + R"({"id": 3, "name": "C", "priority": 20, )" + kNowhere + "}]");
    // For `both`, conditions 1 and 2 fit and 3 does not, so priority 10 beats 5 and `a` wins,
    // though it is neither first nor last in the parameter's list. `none` has only the condition
    // that fails and keeps its default.
    auto parameters = Parameters(R"([
        {"id": 1, "key": "both", "value": "default", "description": null,
         "conditions": [{"value": "b", "condition_id": 1}, {"value": "a", "condition_id": 2}, {"value": "c", "condition_id": 3}]},
        {"id": 2, "key": "onlyB", "value": 1, "description": "", "conditions": [{"value": 2, "condition_id": 1}]},
        {"id": 3, "key": "none", "value": true, "description": "", "conditions": [{"value": false, "condition_id": 3}]}])");
    ConditionsResolver(conditions, Device(), User()).ResolveConditions(parameters);
    EXPECT_EQ(parameters[0].SelectedVariant.StringValue(), "a");
    EXPECT_EQ(parameters[1].SelectedVariant.LongValue(), 2);
    EXPECT_TRUE(parameters[2].SelectedVariant.BoolValue());

    // Two values for one condition would leave the choice open, so the parameter is refused while
    // it is being read.
    EXPECT_THROW(Parameters(R"([{"id": 1, "key": "k", "value": 1, "description": "",
        "conditions": [{"value": 1, "condition_id": 1}, {"value": 2, "condition_id": 1}]}])"), corvel::document::DocumentError);
}

TEST_F(Resolution, VariantsShareWhatTheWeightedOnesLeave)
{
    // Gives the same number on each call until a test changes `next`, which turns a random draw
    // into a chosen one.
    struct FixedRandom : engine::IRandom {
        std::uint64_t Next() override { return next; }
        std::uint64_t next = 0;
    } random;
    // Variant `a` takes 50 percent, and the two with a null percentage split the other 50 evenly.
    // That makes the ranges 0 to 50 for 11, 50 to 75 for 12 and 75 to 100 for 13.
    auto experiment = Experiment(Value::parse(std::string(R"({"id": 1, "name": "e", "description": "", "status": "running",
        "new_users_only": false, "percentage": 100, )") + kEverywhere + R"(, "variants": [
        {"id": 11, "name": "a", "percentage": 50, "parameters": []},
        {"id": 12, "name": "b", "percentage": null, "parameters": []},
        {"id": 13, "name": "c", "percentage": null, "parameters": []}]})"));
    // The list of experiments is empty because `ChooseVariant` is handed its experiment directly.
    ExperimentsResolver resolver(Value::array(), {Device(), User(), storage, random});
    auto rollAt = [&](double share) {
        // Places the share in the top 53 bits, as many as a double holds exactly, so that a
        // generator's usual conversion to a fraction gives it back unrounded: 0.5 becomes 2^52,
        // then 2^63. The share must stay below 1, since 1 would be shifted out and become 0.
        random.next = static_cast<std::uint64_t>(share * 0x1p53) << 11;
        return resolver.ChooseVariant(experiment).Id;
    };
    // A draw right on the border still belongs to the variant below it.
    EXPECT_EQ(rollAt(0.5), 11);
    EXPECT_EQ(rollAt(0.6), 12);
    EXPECT_EQ(rollAt(0.76), 13);
}

TEST_F(Resolution, ExperimentsOverrideConditionsAndDoNotClashOnAKey)
{
    auto parameters = Parameters(R"([
        {"id": 1, "key": "color", "value": "red", "description": "", "conditions": []},
        {"id": 2, "key": "speed", "value": 1, "description": "", "conditions": []}])");
    // The order decides the clash: 5 comes first and takes `color`, so 9, which wants `color` and
    // `speed`, is left out whole. 7 wants only `speed` but admits nobody at 0 percent.
    auto experiments = Value::parse(std::string("[") + R"({"id": 5, "name": "e5", "description": "", "status": "running",
        "new_users_only": false, "percentage": 100, )" + kEverywhere + R"(, "variants": [
            {"id": 51, "name": "blue", "percentage": 100, "parameters": [{"key": "color", "value": "blue", "use_default_value": false}]}]},
        {"id": 9, "name": "e9", "description": "", "status": "running", "new_users_only": false, "percentage": 100, )"
        + kEverywhere + R"(, "variants": [
            {"id": 91, "name": "green", "percentage": 100, "parameters": [{"key": "color", "value": "green", "use_default_value": false},
                                                                          {"key": "speed", "value": 3, "use_default_value": false}]}]},
        {"id": 7, "name": "e7", "description": "", "status": "running", "new_users_only": false, "percentage": 0, )"
        + kEverywhere + R"(, "variants": [{"id": 71, "name": "x", "percentage": 100, "parameters": [{"key": "speed", "value": 9, "use_default_value": false}]}]}])");
    ExperimentsResolver resolver(experiments, {Device(), User(), storage, rig.random});
    auto assigned = resolver.ResolveExperiments(parameters);
    // Maps experiment id to variant id.
    EXPECT_EQ(assigned, (Assignments{{5, 51}}));
    EXPECT_EQ(parameters[0].SelectedVariant.StringValue(), "blue");
    // Still the default: experiment 9 did not apply its free key on its own, and 7 did not apply
    // its 9.
    EXPECT_EQ(parameters[1].SelectedVariant.LongValue(), 1);
    // Left out of the 0 percent experiment for good; the clashing one may try again later.
    EXPECT_TRUE(storage.IsExperimentSkipped(7));
    EXPECT_FALSE(storage.IsExperimentSkipped(9));
}

TEST(ParameterVariant, ReadsEveryKindTheSameWayEverywhere)
{
    // One JSON value per row and what the four reads make of it. Halves round to the even
    // neighbour, so 2.5 gives 2 and 3.5 gives 4. Text counts as a long only when it is a whole
    // number, which is why `"1.5"` reads as 1.5 but as 0 for a long. A text such as `"12"` is not
    // true, although its number is not zero.
    const struct {
        const char* json;
        bool b;
        const char* s;
        double d;
        std::int64_t l;
    } cases[] = {
        {"true", true, "True", 1, 1},
        {"\"FALSE\"", false, "FALSE", 0, 0},
        {"2.5", true, "2.5", 2.5, 2},
        {"3.5", true, "3.5", 3.5, 4},
        {"\"12\"", false, "12", 12, 12},
        {"\"1.5\"", false, "1.5", 1.5, 0},
        {"\"abc\"", false, "abc", 0, 0},
        {"[1,2]", false, "[1,2]", 0, 0},
        {"null", false, "", 0, 0},
    };
    for (const auto& c : cases) {
        ParameterVariant v(Value::parse(c.json));
        EXPECT_EQ(v.BoolValue(), c.b) << c.json;
        EXPECT_EQ(v.StringValue(), c.s) << c.json;
        EXPECT_EQ(v.DoubleValue(), c.d) << c.json;
        EXPECT_EQ(v.LongValue(), c.l) << c.json;
    }
    // An unknown key gives a value that reads as `0`, so only `HasValue` tells it from a key that
    // was really set to 0.
    VantrixConfig config({});
    EXPECT_EQ(config.GetValue("missing").StringValue(), "0");
    EXPECT_FALSE(config.HasValue("missing"));
}

TEST_F(Resolution, SavedVariantsStatusesAndNewUsersDecideWhoIsIn)
{
    // Each experiment steers a key of its own, `k` plus its id, so no two of them clash. Variant 1
    // sets `a`; variant 2 is marked to use the default, so its `b` must not show up. The doubled
    // braces are how fmt writes a literal one.
    auto experiment = [](int id, const char* status, bool newUsersOnly) {
        return Value::parse(fmt::format(R"({{"id": {}, "name": "e", "description": "", "status": "{}", "new_users_only": {},
            "percentage": 100, "segments": [], "performed_events": [], "variants": [
            {{"id": 1, "name": "a", "percentage": 50, "parameters": [{{"key": "k{}", "value": "a", "use_default_value": false}}]}},
            {{"id": 2, "name": "b", "percentage": 50, "parameters": [{{"key": "k{}", "value": "b", "use_default_value": true}}]}}]}})",
            id, status, newUsersOnly ? "true" : "false", id, id));
    };
    // Not the first launch of this install.
    rig.store->SetInt("@CORVEL_SDK/VANTRIX/INFL", 1);
    // Experiment id to the variant saved for it. Variant 9 of experiment 4 does not exist, and 5
    // and 6 have nothing saved.
    rig.store->SetString("@CORVEL_SDK/VANTRIX/SV", R"({"1": 2, "2": 1, "3": 1, "4": 9})");
    VantrixStorage later(sdk.GetStorage(), sdk.Saves());
    later.Initialize();
    ASSERT_FALSE(later.IsFirstLaunch());

    auto experiments = Value::array({experiment(1, "running", false), experiment(2, "collecting", false), experiment(3, "skipped", false),
                                     experiment(4, "running", false), experiment(5, "collecting", false), experiment(6, "running", true)});
    std::string parameters = "[";
    for (int id = 1; id <= 6; ++id)
        parameters += fmt::format(R"({}{{"id": {}, "key": "k{}", "value": "default", "description": "", "conditions": []}})", id > 1 ? "," : "", id, id);
    auto list = Parameters(parameters + "]");
    ExperimentsResolver resolver(experiments, {Device(), User(), later, rig.random});
    // Empty although experiment 2 does apply its saved variant: only new assignments are returned.
    EXPECT_TRUE(resolver.ResolveExperiments(list).empty());
    // In turn: 1 has the variant that keeps the default, 2 still honours its saved one while
    // collecting, 3 is skipped in spite of a saved one, 4 does not draw anew for a variant that is
    // gone, 5 takes nobody new while collecting, and 6 wants new users.
    const char* expected[] = {"default", "a", "default", "default", "default", "default"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(list[i].SelectedVariant.StringValue(), expected[i]) << "experiment " << i + 1;

    // Only the first run of an install can enter a new-users experiment.
    EXPECT_EQ(ExperimentsResolver(Value::array({experiment(6, "running", true)}), {Device(), User(), storage, rig.random})
                  .ResolveExperiments(list).size(), 1u);
}
