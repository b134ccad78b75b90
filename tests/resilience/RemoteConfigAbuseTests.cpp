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

// A level of each game, and the key its stages are read from.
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

const GameLevel* GameOfStages(const std::string& key)
{
    for (const auto& level : kGames)
        if (key == level.stagesKey)
            return &level;
    return nullptr;
}

// Keys that would hide what others change, so each is abused in a boot of its own: the switches of the
// onboarding's screens, the quiz's questions and its result, each game's stages (without any there is no stage,
// only the way home) and the topics' level lists (without them the menu has no tile to open).
const std::set<std::string> kOnboardingKeys = {"skipOnBoarding", "showMicroPermissionScreen", "showReminderScreen", "quizQuestionCategorySet",
                                               "quizResultSectionData"};
const std::string kLevelsKey = "miniGameLevelDataSet";

bool OnItsOwn(const std::string& key) { return kOnboardingKeys.contains(key) || GameOfStages(key) || key == kLevelsKey; }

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

void PrintTo(const Abuse& abuse, std::ostream* out) { *out << abuse.name; }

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

    // Opens a level of each game the menu lists, plays a stage and goes home.
    static void PlayALittleOfEach(drive::Driver& driver, const std::string& context)
    {
        auto listed = driver.Execute("levels")["levels"];
        for (const auto& level : kGames) {
            if (!listed.contains(level.game) || !std::ranges::count(listed[level.game], Json(level.level)))
                continue;
            if (Ok(driver, fmt::format("open {} {}", level.game, level.level), context) && Ok(driver, "play 1", context))
                Ok(driver, "home", context);
        }
    }

    fs::path _folder;
};

class OneKey : public RemoteConfigAbuse, public ::testing::WithParamInterface<std::string> {};

TEST_P(OneKey, NeverCrashesNorLeavesAScreenWithNoWayOut)
{
    const auto& key = GetParam();
    auto defaults = Defaults();
    const GameLevel* game = GameOfStages(key);
    for (const auto& abuse : kAbuses) {
        Json config = {{key, abuse.value(defaults[key])}};
        auto context = fmt::format("{} = {}", key, config[key].dump());
        auto driver = Boot(abuse.name, config, kOnboardingKeys.contains(key));
        if (!ReachMenu(*driver, context))
            continue;
        if (key == kLevelsKey)
            PlayALittleOfEach(*driver, context);
        else if (game && Ok(*driver, fmt::format("open {} {}", game->game, game->level), context) && Ok(*driver, "until HomeButton 30", context))
            Ok(*driver, "home", context);
    }
}

std::vector<std::string> KeysOnTheirOwn()
{
    std::vector<std::string> keys = Keys();
    std::erase_if(keys, [](const std::string& key) { return !OnItsOwn(key); });
    return keys;
}

INSTANTIATE_TEST_SUITE_P(Defaults, OneKey, ::testing::ValuesIn(KeysOnTheirOwn()), [](const auto& info) { return info.param; });

class EveryOtherKey : public RemoteConfigAbuse, public ::testing::WithParamInterface<Abuse> {};

// The keys that hide nothing are abused together in one boot: a first run, the menu and a little of every game.
TEST_P(EveryOtherKey, NeverCrashesNorLeavesAScreenWithNoWayOut)
{
    const auto& abuse = GetParam();
    auto defaults = Defaults();
    Json config = Json::object();
    for (const auto& [key, fallback] : defaults.items())
        if (!OnItsOwn(key))
            config[key] = abuse.value(fallback);
    auto context = fmt::format("every other key {}", abuse.name);
    auto driver = Boot(abuse.name, config, true);
    if (!ReachMenu(*driver, context))
        return;
    auto listed = driver->Execute("levels")["levels"];
    for (const auto& level : kGames)
        EXPECT_TRUE(listed.contains(level.game)) << context << ": the menu lost " << level.game;
    PlayALittleOfEach(*driver, context);
}

INSTANTIATE_TEST_SUITE_P(Abuses, EveryOtherKey, ::testing::ValuesIn(kAbuses), [](const auto& info) { return std::string(info.param.name); });

} // namespace
