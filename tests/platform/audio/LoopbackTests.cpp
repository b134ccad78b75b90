/*
 * Plays generated tones through the OpenAL back end and checks the samples it renders. A loopback
 * back end passes its output to a sink as blocks of floats, and the tests gather these in a vector
 * to measure or compare. RenderScript drives it through the scheduler and mixer, while the other
 * tests work on voices directly and move time with Advance. The speaker test has no output to
 * inspect and just has to run through.
 */
#include "platform/audio/OpenAlAudio.h"
#include "platform/audio/SoundDecoder.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundPool.h"
#include "engine/tasks/Scheduler.h"

#include "Tone.h"

#include <gtest/gtest.h>

#include <thread>

using namespace mibble;
using namespace mibble::engine;

namespace {

// Divides evenly by 60, so a step of 1/60 second is exactly 800 frames and no rounding creeps into
// the expected lengths.
constexpr int kRate = 48000;

// A short scene: music under a voice that starts late, pauses and resumes, with the effects turned down.
std::vector<float> RenderScript()
{
    Scheduler scheduler;
    auto audio = platform::OpenAlAudio::OpenLoopback(kRate);
    std::vector<float> rendered;
    audio->SetSink([&rendered](std::span<const float> block) { rendered.insert(rendered.end(), block.begin(), block.end()); });
    SoundPool pool(*audio);
    Mixer mixer(*audio, pool);
    auto tone = [&](double frequency, int channels) {
        // The tone file is at 44100 Hz and the output at 48000, so the script covers rate
        // conversion too. At half a second, the music clip must loop to fill the script's one and
        // a half seconds.
        return std::make_shared<SoundClip>(audio->Decode(
            fixtures::EncodeTone(SF_FORMAT_WAV | SF_FORMAT_FLOAT, {.seconds = 0.5, .frequency = frequency, .channels = channels}), "tone"));
    };
    auto music = pool.Acquire(MixerGroup::Music);
    music->SetClip(tone(220, 2));
    music->SetLooping(Looping::Forever);
    auto voice = pool.Acquire(MixerGroup::Voice);
    voice->SetClip(tone(660, 1));
    mixer.SetVolume(MixerGroup::Effects, -12);
    music->Play();
    for (int frame = 1; frame <= 90; ++frame) {
        // Changes are made before the step of the same frame. The voice therefore has frames 20 to
        // 29 to sound in, ten of the thirty its clip lasts, and the rest is left for after frame
        // 40.
        if (frame == 20)
            voice->Play();
        if (frame == 30)
            voice->Pause();
        if (frame == 40)
            voice->Unpause();
        scheduler.Step(1.0 / 60);
        mixer.Update();
    }
    return rendered;
}

// A clip played from its start for `seconds` on a voice of `audio`.
std::vector<float> Play(platform::OpenAlAudio& audio, std::shared_ptr<const SoundBuffer> clip, double seconds)
{
    std::vector<float> rendered;
    audio.SetSink([&rendered](std::span<const float> block) { rendered.insert(rendered.end(), block.begin(), block.end()); });
    auto voice = audio.CreateVoice(MixerGroup::Voice);
    voice->SetBuffer(std::move(clip));
    voice->Play(0);
    // The sink has received all the blocks by the time Advance returns, so the vector can be
    // handed back at once.
    audio.Advance(seconds);
    return rendered;
}

TEST(Loopback, RendersExactlyTheFrameClockAndTheSameEachRun)
{
    auto first = RenderScript();
    auto second = RenderScript();
    // That is 48000 * 90 / 60 = 72000 frames, or 144000 samples. The ASSERT ends the test here if
    // the length is off.
    ASSERT_EQ(first.size(), std::size_t(kRate * 90 / 60 * 2)); // one and a half seconds, stereo
    // Exact equality, without a tolerance: a script that depended on real time or on thread timing
    // would not repeat to the last bit.
    EXPECT_TRUE(first == second);
    EXPECT_GT(fixtures::Rms(first), 0.05);
    float peak = 0;
    for (float sample : first)
        peak = std::max(peak, std::abs(sample));
    EXPECT_LE(peak, 1.f);
}

TEST(Loopback, AVoiceStartsWhereItIsToldAndEndsWithItsClip)
{
    auto audio = platform::OpenAlAudio::OpenLoopback(kRate);
    std::vector<float> rendered;
    audio->SetSink([&rendered](std::span<const float> block) { rendered.insert(rendered.end(), block.begin(), block.end()); });
    auto voice = audio->CreateVoice(MixerGroup::Voice);
    voice->SetBuffer(audio->Decode(fixtures::EncodeTone(SF_FORMAT_WAV | SF_FORMAT_FLOAT, {.seconds = 0.5}), "tone"));
    voice->Play(0.25);
    audio->Advance(0.5);
    // Doubles after cutting to a whole frame, so that an index always falls on the first sample of
    // a stereo pair: 0.25 s gives 12000 * 2 = 24000.
    auto at = [](double seconds) { return static_cast<std::size_t>(seconds * kRate) * 2; };
    // Started 0.25 s into a clip of 0.5 s, the voice has 0.25 s left to sound. Both windows keep
    // clear of that edge, and the second must hold pure zeros.
    EXPECT_GT(fixtures::Rms(rendered, at(0.01), at(0.23)), 0.1);
    EXPECT_EQ(fixtures::Rms(rendered, at(0.26), at(0.5)), 0.0);
}

TEST(Loopback, AVoiceThatOutlivesItsBackEndDoesNotCrash)
{
    Scheduler scheduler;
    auto audio = platform::OpenAlAudio::OpenLoopback(kRate);
    auto voice = audio->CreateVoice(MixerGroup::Voice);
    voice->SetBuffer(audio->Decode(fixtures::EncodeTone(SF_FORMAT_WAV | SF_FORMAT_PCM_16), "tone"));
    voice->Play(0.25);
    // The voice is still held when its back end goes. The two calls below and the voice's own
    // destructor must cope with that; reaching the end is the whole check.
    audio.reset();
    voice->Pause();
    voice->SetBuffer(nullptr);
}

TEST(Speaker, OpensOrFallsBackToSilenceAndPlaysEitherWay)
{
    auto audio = platform::OpenSpeakerOrSilence();
    auto voice = audio->CreateVoice(MixerGroup::Effects);
    voice->SetBuffer(audio->Decode(fixtures::EncodeTone(SF_FORMAT_WAV | SF_FORMAT_PCM_16), "tone"));
    voice->Play(0);
    audio->SetGroupGain(MixerGroup::Effects, 0.5f);
    audio->Advance(10.0);
    voice->Stop();
}

TEST(Loopback, ADecodedClipLeavesItsSamplesWithTheDeviceAndPlaysAsDecoded)
{
    auto bytes = fixtures::EncodeTone(SF_FORMAT_WAV | SF_FORMAT_PCM_16, {.seconds = 0.4, .channels = 2});
    auto kept = platform::DecodeSound(bytes, "tone");
    auto audio = platform::OpenAlAudio::OpenLoopback(kRate);
    auto handedOver = audio->Decode(bytes, "tone");
    // The samples are gone from the clip, so its frame count and length must come from values kept
    // apart from them.
    EXPECT_TRUE(handedOver->samples.empty());
    EXPECT_EQ(handedOver->Frames(), kept->Frames());
    EXPECT_EQ(handedOver->Length(), kept->Length());
    auto fromDevice = Play(*audio, handedOver, 0.5);
    // The temporary back end lives until the end of this statement, so it outlasts the call that
    // plays on it. Rendering 0.5 s of a 0.4 s clip compares the ending as well.
    auto fromOurs = Play(*platform::OpenAlAudio::OpenLoopback(kRate), kept, 0.5);
    EXPECT_GT(fixtures::Rms(fromDevice), 0.1);
    EXPECT_TRUE(fromDevice == fromOurs);
}

TEST(Loopback, AClipDecodedOnAHelperThreadGoesToItsOwnDevice)
{
    auto bytes = fixtures::EncodeTone(SF_FORMAT_WAV | SF_FORMAT_PCM_16, {.seconds = 0.4});
    auto mine = platform::OpenAlAudio::OpenLoopback(kRate);
    auto other = platform::OpenAlAudio::OpenLoopback(kRate);
    // The other back end's context is the current one while the helper decodes.
    auto otherVoice = other->CreateVoice(MixerGroup::Voice);
    std::shared_ptr<SoundBuffer> clip;
    // The join comes before clip is read, so the two threads never touch it at the same time.
    std::thread([&] { clip = mine->Decode(bytes, "tone"); }).join();
    EXPECT_GT(fixtures::Rms(Play(*mine, clip, 0.3)), 0.1);
}

} // namespace
