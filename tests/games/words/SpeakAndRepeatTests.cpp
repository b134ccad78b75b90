/*
 * Runs the say-it-after-me screen against a fake recogniser, fake audio and a stepped clock. A
 * round goes from Mibble's turn to listening, then to the card's celebration, and ends with praise
 * after the last answer. The tests push words, silence, skips and pauses into each of these
 * states, then compare the answer count, the number of recordings started and the count of
 * "finished" events.
 */
#include "WordStageWorld.h"

#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "games/words/speak/SpeakAndRepeat.h"

#include <gtest/gtest.h>

namespace mibble::games::words::testing {
namespace {

using State = SpeechRecognitionState;

// Mibble's turn is two sounds, "Now you say it!" and the word, of half a second each.
constexpr double kTurn = 1.0;
// The card's celebration of an answer.
constexpr double kCard = SpeakAndRepeat::CardAnimationTime;

// The variants go into the config before the recogniser is created, so they are there whenever it
// first reads them. The parts are added ahead of the screen, which takes references to them, and
// the constructor already starts the screen: every test begins at the first moment of Mibble's
// turn.
class SpeakWorld : public WordStageWorld {
public:
    SpeakWorld()
    {
        config.values[SpeechRecognizer::VariantsKey] = R"([{"LevelId": "cat", "WordsVariationsSet": ["cat", "kitty"]}])";
        auto& node = Root().AddChild("SpeakAndRepeat");
        node.Add<engine::RectTransform>().Stretch();
        auto& transit = node.AddChild("Transit").Add<engine::Picture>();
        auto& skipNode = node.AddChild("SkipButton");
        skipNode.Add<engine::RectTransform>();
        skip = &skipNode.Add<engine::Button>();
        auto& mibble = node.AddChild("Mibble").Add<MibbleSpeakView>(timedAudio, std::array<content::SoundRef, 3>{}, nullptr);
        auto& cardNode = node.AddChild("Card");
        auto& card = cardNode.Add<engine::RectTransform>();
        auto& image = cardNode.Add<engine::Picture>();
        auto& view = cardNode.Add<minigame::SpeakOutLoutView>(pause, tweens, minigame::SpeakOutLoutView::Parts{card, image});
        auto& recognizer = node.AddChild("SpeechRecognizer").Add<SpeechRecognizer>(bridge, config);
        screen = &node.Add<SpeakAndRepeat>(Kit(), SpeakAndRepeat::Parts{transit, *skip, mibble, view, recognizer}, "cat", nullptr);
        Frame();
        Start(*screen);
    }
    int Finished() { return static_cast<int>(std::ranges::count(*stageEvents, std::string("finished"))); }
    // Steps a frame after handing over the text, so that it has been dealt with by the time a test
    // looks at the result.
    void Say(const char* text)
    {
        recognizer.Partial(text);
        Frame();
    }
    void Skip() { skip->OnPointerClick({}); }

