/*
 * Plays words across several stages and checks what carries over between them: the order of
 * events, the scenery behind a stage and the place of the word card on the video. The first test
 * compares events and sounds, the other two read snapshots of the node tree. Each command sent to
 * the world moves or inspects the same running game, so the snapshots depend on the waits before
 * them.
 */
#include "WordWorld.h"
#include "support/TreeBoxes.h"

#include <algorithm>
#include <optional>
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
    // ChoiceContext here belongs to the next word, "dog", whose first two events close the
    // expected list.
    world.Do("until ChoiceContext 10");
    std::vector<GameEvent> expected{{"level_started", "cat", ""}};
    // These are the event names of stages 2, 4, 5 and 6, in the order of the list given to the
    // world.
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
    // Collects the names into a set, so a name counts once however many nodes carry it. Each call
    // takes a fresh tree, which lets the two stages be compared.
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
    // Once the video gives way to the second stage of the list, the sun and cloud have to be back.
    world.Do("until JumpOverMiniGame 40");
    world.Do("wait 3");
    auto jump = shown();
    EXPECT_TRUE(jump.contains("sun"));
    EXPECT_TRUE(jump.contains("cloud"));
}

TEST(WordStageFlow, TheWordCardPopsUpOnTheVideosOwnCardAndTheVideoStandsClearOfTheHomeButtonOnEveryScreenShape)
{
    using test_support::Box;
    using test_support::First;
    // Three landscape shapes, 4:3, 16:9 and 20:9, since the layout has to hold from the squarest
    // to the widest of them.
    for (auto [w, h] : std::vector<std::pair<int, int>>{{1024, 768}, {1280, 720}, {1600, 720}}) {
        std::string size = std::to_string(w) + "x" + std::to_string(h);
        WordWorld world("[1, 0]", "card-" + size, size);
        world.Open("HouseMiniGame", "chair");
        world.Do("until LearningWordsSpeakOutLoutContext 20");
        std::optional<Box> video, frame, home, biggest;
        // Through the fade in and the first cue, when the card pops up where the video draws its own.
        for (int step = 0; step < 120; ++step) {
            auto tree = world.Do("tree");
            video = First(tree, "Screen"), frame = First(tree, "Rim"), home = First(tree, "HomeButton");
            // The card grows as it pops up, so the widest box seen in the 120 samples, spread over
            // six seconds, stands for its full size. The other three boxes are overwritten at each
            // step and are judged as they stood in the last one.
            if (auto card = First(tree, "Plate"); card && (!biggest || card->w > biggest->w))
                biggest = card;
            world.Do("wait 0.05");
        }
        // First gives an empty result for a name that is not in the tree, so all four must be
        // there before they are dereferenced below.
        ASSERT_TRUE(video && frame && home && biggest) << size;
        Box window{0, 0, double(w), double(h)};
        EXPECT_TRUE(window.Holds(*frame, 8)) << size;
        EXPECT_FALSE(frame->Meets(*home)) << size;
        // The card is held against the video itself, while the window and the home button are held
        // against its outer frame.
        EXPECT_TRUE(video->Holds(*biggest)) << size;
        // The video's own card, in its frame of 854x480: 206 to 483 across, 100 to 378 down.
        double x = video->x + video->w * (206 + 483) / 2 / 854, y = video->y + video->h * (100 + 378) / 2 / 480;
        // The expected centre lies at 344.5 of 854 across and 239 of 480 down. The odd sum 689
        // loses no half, because it is multiplied by a double before the division by 2. A tenth of
        // the card's own size is allowed as error.
        EXPECT_NEAR(biggest->x + biggest->w / 2, x, 0.1 * biggest->w) << size;
        EXPECT_NEAR(biggest->y + biggest->h / 2, y, 0.1 * biggest->h) << size;
    }
}

} // namespace
} // namespace mibble::games::words::testing
