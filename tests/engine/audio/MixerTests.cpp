/*
 * Checks how the mixer turns decibel settings and the state of the voice group into the linear
 * gains that reach the device. Each test steps a Scheduler by hand, and where time matters calls
 * Update after the step. What the mixer decided is then read back from FakeAudio's gains and
 * clock.
 */
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundPool.h"
#include "engine/tasks/Scheduler.h"

#include "FakeAudio.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace mibble::engine;
using mibble::fixtures::FakeAudio;

namespace {

TEST(Mixer, VolumesAreDecibelsClampedToSilentAndFull)
{
    Scheduler scheduler;
    FakeAudio audio;
    SoundPool pool(audio);
    Mixer mixer(audio, pool);
    // A gain is 10^(dB/20), so -20 gives 0.1 and -40 gives 0.01. Anything above 0 is held at full,
    // and -80 must be exactly silent: the formula alone would give 0.0001, which the tolerance of
    // 1e-6 refuses.
    const std::vector<std::pair<double, float>> cases = {{0, 1.f}, {-20, 0.1f}, {-40, 0.01f}, {7, 1.f}, {-80, 0.f}, {-200, 0.f}};
    for (auto [decibels, gain] : cases) {
        mixer.SetVolume(MixerGroup::Effects, decibels);
        EXPECT_NEAR(audio.gains[static_cast<std::size_t>(MixerGroup::Effects)], gain, 1e-6) << decibels;
    }
    // The last case asked for -200, so the setting itself is clamped, not just the gain sent on.
    EXPECT_EQ(mixer.Volume(MixerGroup::Effects), -80);
}

TEST(Mixer, MusicSinksUnderTheVoiceAndTheMixKeepsToTheFrameClock)
{
    Scheduler scheduler;
    FakeAudio audio;
    SoundPool pool(audio);
    Mixer mixer(audio, pool);
    auto& music = audio.gains[static_cast<std::size_t>(MixerGroup::Music)];
    auto voice = pool.Acquire(MixerGroup::Voice);
    voice->SetClip(std::make_shared<SoundClip>(mibble::fixtures::Level(1.0)));
    voice->Play();
    // Half a second of frames, well inside the one-second clip, so the voice is still playing when
    // the gain is read.
    for (int i = 0; i < 30; ++i) {
        scheduler.Step(1.0 / 60);
        mixer.Update();
    }
    EXPECT_NEAR(music, std::pow(10.0, Mixer::kDuckDecibels / 20), 1e-6);
    EXPECT_DOUBLE_EQ(audio.advancedTo, scheduler.Now());
    // Three more seconds: the clip runs out after the first half second, and the rest is time for
    // the music to rise again.
    for (int i = 0; i < 180; ++i) {
        scheduler.Step(1.0 / 60);
        mixer.Update();
    }
    EXPECT_FLOAT_EQ(music, 1.f);

    // Muted music stays muted under the duck.
    mixer.SetVolume(MixerGroup::Music, Mixer::kSilentDecibels);
    voice->Play();
    scheduler.Step(0.5);
    mixer.Update();
    EXPECT_EQ(music, 0.f);
}

} // namespace
