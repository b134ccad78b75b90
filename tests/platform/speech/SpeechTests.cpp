/*
 * Tests speech recognition from the sound up to the messages the game polls. FileSpeech is given
 * WAV files, either spoken by espeak-ng or computed here, between Start and Stop, and its answers
 * are read with Poll. EnergyGate is fed samples directly, to see where it cuts a word out of a
 * stream. The microphone classes are tested only for the errors they give when they cannot listen.
 */
#include "../TempFolder.h"
#include "platform/speech/EnergyGate.h"
#include "platform/speech/FileSpeech.h"
#include "platform/speech/MicrophoneSpeech.h"
#include "platform/speech/NullSpeech.h"
#include "platform/speech/Resample.h"
#include "platform/speech/WordDecoder.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <random>

namespace mibble::engine {
// GoogleTest finds this by the argument's namespace, so it has to stand in mibble::engine;
// elsewhere a failed comparison would print raw bytes.
void PrintTo(const RecognitionMessage& message, std::ostream* out)
{
    *out << static_cast<int>(message.kind) << " \"" << message.text << "\"";
}
} // namespace mibble::engine

namespace {

using namespace mibble;
using engine::RecognitionMessage;
using engine::RecognitionMessageKind;

const std::vector<std::string> kWords = {"ball", "banana", "cat", "dog", "elephant", "apple", "house", "moon"};

void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples)
{
    // For writing, libsndfile needs the rate, channels and format filled in beforehand.
    SF_INFO info{};
    info.samplerate = platform::kSpeechRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // ASSERT leaves only this function, which must return void for it; the calling test runs on.
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);
}

// A spoken word made at test time, as no recording of a voice is part of the project.
std::filesystem::path Spoken(const fixtures::TempFolder& folder, const std::string& word)
{
    auto path = folder / (word + ".wav");
    // Path and word stand in single quotes for the shell, so neither may contain one.
    auto command = "espeak-ng -v en-us -w '" + path.string() + "' '" + word + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("espeak-ng (tools/packages.txt) is needed to speak test words");
    return path;
}

std::vector<RecognitionMessage> Partials(const std::vector<RecognitionMessage>& messages)
{
    std::vector<RecognitionMessage> partials;
    for (const auto& m : messages)
        if (m.kind == RecognitionMessageKind::PartialResults)
            partials.push_back(m);
    return partials;
}

// A 300 Hz sine whose peak is the amplitude; its loudness (RMS) is about 0.7 of that.
std::vector<float> Tone(double seconds, double amplitude)
{
    std::vector<float> samples(static_cast<std::size_t>(seconds * platform::kSpeechRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(amplitude * std::sin(2 * M_PI * 300 * static_cast<double>(i) / platform::kSpeechRate));
    return samples;
}

class FileSpeechTest : public ::testing::Test {
protected:
    fixtures::TempFolder folder;
    // GoogleTest builds the fixture anew for each test, so no test inherits a started recogniser.
    platform::FileSpeech speech{platform::InstalledSpeechModel()};
};

TEST_F(FileSpeechTest, HearsTheWordItWaitsForAndNoOtherWordAsIt)
{
    struct Case {
        std::string said, expected;
    };
    // In the third case "apple" is said while "house" is awaited. Other partial results may come
    // then, but not "house".
    for (const auto& c : {Case{"ball", "ball"}, Case{"elephant", "elephant"}, Case{"apple", "house"}}) {
        speech.Start(c.expected, kWords);
        speech.Say(Spoken(folder, c.said));
        auto messages = speech.Poll();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.front().kind, RecognitionMessageKind::ReadyForSpeech);
        auto partials = Partials(messages);
        if (c.said == c.expected)
            EXPECT_EQ(partials, (std::vector<RecognitionMessage>{{RecognitionMessageKind::PartialResults, c.said}})) << c.said;
        else
            EXPECT_EQ(std::count(partials.begin(), partials.end(), RecognitionMessage{RecognitionMessageKind::PartialResults, c.expected}), 0)
                << c.said << " said, " << c.expected << " expected";
        speech.Stop();
    }
}

TEST_F(FileSpeechTest, SilenceAndNoiseSendNothing)
{
    // A fixed seed gives the same noise in each run.
    std::mt19937 random(3);
    std::normal_distribution<float> hiss(0.0f, 1.0f);
    std::vector<float> bursts(3 * platform::kSpeechRate);
    // Changes loudness every 6400 samples: 0 to 6399 are faint, 6400 to 12799 are 25 times louder,
    // and so on. The loud stretches rise above the floor as a word would, so the recogniser has to
    // turn them down.
    for (std::size_t i = 0; i < bursts.size(); ++i)
        bursts[i] = hiss(random) * ((i / 6400) % 2 ? 0.05f : 0.002f);
    WriteWav(folder / "silence.wav", std::vector<float>(2 * platform::kSpeechRate, 0.0f));
    WriteWav(folder / "noise.wav", bursts);

    for (const char* name : {"silence.wav", "noise.wav"}) {
        speech.Start("ball", kWords);
        speech.Say(folder / name);
        EXPECT_TRUE(Partials(speech.Poll()).empty()) << name;
        speech.Stop();
    }
}

TEST_F(FileSpeechTest, AWordNotInTheDictionaryIsAnErrorAndTheNextStartStillHears)
{
    speech.Start("zorblaxit", kWords);
    speech.Say(Spoken(folder, "ball"));
    auto messages = speech.Poll();
    EXPECT_TRUE(Partials(messages).empty());
    EXPECT_NE(std::find(messages.begin(), messages.end(), RecognitionMessage{RecognitionMessageKind::Error, "5"}), messages.end());

    // Starts again without a Stop after the error. The unknown word is now merely one of the list,
    // which must not keep "ball" from being heard.
    speech.Start("ball", {"ball", "zorblaxit"});
    speech.Say(Spoken(folder, "ball"));
    EXPECT_EQ(Partials(speech.Poll()).size(), 1u);
}

TEST_F(FileSpeechTest, AStoppedMicrophoneHearsNothing)
{
    speech.Start("ball", kWords);
    speech.Stop();
    // Throws away the messages of Start and Stop, so the last Poll can show only what Say caused.
    speech.Poll();
    speech.Say(Spoken(folder, "ball"));
    EXPECT_TRUE(speech.Poll().empty());
}

// A rested recogniser has let its model go: it hears nothing until the next Start, which loads the model again.
TEST_F(FileSpeechTest, ARestedRecogniserHearsAgainAtTheNextStart)
{
    speech.Start("ball", kWords);
    speech.Rest();
    // Empties the queue, so a partial result below could only come from the word said after Rest.
    speech.Poll();
    speech.Say(Spoken(folder, "ball"));
    EXPECT_TRUE(Partials(speech.Poll()).empty());

    speech.Start("ball", kWords);
    speech.Say(Spoken(folder, "ball"));
    EXPECT_EQ(Partials(speech.Poll()), (std::vector<RecognitionMessage>{{RecognitionMessageKind::PartialResults, "ball"}}));
}

TEST(NoMicrophone, EveryStartAnswersAnError)
{
    platform::NullSpeech none;
    none.Start("ball", kWords);
    auto messages = none.Poll();
    ASSERT_FALSE(messages.empty());
    // The error is looked for at the end, since other messages may come before it.
    EXPECT_EQ(messages.back(), (RecognitionMessage{RecognitionMessageKind::Error, "3"}));

    // The second argument answers whether the microphone may be used. A refusal has its own code,
    // "9", apart from the "3" of having no microphone.
    platform::MicrophoneSpeech forbidden(platform::InstalledSpeechModel(), [] { return false; });
    forbidden.Start("ball", kWords);
    messages = forbidden.Poll();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), (RecognitionMessage{RecognitionMessageKind::Error, "9"}));
    EXPECT_TRUE(Partials(messages).empty());
}

