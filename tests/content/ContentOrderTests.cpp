/*
 * Checks how two configured JSON texts, one of levels and one of level contents, become ordered
 * topics. Each test goes through Read, which puts both texts into the fake configuration, parses
 * them with Bootstrap and returns the provider for the checks.
 */
#include "content/order/GameContentOrderProvider.h"
#include "services/ServiceFakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace mibble;
using content::Game;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct ContentOrder : ::testing::Test {
    // The provider is the same on each call, so the returned reference shows the latest texts and
    // a second Read replaces what the first one parsed.
    content::GameContentOrderProvider& Read(const std::string& levels, const std::string& contents)
    {
        config.values = {{"miniGameLevelDataSet", levels}, {"miniGameLevelContentSet", contents}};
        provider.Bootstrap();
        return provider;
    }
    fixtures::FakeRemoteConfig config;
    // Declared after config because it is constructed from it, and members are built in the order
    // they are declared.
    content::GameContentOrderProvider provider{config};
};

TEST_F(ContentOrder, KeepsTheTopicsInTheOrderOfTheList)
{
    auto& order = Read(R"([{"GameType":1,"Levels":["cat","dog"]},{"GameType":4,"Levels":["A"]}])", R"([{"GameType":2,"Levels":["Star"]}])");
    ASSERT_EQ(order.LevelsDataSet().size(), 2u);
    EXPECT_EQ(order.LevelsDataSet()[0].GameType, Game::AnimalMiniGame);
    EXPECT_EQ(order.LevelsDataSet()[1].GameType, Game::LetterMiniGame);
    EXPECT_THAT(order.GetLevelsId(Game::AnimalMiniGame), ElementsAre("cat", "dog"));
    // Equal addresses show that repeated calls hand out one stored list, not a fresh copy.
    EXPECT_EQ(&order.GetLevelsId(Game::AnimalMiniGame), &order.GetLevelsId(Game::AnimalMiniGame));
    EXPECT_THAT(order.GetLevelContentMap(Game::FigureMiniGame), ElementsAre("Star"));
    // Asking for a topic that is not listed gives an empty list, not an error.
    EXPECT_THAT(order.GetLevelsId(Game::ColorMiniGame), IsEmpty());
}

TEST_F(ContentOrder, ABadListIsEmptyAndLeavesTheOtherAsParsed)
{
    const std::string good = R"([{"GameType":5,"Levels":["bed"]}])";
    struct Case {
        const char* what;
        std::string levels;
        std::string contents;
        std::size_t levelTopics;
        std::size_t contentTopics;
    } cases[] = {
        {"a topic twice", R"([{"GameType":5,"Levels":["bed"]},{"GameType":5,"Levels":["cup"]}])", good, 0, 1},
        {"not JSON", good, "[{", 1, 0},
        {"empty text", "", good, 0, 1},
        {"a wrong member type", R"([{"GameType":"Nine","Levels":[]}])", good, 0, 1},
    };
    // All cases run on one provider, so an expected 0 also shows that topics from the case before
    // are cleared: the contents go from 1 to 0 at the second case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& order = Read(c.levels, c.contents);
        EXPECT_EQ(order.LevelsDataSet().size(), c.levelTopics);
        EXPECT_EQ(order.GetLevelsAssetsMap().size(), c.contentTopics);
    }
}

TEST_F(ContentOrder, NullOrAnEntryWithoutLevelsIsAnEmptyList)
{
    // A null text is a valid list with no topics, while an entry whose Levels is missing or null
    // still counts as a topic, hence 2 in the map.
    auto& order = Read("null", R"([{"GameType":2},{"GameType":8,"Levels":null}])");
    EXPECT_THAT(order.LevelsDataSet(), IsEmpty());
    ASSERT_EQ(order.GetLevelsAssetsMap().size(), 2u);
    EXPECT_THAT(order.GetLevelContentMap(Game::FigureMiniGame), IsEmpty());
    EXPECT_THAT(order.GetLevelContentMap(Game::ColorMiniGame), IsEmpty());
}

} // namespace
