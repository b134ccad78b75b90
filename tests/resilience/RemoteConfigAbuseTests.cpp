// Every remote-configuration key given null, a value of the wrong type, an empty list and a huge number: the app
// never crashes, and there is always a way on and back to the menu.
#include "Driver.h"
#include "app/options/AppOptions.h"
#include "support/PastFirstRun.h"

#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <unistd.h>

using namespace mibble;
using Json = nlohmann::json;

namespace fs = std::filesystem;

namespace {

Json Defaults()
{
    app::AppOptions options;
    app::ResolveAppOptions(options, "1280x720", TEST_BINARY);
    std::ifstream in(options.packDir / "config" / "remote_defaults.json");
    return Json::parse(in, nullptr, false);
}

std::vector<std::string> Keys()
{
    std::vector<std::string> keys;
    auto defaults = Defaults();
    if (defaults.is_object())
        for (const auto& [key, _] : defaults.items())
            keys.push_back(key);
    return keys;
}

// Keys the onboarding reads: abusing them is played from a first run.
const std::set<std::string> kOnboardingKeys = {
    "skipOnBoarding", "showMicroPermissionScreen", "showReminderScreen", "showAgeRequestOnStart", "quizQuestionCategorySet", "quiz_question_list",
    "quizResultSectionData", "notificationListText", "terms_of_use", "privacy_policy", "billingTerms",
};
// Keys that decide which onboarding screens there are; each would hide what the others change.
const std::set<std::string> kOnboardingSwitches = {"skipOnBoarding", "showMicroPermissionScreen", "showReminderScreen"};

// A level of each game, and the key each game's stages are read from.
struct GameLevel {
    const char* game;
    const char* level;
    const char* stagesKey;
};
constexpr GameLevel kGames[] = {
    {"LetterMiniGame", "A", "letterMiniGameStages"},   {"NumberMiniGame", "1", "numberMiniGameStages"},
    {"FigureMiniGame", "Star", "figureMiniGameStages"}, {"ColorMiniGame", "color_red", "colorMiniGameStages"},
    {"AnimalMiniGame", "cat", "learningWordsMiniGameStages"},
};

struct Abuse {
    const char* name;
    Json (*value)(const Json& fallback);
};
const Abuse kAbuses[] = {
    {"Null", [](const Json&) { return Json(nullptr); }},
    {"WrongType", [](const Json& fallback) { return fallback.is_string() ? Json{{"wrong", "type"}} : Json("wrong type"); }},
    {"EmptyList", [](const Json&) { return Json::array(); }},
    {"HugeNumber", [](const Json&) { return Json(1e300); }},
};

class RemoteConfigAbuse : public ::testing::Test {
protected:
    RemoteConfigAbuse() : _folder(fs::temp_directory_path() / fmt::format("mibble-abuse-{}", ::getpid())) {}
    void SetUp() override { fs::remove_all(_folder); }
    void TearDown() override { fs::remove_all(_folder); }

    std::unique_ptr<drive::Driver> Boot(const std::string& name, const Json& config, bool firstRun)
    {
        auto folder = _folder / name;
        if (!firstRun)
            return test_support::BootPastFirstRun(folder, TEST_BINARY, {.config = config});
        fs::create_directories(folder / "data");
        std::ofstream(folder / "config.json") << config.dump();
        app::AppOptions options;
        options.dataDir = folder / "data";
        options.settingsFile = folder / "settings.json";
        app::ResolveAppOptions(options, "1280x720", TEST_BINARY);
        return std::make_unique<drive::Driver>(options, drive::DriverOptions{1, "2026-01-31T09:00:00", folder / "config.json"});
    }

    static bool Ok(drive::Driver& driver, const std::string& line, const std::string& context)
    {
        auto answer = driver.Execute(line);
        EXPECT_TRUE(answer["ok"]) << context << ": " << line << ": " << answer.value("error", "");
        return answer["ok"];
    }
    static std::string Scene(drive::Driver& driver) { return driver.Execute("wait 0")["scene"]; }

    // From start-up, through whatever onboarding there is, to a menu that takes taps.
    static bool ReachMenu(drive::Driver& driver, const std::string& context)
    {
        for (double waited = 0; Scene(driver) != "OnBoarding" && Scene(driver) != "Main"; waited += 0.5) {
            if (waited > 30) {
                ADD_FAILURE() << context << ": start-up never ended";
                return false;
            }
            driver.Execute("wait 0.5");
        }
        for (int screens = 0; Scene(driver) == "OnBoarding"; ++screens)
            if (screens > 15 || !Ok(driver, "play 1", context))
                return false;
        return Ok(driver, "until MainMenuScreen 30", context);
    }

    // Opens the level, plays a stage and goes home; a game left with nothing to play may go back to the menu itself.
    static void PlayALittle(drive::Driver& driver, const GameLevel& level, const std::string& context)
    {
        if (!Ok(driver, fmt::format("open {} {}", level.game, level.level), context))
            return;
        auto answer = driver.Execute("play 1");
        if (Scene(driver) == "Main")
            return;
        EXPECT_TRUE(answer["ok"]) << context << ": play 1 in " << level.game << ": " << answer.value("error", "");
        Ok(driver, "home", context);
    }

    fs::path _folder;
};

class EachKey : public RemoteConfigAbuse, public ::testing::WithParamInterface<std::string> {};

// Each key alone, where it is read: the onboarding from a first run, a game's stages in that game, any other at start-up.
TEST_P(EachKey, NeverCrashesNorLeavesAScreenWithNoWayOut)
{
    const auto& key = GetParam();
    auto defaults = Defaults();
    for (const auto& abuse : kAbuses) {
        Json config = {{key, abuse.value(defaults[key])}};
        auto context = fmt::format("{} = {}", key, config[key].dump());
        auto driver = Boot(abuse.name, config, kOnboardingKeys.contains(key));
        if (!ReachMenu(*driver, context))
            continue;
        for (const auto& level : kGames)
            if (key == level.stagesKey || (key == "videoTimingDataSet" && level.stagesKey == std::string("learningWordsMiniGameStages")))
                PlayALittle(*driver, level, context);
    }
}

INSTANTIATE_TEST_SUITE_P(Defaults, EachKey, ::testing::ValuesIn(Keys()), [](const auto& info) { return info.param; });

class EveryKeyAtOnce : public RemoteConfigAbuse, public ::testing::WithParamInterface<Abuse> {};

// All but the onboarding's switches abused together in one boot: a first run, the menu and a little of every game.
TEST_P(EveryKeyAtOnce, NeverCrashesNorLeavesAScreenWithNoWayOut)
{
    const auto& abuse = GetParam();
    Json config = Json::object();
    for (const auto& [key, fallback] : Defaults().items())
        if (!kOnboardingSwitches.contains(key))
            config[key] = abuse.value(fallback);
    auto context = fmt::format("every key {}", abuse.name);
    auto driver = Boot(abuse.name, config, true);
    if (!ReachMenu(*driver, context))
        return;
    for (const auto& level : kGames)
        PlayALittle(*driver, level, context);
}

INSTANTIATE_TEST_SUITE_P(Abuses, EveryKeyAtOnce, ::testing::ValuesIn(kAbuses), [](const auto& info) { return std::string(info.param.name); });

} // namespace
