/*
 * Drives the SpeechToText bridge with a scripted recogniser and a clock moved by hand, and records
 * what its callbacks and the log report. A test queues recogniser messages and calls Frames, which
 * advances the clock and updates the scene; in that update the bridge takes the messages and
 * checks its time out. Messages that arrive as plain text are handed directly to the bridge's own
 * methods. The bridge is obtained for a scene through Instance and goes when that scene goes, so
 * the order of the fixture's members matters.
 */
#include "../../platform/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/speech/NullSpeech.h"
#include "services/speech/SpeechToText.h"
#include "services/speech/SpeechVocabulary.h"
#include "support/StillClock.h"

#include <gtest/gtest.h>

namespace {

using namespace mibble;
using engine::RecognitionMessage;
using engine::RecognitionMessageKind;
using services::SpeechToText;

struct ScriptedRecognizer final : engine::ISpeechRecognizer {
    void Start(std::string expectedWord, std::vector<std::string> vocabulary) override
    {
        starts.push_back(expectedWord);
        heardFrom = std::move(vocabulary);
    }
    void Stop() override { ++stops; }
    void Rest() override { ++rests; }
    // Hands over the queue and leaves it empty, so a message is delivered once however many frames
    // follow.
    std::vector<RecognitionMessage> Poll() override { return std::exchange(pending, {}); }

    std::vector<std::string> starts;
    std::vector<std::string> heardFrom;
    int stops = 0;
    int rests = 0;
    std::vector<RecognitionMessage> pending;
};

class SpeechToTextTest : public ::testing::Test {
protected:
    SpeechToTextTest()
    {
        // The bridge already exists when the constructor body runs, so the log starts empty for
        // the tests, whatever its creation wrote.
        _previousSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            logs.push_back({level, std::string(line)});
        });
        _subscriptions.push_back(bridge.onResultCallback.AddListener([this](std::string text) { results.push_back(text); }));
        _subscriptions.push_back(bridge.onPartialResultsCallback.AddListener([this](std::string text) { partials.push_back(text); }));
        _subscriptions.push_back(bridge.onErrorCallback.AddListener([this](std::string text, int code) { errors.push_back({text, code}); }));
    }
    ~SpeechToTextTest() override { engine::Log::SetSink(_previousSink); }

    // A step of 1/64 s is exact in binary, so the time adds up without rounding and a limit can be
    // hit exactly. The number of frames rounds up: 7.1 s takes 455 frames, or about 7.11 s.
    void Frames(double seconds, double step = 1.0 / 64)
    {
        for (double passed = 0; passed < seconds; passed += step) {
            // The clock moves before the update, so the bridge sees the time at the end of the
            // frame.
            clock.Sleep(step);
            scene.Update(step);
        }
    }
    bool Logged(engine::LogLevel level, const std::string& line) const
    {
        // Matches the level and the whole line, not a part of it.
        return std::find(logs.begin(), logs.end(), std::pair{level, line}) != logs.end();
    }

    std::vector<std::pair<engine::LogLevel, std::string>> logs;
    test_support::StillClock clock;
    fixtures::TempFolder folder;
    platform::PosixFileSystem files;
    engine::PreferenceStore preferences{files, folder / "preferences.json"};
    // Declared before the scene because the bridge calls Rest on it when the scene is destroyed.
    ScriptedRecognizer recognizer;
    engine::Scene scene{"LearningWordsMiniGame"};
    // A reference only, as the bridge lives with its scene. Everything handed to Instance has to
    // be declared above.
    SpeechToText& bridge = SpeechToText::Instance(scene, recognizer, clock, preferences);
    std::vector<std::string> results, partials;
    std::vector<std::pair<std::string, int>> errors;

private:
    engine::Log::Sink _previousSink;
    // Declared last and so destroyed first, which detaches the listeners while the bridge and the
    // vectors they fill still exist.
    std::vector<engine::Subscription> _subscriptions;
};

TEST_F(SpeechToTextTest, ARecordingListensForTheExpectedWordAmongTheAppsWords)
{
    bridge.SetExpectedWord("cat");
    bridge.StartRecording();
    // Starting again while recording passes a second start to the recogniser instead of being
    // ignored.
    bridge.StartRecording();
    EXPECT_EQ(recognizer.starts, (std::vector<std::string>{"cat", "cat"}));
    EXPECT_EQ(recognizer.heardFrom, services::SpeechVocabulary());
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "SpeechAndRecord -> [SpeechToText] -> start recording"));
}

TEST_F(SpeechToTextTest, EachPartialResultMovesTheTimeOutAndTheFirstFrameAfterItEndsTheRecording)
{
    bridge.StartRecording();
    // Still inside the 7 s limit, so the recording is open when the partial result arrives one
    // frame later and the limit counts anew from there.
    Frames(6.5);
    recognizer.pending.push_back({RecognitionMessageKind::PartialResults, "dog"});
    Frames(1.0 / 64);
    EXPECT_EQ(partials, (std::vector<std::string>{"dog"}));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "SpeechAndRecord -> [SpeechToText] -> on partial result dog"));

    Frames(7.0); // exactly 7 s after the partial: not yet
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(bridge.Recording());
    // The time out needs more than 7 s, so it falls on this frame, at 7 and 1/64 s after the
    // partial.
    Frames(1.0 / 64);
    // A time out is reported as an ordinary result with the text "nil", and listeners must expect
    // that.
    EXPECT_EQ(results, (std::vector<std::string>{"nil"}));
    EXPECT_FALSE(bridge.Recording());
    EXPECT_EQ(recognizer.stops, 1);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "SpeechAndRecord -> [SpeechToText] -> Record time out ios"));

    // Well past another limit: the ended recording reports nothing more.
    Frames(10);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(SpeechToTextTest, AFinalResultLeavesTheRecordingToItsTimeOut)
{
    bridge.StartRecording();
    recognizer.pending.push_back({RecognitionMessageKind::Results, "cat"});
    Frames(1.0 / 64);
    EXPECT_EQ(results, (std::vector<std::string>{"cat"}));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "SpeechAndRecord -> [SpeechToText] -> On Results not null:  cat "));
    // Long enough to pass the limit whether it is counted from the start or from the result. The
    // final result did not end the recording, so "nil" still follows.
    Frames(7.1);
    EXPECT_EQ(results, (std::vector<std::string>{"cat", "nil"}));
}