TEST(EnergyGate, CutsWhatStandsAboveTheFloor)
{
    auto then = [](std::vector<float> first, const std::vector<float>& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    struct Case {
        const char* what;
        std::vector<float> loud;
        float offset;
        std::size_t utterances;
    };
    // The click is loud but lasts only 20 ms, too short for a word; the third stream never rises
    // above its own background.
    std::vector<Case> cases = {
        {"a word", Tone(0.6, 0.3), 0, 1},
        {"a click", Tone(0.02, 0.8), 0, 0},
        {"no change", Tone(0.6, 0.001), 0, 0},
        // A microphone far off zero: the offset alone stands near the word's loudness.
        {"a word on an offset line", Tone(0.6, 0.2), -0.09f, 1},
    };
    for (const auto& c : cases) {
        platform::EnergyGate gate;
        // Half a second of quiet sets the floor, and a second of it afterwards lets the gate find
        // the word's end without a Flush.
        auto stream = then(then(Tone(0.5, 0.001), c.loud), Tone(1.0, 0.001));
        // The offset shifts the quiet parts as well. At -0.09 it is nearly two thirds of the
        // word's RMS of 0.14, so a gate that counted it would see little rise.
        for (auto& s : stream)
            s += c.offset;
        auto cut = gate.Feed(stream);
        // Stops here on a wrong count, as cut[0] below needs an utterance.
        ASSERT_EQ(cut.size(), c.utterances) << c.what;
        if (c.utterances == 1) {
            // The word whole, with a little before and after it, but not the long wait for its end.
            double seconds = static_cast<double>(cut[0].size()) / platform::kSpeechRate;
            // The stream is 2.1 s long and the word 0.6 s, so at most 0.6 s may be added around
            // it.
            EXPECT_GT(seconds, 0.6) << c.what;
            EXPECT_LT(seconds, 1.2) << c.what;
        }
    }
}

TEST(EnergyGate, ARoomRingingOnUnderTheWordDoesNotHoldItOpen)
{
    // 35 dB under the word but far above the floor: the word is answered as soon as it has ended.
    platform::EnergyGate gate;
    // The word peaks at 0.3 and the ringing at 0.005, a 60th of it, yet five times the floor of
    // 0.001. Held open by the ringing, the cut would last over 2 s.
    auto stream = Tone(0.5, 0.001);
    for (const auto& part : {Tone(0.6, 0.3), Tone(1.5, 0.005)})
        stream.insert(stream.end(), part.begin(), part.end());
    auto cut = gate.Feed(stream);
    ASSERT_FALSE(cut.empty());
    EXPECT_LT(static_cast<double>(cut[0].size()) / platform::kSpeechRate, 1.2);
}

TEST(EnergyGate, ASteadySoundFromTheStartIsTheFloor)
{
    platform::EnergyGate gate;
    // Loud from the first sample, so there is no quieter stretch to rise above.
    EXPECT_TRUE(gate.Feed(Tone(3.0, 0.3)).empty());
    // Nothing may be left waiting as a half-heard word either.
    EXPECT_FALSE(gate.Flush());
}

} // namespace
