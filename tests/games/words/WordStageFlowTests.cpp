#include "WordWorld.h"

#include <algorithm>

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

TEST(WordStageFlow, LeavingForTheMenuAtAnyMomentOfAStageLeavesNoSoundOrTaskBehind)
{
    struct Case {
        const char* stages;
        const char* stage;
        double after;
    };
    // Moments at which the home button takes a tap: past a stage's entrance, and while the exercise listens.
    for (const auto& c : {Case{"[2]", "ChoiceContext", 1}, Case{"[2]", "ChoiceContext", 2.5}, Case{"[4]", "PartContext", 1.5},
             Case{"[5]", "SpeakAndRepeat", 5}, Case{"[5]", "SpeakAndRepeat", 9}, Case{"[6]", "DragAndDropMiniGame", 1}}) {
        WordWorld world(c.stages, std::string("leave") + c.stages);
        world.Do("until MainMenuScreen");
        world.Do("wait 2");
        auto sources = world.SourcesInUse();
        auto tasks = world.WaitingTasks();
        world.Do("open AnimalMiniGame cow");
        world.Do(std::string("until ") + c.stage + " 20");
        world.Do("wait " + std::to_string(c.after));
        world.Do("home");
        world.Do("wait 2");
        EXPECT_EQ(world.SourcesInUse(), sources) << c.stage << " " << c.after;
        EXPECT_EQ(world.WaitingTasks(), tasks) << c.stage << " " << c.after;
    }
}

} // namespace
} // namespace mibble::games::words::testing
