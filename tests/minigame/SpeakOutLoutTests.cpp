/*
 * Plays a stage whose picture cards come at cued times, and checks when each card showed, which
 * picture it had and where it stood. SpeakWorld builds the stage on a fake level and config, and
 * Watch steps the engine frame by frame and notes every card that starts. Tests set their timings
 * before Make, because Make also starts the stage. Recorded times run from the first watched
 * frame, so they include the fade-in before the cues.
 */
#include "StageWorld.h"

#include "engine/render/Sprite.h"
#include "minigame/speak/SpeakOutLoutContext.h"

#include <gtest/gtest.h>

namespace mibble::minigame::testing {
namespace {

// The level name decides which timings apply: an entry for "cat" is used, one for "dog" is not.
class Level final : public IMiniGameManager {
public:
    const std::string& GetCurrentLevel() const override { return level; }
    content::Game GetCurrentGame() const override { return content::Game::AnimalMiniGame; }
    engine::Color GetBackgroundColor() const override { return engine::Color::Hex(0x8E6CF0); }
    std::string level = "cat";
};

// Shows the level's picture, `pictures` times; its video, when it has one, cannot be read.
class WordVideo final : public SpeakOutLoutContext {
public:
    WordVideo(StageKit kit, Parts parts, IMiniGameManager& manager, services::remote_config::IRemoteConfigService& config, int pictures)
        : SpeakOutLoutContext(kit, parts, manager, config)
        , _pictures(pictures)
    {
    }

protected:
    // Numbers the sprites from cat0 upward, so a recorded card can be traced to its picture. It
    // waits for nothing, so loading takes no time from the cues.
    engine::Task<> SetContent() override
    {
        for (int i = 0; i < _pictures; ++i)
            ViewSprites.push_back(std::make_shared<engine::Sprite>(engine::Sprite{.name = "cat" + std::to_string(i)}));
        co_return;
    }

private:
    int _pictures;
};

class SpeakWorld : public StageWorld {
public:
    void Make(int pictures, glm::vec2 home = {40, 50})
    {
        auto& node = Root().AddChild("SpeakOutLout");
        auto& transit = node.AddChild("Transit").Add<engine::Picture>();
        auto& cardNode = node.AddChild("Card");
        auto& card = cardNode.Add<engine::RectTransform>();
        // Set before the view is built and the stage started, because every card is expected to
        // rise at this position.
        card.SetAnchoredPosition(home);
        rect = &card;
        image = &cardNode.Add<engine::Picture>();
        view = &cardNode.Add<SpeakOutLoutView>(pause, tweens, SpeakOutLoutView::Parts{card, *image});
        stage = &node.Add<WordVideo>(Kit(), SpeakOutLoutContext::Parts{transit, *view}, level, config, pictures);
        Frame();
        Start(*stage);
    }
    // The times at which a card began to show, from the stage's start, and the picture it showed.
    void Watch(double seconds)
    {
        // Adding 0.5 before the cast rounds to the nearest frame, so 1.1 seconds is 66 frames even
        // if the product falls a hair short of 66.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            Frame();
            elapsed += kFrame;
            // The view is held weakly, so watching can go on after the stage is destroyed. The raw
            // image and rect pointers below are read just while the view is alive.
            bool playing = view && view->IsPlaying();
            // Only the change from still to playing is noted, so a card that shows for many frames
            // counts once.
            if (playing && !wasPlaying) {
                cards.push_back({elapsed, image->GetSprite()->name});
                homes.push_back(rect->AnchoredPosition());
            }
            wasPlaying = playing;
        }
    }

