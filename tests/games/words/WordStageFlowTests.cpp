#include "WordWorld.h"

#include <algorithm>
#include <set>
#include <string>

namespace mibble::games::words::testing {
namespace {

TEST(WordStageFlow, TheTouchAndVoiceStagesPlayAWordFromItsTileToTheNextWord)
{
    WordWorld world("[2, 4, 5, 6]", "touch");
    world.Open("AnimalMiniGame", "cat");
    // The child stays silent in the voice exercise: its three answers are the recogniser's time-outs.
    world.Do("play 4");
    world.Do("until ChoiceContext 10");
    std::vector<GameEvent> expected{{"level_started", "cat", ""}};
    for (const char* stage : {"ChoiceCard", "CollectionPart", "SpeakAndRepeatOutLout", "DragAndDropPart"}) {
        expected.push_back({"level_step_started", "cat", stage});
        expected.push_back({"level_step_completed", "cat", stage});
    }
    expected.push_back({"level_completed", "cat", ""});
    expected.push_back({"level_started", "dog", ""});
    expected.push_back({"level_step_started", "dog", "ChoiceCard"});
    EXPECT_EQ(world.TakeEvents(), expected);
    auto sounds = world.TakeSounds();
    for (const char* id : {"try_to_find", "ChoiceAnimalRightChoice", "animalShaker", "Oh no! Put the pieces back", "PartSetSound",
             "SayAudio", "Great!", "the_last_step", "DragPartInstallSound", "LetterExcellent"})
        EXPECT_NE(std::ranges::find(sounds, id), sounds.end()) << id;
}

TEST(WordStageFlow, TheVideoStandsOnTheFarmWithoutASecondSunOrCloudAndTheNextStageHasItsSkyBack)
{
    WordWorld world("[1, 0]", "sky");
    world.Open("AnimalMiniGame", "cat");
    auto shown = [&] {
        std::set<std::string> names;
        auto tree = world.Do("tree");
        for (const auto& node : tree["nodes"])
            names.insert(node["name"].get<std::string>());
        return names;
    };
    // Past the opening's veil, which has a sky of its own.
    world.Do("until LearningWordsSpeakOutLoutContext 20");
    world.Do("wait 3");
    auto video = shown();
    EXPECT_TRUE(video.contains("barn"));
    EXPECT_FALSE(video.contains("sun"));
    EXPECT_FALSE(video.contains("cloud"));
    world.Do("until JumpOverMiniGame 40");
    world.Do("wait 3");
    auto jump = shown();
    EXPECT_TRUE(jump.contains("sun"));
    EXPECT_TRUE(jump.contains("cloud"));
}

} // namespace
} // namespace mibble::games::words::testing