TEST_F(SpeechToTextTest, StoppingWhileIdleDoesNothing)
{
    bridge.StopRecording();
    EXPECT_EQ(recognizer.stops, 0);
    EXPECT_TRUE(logs.empty());

    bridge.StartRecording();
    bridge.StopRecording();
    bridge.StopRecording();
    EXPECT_EQ(recognizer.stops, 1);
    // Longer than the limit, to show that stopping also cancels the time out.
    Frames(8);
    EXPECT_TRUE(results.empty());
}

TEST_F(SpeechToTextTest, ErrorCodesBecomeTheirTextsAndAnythingElseIsOnlyLogged)
{
    // Whole numbers, negative ones included, reach the callback, with a general text where the
    // code has none of its own. The last four are rejected with a warning each: a letter, nothing,
    // a trailing space and a number too large for an int.
    for (const char* code : {"7", "9", "0", "12", "-3", "x", "", "7 ", "99999999999"})
        bridge.onError(code);
    EXPECT_EQ(errors, (std::vector<std::pair<std::string, int>>{{"No match", 7},
                                                               {"Insufficient permissions", 9},
                                                               {"Didn't understand, please try again.", 0},
                                                               {"Didn't understand, please try again.", 12},
                                                               {"Didn't understand, please try again.", -3}}));
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(), [](auto& l) { return l.first == engine::LogLevel::Warning; }), 4);
}

TEST_F(SpeechToTextTest, PermissionAndLevelMessagesAreReadStrictly)
{
    std::vector<bool> permissions;
    std::vector<float> levels;
    auto a = bridge.onRequestPermissionStatusCallback.AddListener([&](bool granted) { permissions.push_back(granted); });
    auto b = bridge.onRmsChangedCallback.AddListener([&](float level) { levels.push_back(level); });
    // Only the exact text "true" grants; any other text still calls back, with false.
    for (const char* text : {"true", "True", "yes"})
        bridge.onRequestPermissionStatus(text);
    // Text that is no number is dropped without a callback, whereas a negative level passes.
    for (const char* text : {"0.5", "loud", "-2"})
        bridge.onRmsChanged(text);
    EXPECT_EQ(permissions, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(levels, (std::vector<float>{0.5f, -2.0f}));
}

TEST_F(SpeechToTextTest, WithNoMicrophoneTheErrorIsReportedAndTheRecordingStillEnds)
{
    platform::NullSpeech none;
    engine::Scene other{"Other"};
    auto& deaf = SpeechToText::Instance(other, none, clock, preferences);
    auto sub = deaf.onErrorCallback.AddListener([this](std::string text, int code) { errors.push_back({text, code}); });
    auto ends = deaf.onResultCallback.AddListener([this](std::string text) { results.push_back(text); });
    deaf.StartRecording();
    // Done by hand because Frames updates the fixture's scene, not this one.
    clock.Sleep(0.5);
    other.Update(0.5);
    EXPECT_EQ(errors, (std::vector<std::pair<std::string, int>>{{"Audio recording error", 3}}));
    // Brings the total to 7.5 s. The error did not close the recording, so it still ends by its
    // time out.
    clock.Sleep(7);
    other.Update(7);
    EXPECT_EQ(results, (std::vector<std::string>{"nil"}));
}

// The recogniser rests once the scene that listened is gone, so its model is not held through the next one.
TEST_F(SpeechToTextTest, OneBridgePerSceneAndTheRecogniserRestsWhenItsSceneGoes)
{
    EXPECT_EQ(&SpeechToText::Instance(scene, recognizer, clock, preferences), &bridge);
    // The bridge sits in the scene as a node of this name, which ties its life to the scene's.
    EXPECT_NE(scene.Root().Find("SpeechToText"), nullptr);
    {
        engine::Scene next{"Main"};
        EXPECT_NE(&SpeechToText::Instance(next, recognizer, clock, preferences), &bridge);
        EXPECT_EQ(recognizer.rests, 0);
    }
    // The inner scene has just been destroyed with its bridge, and that alone causes the rest,
    // even though the first scene and bridge are still there.
    EXPECT_EQ(recognizer.rests, 1);
}

TEST_F(SpeechToTextTest, ThePermissionQuestionMarksTheNativeWindowShown)
{
    EXPECT_FALSE(bridge.NativeWindowShown());
    auto asked = bridge.RequestPermissionStatusAsync();
    ASSERT_TRUE(asked.Done());
    EXPECT_FALSE(asked.Result());
    // Asking is enough to set the mark, even though the answer was false.
    EXPECT_TRUE(bridge.NativeWindowShown());
    // Kept in the preferences as an int.
    EXPECT_EQ(preferences.GetInt(SpeechToText::NATIVE_WINDOW_SHOWN), 1);
    bridge.SetNativeWindowShown(false);
    EXPECT_FALSE(bridge.NativeWindowShown());
}

} // namespace
