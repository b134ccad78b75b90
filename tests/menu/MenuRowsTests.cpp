// The menu's rows as remote configuration gives them; anything that is not a list of rows is none.
#include "menu/config/MenuRows.h"
#include "services/ServiceFakes.h"

#include <gtest/gtest.h>

namespace mibble::menu {
namespace {

TEST(MenuRows, MissingNullOrMalformedTextIsNoRows)
{
    fixtures::FakeRemoteConfig config;
    for (const char* text : {"", "null", "{", "[{\"game\": \"x\"}]", "{\"game\": 1}"}) {
        config.values["mainMenuRowTexts"] = text;
        config.values["recommendedGames"] = text;
        EXPECT_TRUE(ParseMenuRows(config).empty()) << text;
        EXPECT_TRUE(ParseRecommendedRow(config).empty()) << text;
    }
    config.values["recommendedGames"] = R"([{"game": 4, "buttonCount": 2, "description": "Play next"}])";
    auto rows = ParseRecommendedRow(config);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].game, content::Game::LetterMiniGame);
    EXPECT_EQ(rows[0].buttonCount, 2);
}

} // namespace
} // namespace mibble::menu
