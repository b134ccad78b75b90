/*
 * Checks that structs and enums declared with the MIBBLE macros go to JSON and back, and that bad
 * input is refused with a useful error. The demo types cover strings, numbers, an optional, a
 * nested list, a map and an enum, and the tests share them. Reading starts from a default-built
 * record and overwrites what the text supplies, so the defaults in demo::Progress are part of what
 * is tested.
 */
#include "engine/json/Record.h"

#include <gtest/gtest.h>

namespace demo {

// The values have a gap and do not start at zero, so a value cannot pass for a position in the
// list: 5 is Hard, while 3 is refused.
enum class Difficulty { Easy = 1, Hard = 5 };
MIBBLE_ENUM(Difficulty, Easy, Hard)

struct Stage {
    std::string id;
    int stars = 0;
};
MIBBLE_RECORD(Stage, id, stars)

struct Progress {
    // Not empty, so that a kept default can be told from a string that was read as empty.
    std::string name = "unnamed";
    Difficulty difficulty = Difficulty::Easy;
    std::optional<double> best;
    std::vector<Stage> stages;
    std::map<std::string, bool> flags;
    bool done = false;
};
MIBBLE_RECORD(Progress, name, difficulty, best, stages, flags, done)

} // namespace demo

using namespace mibble::engine::json;
using demo::Difficulty;
using demo::Progress;

TEST(Records, RoundTripInDeclaredOrder)
{
    Progress progress{"Ada", Difficulty::Hard, 2.5, {{"a1", 3}, {"a2", 1}}, {{"sound", true}}, true};
    auto json = ToJson(progress);
    // Compared as text because the order counts: sorted by key, "best" would come first. The enum
    // is written as its number, not its name.
    EXPECT_EQ(json.dump(), R"({"name":"Ada","difficulty":5,"best":2.5,"stages":[{"id":"a1","stars":3},{"id":"a2","stars":1}],"flags":{"sound":true},"done":true})");

    auto back = FromJson<Progress>(json);
    EXPECT_EQ(back.name, "Ada");
    EXPECT_EQ(back.difficulty, Difficulty::Hard);
    EXPECT_EQ(back.best, 2.5);
    ASSERT_EQ(back.stages.size(), 2u);
    EXPECT_EQ(back.stages[1].id, "a2");
    EXPECT_EQ(back.flags.at("sound"), true);
    EXPECT_TRUE(back.done);
}

TEST(Records, MissingNullAndUnknownMembersKeepDefaults)
{
    // "stars" belongs to Stage, not to Progress, so at this level it is one more unknown member
    // and its wrong type raises nothing.
    auto back = FromText<Progress>(R"({"best": null, "unknown": {"deep": [1, 2]}, "stars": "x"})");
    EXPECT_EQ(back.name, "unnamed");
    EXPECT_FALSE(back.best.has_value());
    EXPECT_TRUE(back.stages.empty());
    // An empty optional is written out as null rather than left out.
    EXPECT_EQ(ToJson(back)["best"], nullptr);
}

TEST(Records, WrongTypesNameWhereTheyAre)
{
    struct Case {
        const char* text;
        const char* path;
        const char* reason;
    };
    // The path leads from the root to the bad value, with dots for members and map keys and a
    // zero-based index for arrays: the second stage's stars are at stages[1].stars. An error in
    // the root itself has an empty path.
    const Case cases[] = {
        {R"({"name": 3})", "name", "expected a string, found number"},
        {R"({"stages": [{"id": "a"}, {"stars": 1.5}]})", "stages[1].stars", "expected a whole number, found 1.5"},
        {R"({"stages": {}})", "stages", "expected an array, found object"},
        {R"({"flags": {"sound": 1}})", "flags.sound", "expected a boolean, found number"},
        {R"({"done": 0})", "done", "expected a boolean, found number"},
        {R"({"best": "fast"})", "best", "expected a number, found string"},
        {R"({"difficulty": 3})", "difficulty", "expected a value of Difficulty, found 3"},
        {R"({"difficulty": "Medium"})", "difficulty", "expected a name of Difficulty, found \"Medium\""},
        {R"([1, 2])", "", "expected an object for Progress, found array"},
    };
    for (const auto& c : cases) {
        try {
            FromText<Progress>(c.text);
            // Without this, a text that was wrongly accepted would pass the loop unnoticed.
            ADD_FAILURE() << c.text << " read without error";
        } catch (const JsonError& error) {
            EXPECT_EQ(error.Path(), c.path) << c.text;
            EXPECT_EQ(error.Reason(), c.reason) << c.text;
        }
    }
}

TEST(Records, NotJsonIsAJsonError)
{
    // Broken syntax arrives as the same exception type as a wrong member, so a caller needs one
    // catch for both.
    EXPECT_THROW(Parse("{\"name\": "), JsonError);
}

TEST(Records, IntegersOutOfRangeAreRefused)
{
    EXPECT_EQ(FromText<std::uint8_t>("255"), 255);
    // A number written with a point still counts as whole if its fraction is zero; 1.5 is refused
    // in the cases above.
    EXPECT_EQ(FromText<int>("3.0"), 3);
    EXPECT_THROW(FromText<std::uint8_t>("256"), JsonError);
    EXPECT_THROW(FromText<unsigned>("-1"), JsonError);
    EXPECT_THROW(FromText<int>("1e30"), JsonError);
}

TEST(Enums, ReadAsValueOrNameAndNameBothWays)
{
    EXPECT_EQ(ToJson(Difficulty::Hard), 5);
    EXPECT_EQ(FromText<Difficulty>("5"), Difficulty::Hard);
    EXPECT_EQ(FromText<Difficulty>("\"Easy\""), Difficulty::Easy);
    EXPECT_EQ(EnumName(Difficulty::Hard), "Hard");
    // A value without a name gives an empty string, and a name that matches none gives nullopt.
    // Names are matched by case, so "easy" is not Easy.
    EXPECT_EQ(EnumName(static_cast<Difficulty>(9)), "");
    EXPECT_EQ(EnumFromName<Difficulty>("Easy"), Difficulty::Easy);
    EXPECT_EQ(EnumFromName<Difficulty>("easy"), std::nullopt);
}
