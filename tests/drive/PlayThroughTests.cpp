// The whole app played by touch as a child would: a first run from the loading screen to the menu, and every level
// of every topic to its end, with no error in the log. The levels are cut into shards that run side by side.
#include "Driver.h"
#include "content/Game.h"
#include "engine/json/Record.h"
#include "support/DrivenGameTest.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

using namespace mibble;

namespace {

struct Shard {
    content::Game game;
    int index;
    int count;
};

void PrintTo(const Shard& shard, std::ostream* out)
{
    *out << engine::json::EnumName(shard.game) << " " << shard.index + 1 << " of " << shard.count;
}

class PlayThroughTest : public test_support::DrivenGameTest, public ::testing::WithParamInterface<Shard> {
protected:
    PlayThroughTest()
        : DrivenGameTest("plays")
    {
    }

    // Two error lines are how the app reports what happens on every family's device: start-up with no experiment
    // service has no stored configuration, and a child who stays silent lets the microphone time out.
    static void ExpectNoErrors(const drive::Driver& driver, std::size_t from = 0)
    {
        static const std::set<std::string, std::less<>> expected
            = {"Config cache is empty", "SpeechAndRecord -> [SpeechToText] -> Record time out ios"};
        std::vector<std::string> errors;
        std::copy_if(driver.Errors().begin() + std::ptrdiff_t(from), driver.Errors().end(), std::back_inserter(errors),
            [](const auto& line) { return !expected.contains(line); });
        EXPECT_TRUE(errors.empty()) << "errors in the log:\n" << fmt::format("{}", fmt::join(errors, "\n"));
    }

    // The level name of each event of that kind since the `from`-th event, in order.
    std::vector<std::string> Levels(const std::string& action, std::size_t from = 0) const
    {
        std::vector<std::string> names;
        for (std::size_t i = from; i < events.size(); ++i)
            if (events[i].starts_with(action + " ")) {
                auto name = events[i].substr(action.size() + 1);
                names.push_back(name.substr(0, name.find(' ')));
            }
        return names;
    }

    // From the menu: opens the level, plays it stage by stage until it is completed, and returns to the menu.
    void PlayLevel(drive::Driver& driver, const std::string& game, const std::string& level)
    {
        SCOPED_TRACE(game + " " + level);
        const std::size_t from = events.size(), errorsFrom = driver.Errors().size();
        // No level has this many stages: a level that never completes fails here or in a stuck `play`.
        if (Run(driver, "open " + game + " " + level)["ok"])
            for (int stage = 0; stage < 12 && Levels("level_completed", from).empty(); ++stage)
                if (!Run(driver, "play 1")["ok"])
                    break;
        auto started = Levels("level_started", from);
        auto completed = Levels("level_completed", from);
        EXPECT_EQ(completed.size(), 1u) << "the level did not complete";
        if (!started.empty() && !completed.empty())
            EXPECT_EQ(completed.front(), started.front()) << "another level completed than the one opened";
        ExpectNoErrors(driver, errorsFrom);
        // The game moves on to its next level or goes back to the menu by itself; a level that failed is left too.
        if (Run(driver, "wait 1")["scene"] != "Main")
            Run(driver, "home");
        Run(driver, "until MainMenuScreen");
    }
};

TEST_F(PlayThroughTest, TheFirstRunGoesFromTheLoadingScreenToTheMenuByTouch)
{
    app::AppOptions options;
    options.dataDir = _data / "first";
    options.settingsFile = _data / "settings.json";
    app::ResolveAppOptions(options, "1280x720", TEST_BINARY);
    drive::Driver driver(options, {});
    Run(driver, "until Status 5");
    Run(driver, "until InfoOnBoardingScreen");
    Run(driver, "play 11");
    EXPECT_EQ(Run(driver, "until MainMenuScreen")["scene"], "Main");
    driver.Quit();
    ExpectNoErrors(driver);
}

TEST_P(PlayThroughTest, EachLevelOfTheShardIsPlayedToItsEnd)
{
    auto [game, index, count] = GetParam();
    auto driver = Boot("levels");
    std::string name(engine::json::EnumName(game));
    auto levels = Run(*driver, "levels")["levels"][name].get<std::vector<std::string>>();
    ASSERT_FALSE(levels.empty());
    // Shard k of n takes the k-th n-th of the levels, in their order.
    std::size_t from = levels.size() * std::size_t(index) / std::size_t(count);
    std::size_t to = levels.size() * std::size_t(index + 1) / std::size_t(count);
    ExpectNoErrors(*driver);
    for (std::size_t i = from; i < to && !HasFatalFailure(); ++i)
        PlayLevel(*driver, name, levels[i]);
    auto beforeQuit = driver->Errors().size();
    driver->Quit();
    ExpectNoErrors(*driver, beforeQuit);
}

// Shards sized so that each plays in about the same time under the sanitizers.
std::vector<Shard> Shards()
{
    using content::Game;
    const std::pair<Game, int> counts[] = {
        {Game::LetterMiniGame, 6}, {Game::NumberMiniGame, 3}, {Game::FigureMiniGame, 2}, {Game::ColorMiniGame, 2},
        {Game::AnimalMiniGame, 10}, {Game::HouseMiniGame, 6}, {Game::FruitsAndVegetablesMiniGame, 6}, {Game::ProfessionsMiniGame, 3},
    };
    std::vector<Shard> shards;
    for (auto [game, count] : counts)
        for (int index = 0; index < count; ++index)
            shards.push_back({game, index, count});
    return shards;
}

INSTANTIATE_TEST_SUITE_P(Levels, PlayThroughTest, ::testing::ValuesIn(Shards()), [](const auto& info) {
    return fmt::format("{}_{}of{}", engine::json::EnumName(info.param.game), info.param.index + 1, info.param.count);
});

} // namespace