    Level level;
    RemoteConfig config;
    engine::Picture* image = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Weak<SpeakOutLoutView> view;
    WordVideo* stage = nullptr;
    // Kept between calls of Watch, as is wasPlaying, so several watches make one timeline.
    double elapsed = 0;
    bool wasPlaying = false;
    std::vector<std::pair<double, std::string>> cards;
    std::vector<glm::vec2> homes;
};

// The fade-in takes a second before the cue clock starts.
constexpr double kFadeIn = 1.0;

TEST(SpeakOutLout, WithoutTimingsForTheLevelThreeCardsComeAtTheDefaultTimesAndTheStageEnds)
{
    SpeakWorld world;
    // The config names another level, so "cat" has no timings and falls back to the defaults.
    world.config.values[SpeakOutLoutContext::TimingContainer] = R"([{"Level": "dog", "Timings": [1, 2]}])";
    world.Make(1);
    world.Watch(14);
    ASSERT_EQ(world.cards.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(world.cards[i].first, kFadeIn + SpeakOutLoutContext::kDefaultTimings[i], 0.05) << i;
    EXPECT_EQ(world.Events(), (std::vector<std::string>{"home on", "home off", "finished"}));
    EXPECT_TRUE(world.pause.handlers.size() == 1u) << "only the card still listens";
}

TEST(SpeakOutLout, FourCuesAndOnePictureGiveFourCardsOfThatPicture)
{
    SpeakWorld world;
    // The level appears twice and the first entry counts: the fourth card is expected soon after
    // 5.5, and no card waits for the 9. With a single picture for four cues, that picture is used
    // again each time.
    world.config.values[SpeakOutLoutContext::TimingContainer] = R"([{"Level": "cat", "Timings": [0.5, 2.5, 4.5, 5.5]},
        {"Level": "cat", "Timings": [9]}])";
    world.Make(1);
    world.Watch(9);
    ASSERT_EQ(world.cards.size(), 4u);
    // The third card lasts the second to the last cue, so the last one waits the few frames it runs over.
    EXPECT_GE(world.cards[3].first, kFadeIn + 5.5);
    EXPECT_LT(world.cards[3].first, kFadeIn + 5.7);
    for (const auto& [time, picture] : world.cards)
        EXPECT_EQ(picture, "cat0");
}

TEST(SpeakOutLout, EveryCardRisesAtTheCardsHomeEvenWhenThatHomeIsTheAnchorsOwn)
{
    // Zero is tried as well, because a home at the origin must not be taken for one that was never
    // set.
    for (glm::vec2 home : {glm::vec2{40, 50}, glm::vec2{0, 0}}) {
        SpeakWorld world;
        world.config.values[SpeakOutLoutContext::TimingContainer] = R"([{"Level": "cat", "Timings": [0.5, 2.5, 4.5]}])";
        world.Make(1, home);
        world.Watch(8);
        ASSERT_EQ(world.homes.size(), 3u);
        for (glm::vec2 at : world.homes) {
            EXPECT_NEAR(at.x, home.x, 1e-3) << home.x;
            EXPECT_NEAR(at.y, home.y, 1e-3) << home.y;
        }
    }
}

TEST(SpeakOutLout, APauseDuringTheWaitForACueHoldsTheCardAndTheWaitResumesWhereItStopped)
{
    SpeakWorld world;
    world.config.values[SpeakOutLoutContext::TimingContainer] = R"([{"Level": "cat", "Timings": [2]}])";
    world.Make(2);
    // Stops one second into the two-second wait for the cue, so one second is left when the pause
    // ends.
    world.Watch(kFadeIn + 1);
    world.pause.SetPause(true, services::pause::PauseCallType::ByApplicationFocus);
    world.Watch(5);
    EXPECT_TRUE(world.cards.empty());
    world.pause.SetPause(false, services::pause::PauseCallType::ByApplicationFocus);
    // Lifts a reason that was never set. It must not start the wait again or bring a second card.
    world.pause.SetPause(false, services::pause::PauseCallType::Default);
    world.Watch(1.1);
    ASSERT_EQ(world.cards.size(), 1u);
    // One second of fade-in, two of waiting and five of pause put the card at 8 on the watched
    // clock, which runs on while paused.
    EXPECT_NEAR(world.cards[0].first, kFadeIn + 2 + 5, 0.05);
}

TEST(SpeakOutLout, AStageDestroyedBeforeItsEndLeavesNothingRegisteredAndNeverFinishes)
{
    SpeakWorld world;
    world.Make(1);
    // Long enough for the fade-in to end and the home button to be unlocked, which gives the one
    // event expected below.
    world.Watch(2);
    world.stage->GetNode().Destroy();
    // Makes 14 seconds in all, the time in which the first test sees a stage with default timings
    // finish, so a task left running would show itself as "finished".
    world.Watch(12);
    EXPECT_TRUE(world.pause.handlers.empty());
    EXPECT_EQ(world.Events(), (std::vector<std::string>{"home on"}));
}

} // namespace
} // namespace mibble::minigame::testing