    RemoteConfig config;
    engine::Button* skip = nullptr;
    SpeakAndRepeat* screen = nullptr;
};

TEST(SpeakAndRepeat, ThreeTimeOutsEndTheExerciseWithPraiseLikeThreeRightWords)
{
    // The silent run and the speaking run share every check, which is what makes a time-out worth
    // the same as a right word.
    for (bool speaks : {false, true}) {
        SpeakWorld world;
        for (int answer = 0; answer < 3; ++answer) {
            world.Seconds(kTurn + 0.1);
            ASSERT_EQ(world.screen->State(), State::Listening) << answer;
            EXPECT_TRUE(world.recognizer.listening);
            if (speaks)
                world.Say("kitty");
            else
                world.Seconds(services::SpeechToText::kTimeoutSeconds + 0.1);
            EXPECT_EQ(world.screen->AnswersCount(), answer + 1);
            EXPECT_FALSE(world.recognizer.listening) << "nothing is heard while the card celebrates";
            world.Seconds(kCard + 0.1);
        }
        world.Seconds(0.5 + 1 + 0.2);
        EXPECT_EQ(world.Finished(), 1) << speaks;
        EXPECT_EQ(std::ranges::count(world.timedAudio.ids, std::string("Great!")), 1);
        // One recording per request, each opened for the word itself, although the answer given is
        // the variant "kitty".
        EXPECT_EQ(world.recognizer.starts, std::vector<std::string>(3, "cat"));
        world.Seconds(10);
        // Ten more seconds must not open a fourth recording.
        EXPECT_EQ(world.recognizer.starts.size(), 3u);
    }
}

TEST(SpeakAndRepeat, AWrongWordRestartsTheRecordingAndHeardTextsOutsideListeningDoNotCount)
{
    SpeakWorld world;
    world.Say("cat");
    EXPECT_EQ(world.screen->AnswersCount(), 0) << "Mibble is still speaking";
    world.Seconds(kTurn + 0.1);
    world.Say("dog");
    world.Say("dog");
    EXPECT_EQ(world.screen->State(), State::Listening);
    // One start when Mibble finished and one more after each wrong word: 1 + 2 = 3.
    EXPECT_EQ(world.recognizer.starts.size(), 3u);
    world.Say("cat");
    // The first "cat" moves the screen to ApplyingAnswer, so this second one falls outside
    // listening and the count stays at 1.
    world.Say("cat");
    EXPECT_EQ(world.screen->AnswersCount(), 1);
    EXPECT_EQ(world.screen->State(), State::ApplyingAnswer);
}

TEST(SpeakAndRepeat, ASkipInAnyStateEndsOnceAndTheMicrophoneStaysShut)
{
    // When the skip comes: during Mibble's turn, while listening, during the card, during a pause.
    for (double at : {0.5, kTurn + 0.5, -1.0, -2.0}) {
        SpeakWorld world;
        // Positive values are the moment of the skip: 0.5 lies inside the one-second turn and 1.5
        // inside listening. The negative ones only mark a case, and both wait 1.1 seconds to reach
        // listening before the card or the pause is brought on.
        world.Seconds(at > 0 ? at : kTurn + 0.1);
        if (at == -1.0)
            world.Say("cat");
        if (at == -2.0)
            world.Pause(true);
        world.Skip();
        world.Skip();
        EXPECT_FALSE(world.recognizer.listening) << at;
        // The number depends on the state the skip came in, so it is noted here and compared after
        // the pause, the resume and the long wait, none of which may open another recording.
        auto starts = world.recognizer.starts.size();
        world.Pause(true);
        world.Pause(false);
        world.Seconds(12);
        EXPECT_EQ(world.Finished(), 1) << at;
        EXPECT_EQ(world.recognizer.starts.size(), starts) << at;
        EXPECT_FALSE(world.recognizer.listening) << at;
    }
}

TEST(SpeakAndRepeat, MibbleFinishingDuringAPauseWaitsForItsEndBeforeListening)
{
    SpeakWorld world;
    world.Seconds(0.3);
    world.Pause(true);
    EXPECT_EQ(world.screen->State(), State::PauseState);
    // Five seconds far outlast the 0.7 left of Mibble's turn, yet no recording may open while the
    // pause lasts.
    world.Seconds(5);
    EXPECT_TRUE(world.recognizer.starts.empty());
    world.Pause(false);
    // A resume listens at once; when Mibble has finished, it listens anew.
    EXPECT_EQ(world.recognizer.starts.size(), 1u);
    world.Seconds(kTurn);
    EXPECT_EQ(world.recognizer.starts.size(), 2u);
    EXPECT_TRUE(world.recognizer.listening);
}

TEST(SpeakAndRepeat, AResumeDuringTheCardOrThePraiseTakesNoExtraAnswer)
{
    SpeakWorld world;
    for (int answer = 0; answer < 3; ++answer) {
        world.Seconds(kTurn + 0.1);
        world.Say("cat");
        // The word has just been accepted, so this pause and resume fall inside the celebration.
        // Resuming must not reopen the microphone there, and the "cat" said next must not count.
        world.Pause(true);
        world.Pause(false);
        EXPECT_FALSE(world.recognizer.listening);
        world.Say("cat");
        world.Seconds(kCard + 0.1);
    }
    // The same again after the third card, when only the praise is left to play.
    world.Pause(true);
    world.Pause(false);
    world.Seconds(3);
    EXPECT_EQ(world.screen->AnswersCount(), 3);
    EXPECT_EQ(world.recognizer.starts.size(), 3u);
    EXPECT_EQ(world.Finished(), 1);
}

TEST(SpeakAndRepeat, MoreRequestsThanClipsGoRoundTheClipsAgain)
{
    SpeakWorld world;
    // Raised before the first answer, and above the three clips the world hands to Mibble.
    world.screen->RequestCount = 5;
    for (int answer = 0; answer < 5; ++answer) {
        world.Seconds(kTurn + 0.1);
        world.Say("cat");
        world.Seconds(kCard + 0.1);
    }
    world.Seconds(2);
    EXPECT_EQ(world.Finished(), 1);
    // Two sounds in each of five turns and one praise at the end: 11.
    EXPECT_EQ(world.timedAudio.started, 2 * 5 + 1);
}

TEST(SpeakAndRepeat, ADestroyedScreenLeavesNoHandlerAndNoRecording)
{
    SpeakWorld world;
    world.Seconds(kTurn + 0.1);
    world.screen->GetNode().Destroy();
    // The frame lets the destruction go through before the checks.
    world.Frame();
    EXPECT_FALSE(world.recognizer.listening);
    EXPECT_TRUE(world.pause.handlers.empty());
    // The bridge outlives the screen, so this calls it with the listening side already gone;
    // nothing may be counted or finished afterwards.
    world.bridge.onPartialResults("cat");
    world.Seconds(10);
    EXPECT_EQ(world.Finished(), 0);
    EXPECT_EQ(world.timedAudio.released, 3) << "Mibble's three sources";
}

} // namespace
} // namespace mibble::games::words::testing
