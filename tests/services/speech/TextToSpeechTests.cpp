/*
 * Checks the TextToSpeech bridge, which passes requests to a voice and learns how they went from
 * named messages polled from it. The scripted voice writes down each request and answers only with
 * what a test queues. Answer queues messages and runs one engine frame, in which the bridge picks
 * them up, completes waiting tasks, calls listeners and writes its log lines.
 */
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "services/speech/TextToSpeech.h"
#include "support/StillClock.h"

#include <gtest/gtest.h>

using namespace mibble;
using services::speech::TextToSpeech;

namespace {

// A voice that records its calls and answers only with what the test queues.
struct ScriptedVoice final : engine::ITextToSpeech {
    void Configure(const std::string& language, float pitch, float rate) override { calls.push_back(fmt::format("Configure {} {} {}", language, pitch, rate)); }
    void Speak(const std::string& text) override { calls.push_back("Speak " + text); }
    void Synthesize(const std::string& text) override { calls.push_back("Synthesize " + text); }
    void Stop() override { calls.push_back("Stop"); }
    // Empties the queue as it hands it over, so a message is not seen again in the next frame.
    std::vector<engine::SpeechMessage> Poll(double) override { return std::exchange(queued, {}); }

    std::vector<std::string> calls;
    std::vector<engine::SpeechMessage> queued;
};

struct TextToSpeechTest : ::testing::Test {
    TextToSpeechTest()
    {
        // Set once the bridge exists, so the first line a test finds comes from its own calls.
        previous = engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    ~TextToSpeechTest() override { engine::Log::SetSink(previous); }
    void Answer(std::vector<engine::SpeechMessage> messages)
    {
        // Replaces the queue rather than adding to it; messages that must arrive in one frame go
        // into one call.
        voice.queued = std::move(messages);
        engine.Frame(0.016);
    }

    test_support::StillClock clock;
    engine::Engine engine{clock, nullptr, nullptr};
    ScriptedVoice voice;
    // Built on the voice and the engine, so it is declared after both and destroyed before them.
    TextToSpeech bridge{voice, engine};
    engine::Log::Sink previous;
    std::vector<std::string> log;
};

TEST_F(TextToSpeechTest, OneDoneEndsEveryPendingSpeakAndCallsOnlyAttachedListeners)
{
    int done = 0;
    auto listener = bridge.OnDoneCallback().AddListener([&done] { ++done; });
    auto first = bridge.StartSpeakAsync("Hello");
    auto second = bridge.StartSpeakAsync("again");
    EXPECT_EQ(voice.calls, (std::vector<std::string>{"Speak Hello", "Speak again"}));
    // Asks the voice to stop but completes nothing: both tasks go on waiting for "onDone".
    bridge.StopSpeak();
    Answer({{"onStart", ""}});
    EXPECT_FALSE(first.Done());
    Answer({{"onDone", ""}});
    // The message does not say which text is done, so one of them completes both tasks.
    EXPECT_TRUE(first.Done() && second.Done());
    EXPECT_EQ(done, 1);
    // With no task waiting, the listener is still called and the line still logged.
    Answer({{"onDone", ""}});
    EXPECT_EQ(done, 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "on complete"), 2);
    EXPECT_EQ(log.front(), "start speak Hello");
}

TEST_F(TextToSpeechTest, SynthesisGivesThePathWhicheverMessageComesFirst)
{
    // Using one bridge for both rounds also shows that the first path is not left over: in the
    // second round "onDone" alone does not complete the task.
    for (bool doneFirst : {false, true}) {
        auto path = bridge.SynthesizeSpeechAsync("Mibble");
        std::vector<engine::SpeechMessage> answers{{"onSynthesizeSpeech", "/tmp/speech.wav"}, {"onDone", ""}};
        if (doneFirst)
            std::swap(answers[0], answers[1]);
        Answer({answers[0]});
        // Either message alone is not enough; the task needs both the path and the end.
        EXPECT_FALSE(path.Done());
        Answer({answers[1]});
        ASSERT_TRUE(path.Done());
        EXPECT_EQ(path.Result(), "/tmp/speech.wav");
    }
}

TEST_F(TextToSpeechTest, SettingResultsAreLoggedAndNonNumbersChangeNothing)
{
    bridge.Setting("en-US", 1.5f, 0.75f);
    EXPECT_EQ(voice.calls.back(), "Configure en-US 1.5 0.75");
    EXPECT_FLOAT_EQ(bridge.Pitch(), 1.5f);
    // 0 means the language is valid, -1 and -2 both mean it is not supported, and "yes" is logged
    // as not a number.
    Answer({{"onSettingResult", "0"}, {"onSettingResult", "-1"}, {"onSettingResult", "-2"}, {"onSettingResult", "yes"},
            {"onError", "boom"}, {"onMessage", "hi"}});
    // Six messages but four lines: "onError" and "onMessage" log nothing here, and neither does
    // Setting.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "This Language valid");
    EXPECT_EQ(log[1], "This Language is not supported");
    EXPECT_EQ(log[2], "This Language is not supported");
    EXPECT_NE(log[3].find("not a number"), std::string::npos);
    EXPECT_FLOAT_EQ(bridge.Rate(), 0.75f);
}

TEST_F(TextToSpeechTest, RangesArePassedOnOnlyWithText)
{
    std::vector<std::string> ranges;
    auto listener = bridge.OnSpeakRangeCallback().AddListener([&ranges](const std::string& r) { ranges.push_back(r); });
    // Both arrive in the same frame, and the empty one is dropped without a call.
    Answer({{"onSpeechRange", ""}, {"onSpeechRange", "0-5"}});
    EXPECT_EQ(ranges, std::vector<std::string>{"0-5"});
}

} // namespace
