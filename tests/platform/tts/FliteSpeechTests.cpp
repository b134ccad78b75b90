/*
 * Has FliteSpeech speak and synthesize short texts, then checks the messages Poll hands back and
 * decodes the files they name. Results wait until the next Poll, and the number given to it serves
 * as the clock, so no test sleeps. Rms supplies the loudness by which words are told from pauses.
 */
#include "../TempFolder.h"
#include "platform/audio/NullAudio.h"
#include "platform/audio/SoundDecoder.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/tts/FliteSpeech.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace mibble;

namespace {

struct FliteSpeechTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so what speech is built from
    // exists before it and outlasts it.
    fixtures::TempFolder folder;
    platform::PosixFileSystem files;
    platform::NullAudio audio;
    platform::FliteSpeech speech{audio, files, folder / "speech"};
};

// The result is a fraction of 16-bit full scale. The sum is divided by count even where the sound
// ends sooner, so the caller passes only windows that fit.
double Rms(const engine::SoundBuffer& sound, std::size_t from, std::size_t count)
{
    double sum = 0;
    for (std::size_t i = from; i < from + count && i < sound.samples.size(); ++i)
        sum += double(sound.samples[i]) * sound.samples[i];
    return std::sqrt(sum / double(count)) / 32768.0;
}

TEST_F(FliteSpeechTest, WritesAFileOfAudibleSpeechOfAPlausibleLength)
{
    speech.Synthesize("Hello! I am Mibble. Let us learn the letter A together.");
    auto messages = speech.Poll(0);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].method, "onSynthesizeSpeech");
    EXPECT_EQ(messages[1].method, "onDone");
    auto bytes = files.Read(messages[0].text);
    auto sound = platform::DecodeSound(bytes, "speech");

    // About a dozen words: a few seconds at a speaking pace, not a click and not a minute.
    EXPECT_GT(sound->Length(), 2.0);
    EXPECT_LT(sound->Length(), 8.0);
    // Speech is loud in words and quiet between them: windows of 50 ms differ widely in energy.
    auto window = static_cast<std::size_t>(sound->sampleRate / 20);
    double loudest = 0, quietest = 1;
    for (std::size_t at = 0; at + window <= sound->samples.size(); at += window) {
        double rms = Rms(*sound, at, window);
        loudest = std::max(loudest, rms);
        quietest = std::min(quietest, rms);
    }
    EXPECT_GT(loudest, 0.05);
    EXPECT_LT(quietest, loudest / 20);

    // A slower rate says the same at greater length.
    speech.Configure("en-US", 1, 0.5f);
    speech.Synthesize("Hello! I am Mibble. Let us learn the letter A together.");
    auto slow = speech.Poll(0);
    // Configure's own answer comes first, so the slow file is named by the second message.
    ASSERT_EQ(slow.at(0).method, "onSettingResult");
    EXPECT_EQ(slow[0].text, "0");
    auto slower = platform::DecodeSound(files.Read(slow.at(1).text), "slow");
    // Half the rate would double the length; 1.5 leaves a margin, so 4 seconds must become more
    // than 6.
    EXPECT_GT(slower->Length(), sound->Length() * 1.5);
}

TEST_F(FliteSpeechTest, SpeaksAloudForTheLengthOfTheSpeech)
{
    speech.Speak("Good morning");
    auto started = speech.Poll(10);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].method, "onStart");
    EXPECT_TRUE(speech.Poll(10.3).empty());
    auto done = speech.Poll(15);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].method, "onDone");

    speech.Speak("Stopped before the end");
    speech.Stop();
    // Stopped before any Poll, the speech does not even report onStart.
    EXPECT_TRUE(speech.Poll(20).empty());
}

TEST_F(FliteSpeechTest, RefusesOtherLanguagesAndEmptyTexts)
{
    speech.Configure("fr", 1, 1);
    speech.Speak("");
    auto messages = speech.Poll(0);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "-2");
    EXPECT_EQ(messages[1].method, "onError");
}

} // namespace
