/*
 * Exercises the audio service on a fake device, with an engine whose time is advanced by the
 * seconds passed to Frame. The fixture wires the service, a pause manager and a clip list through
 * one container and records the id of each sound reported started. Tests take a source by id, play
 * it and follow the returned tasks: some are done without a frame, others settle as frames run.
 * Pauses, conditions and released handles change when those tasks finish.
 */
#include "engine/app/Engine.h"
#include "engine/audio/SoundClip.h"
#include "engine/di/Container.h"
#include "platform/clock/Clocks.h"
#include "services/audio/AudioInstaller.h"
#include "services/audio/AudioService.h"
#include "services/audio/SoundSystem.h"
#include "services/configs/AudioClipContainer.h"
#include "services/pause/PauseManager.h"

#include "../engine/audio/FakeAudio.h"

#include <gtest/gtest.h>

using namespace mibble;
using namespace mibble::services;
using audio::IgnorePause;
using engine::MixerGroup;

namespace {

std::shared_ptr<const engine::SoundClip> Clip(double seconds) { return std::make_shared<engine::SoundClip>(fixtures::Level(seconds)); }

class AudioServiceTest : public testing::Test {
protected:
    AudioServiceTest()
    {
        audio::InstallAudioService(container, engine, device);
        container.BindInstance<pause::IPauseManager>(pauseManager);
        // The clip list needs the mixer, so the sound system is resolved first. The service itself
        // is resolved last, once the pause manager and the list are bound.
        auto& mixer = container.Resolve<audio::SoundSystem>().MasterMixer();
        // The two "Hello" records differ in length, volume and group, so a test can tell which one
        // a source was loaded from.
        config = std::make_unique<configs::AudioClipContainer>(
            mixer, std::vector<configs::AudioClipData>{
                       {"Hello", Clip(1.0), 0.8f, MixerGroup::Voice, engine::Looping::Once},
                       {"Hello", Clip(3.0), 0.2f, MixerGroup::Effects, engine::Looping::Once},
                       {"Silent", nullptr, 0.4f, MixerGroup::Effects, engine::Looping::Once},
                   });
        container.BindInstance(*config);
        started = service().OnSoundStarted([this](const std::string& id) { sounds.push_back(id); });
    }
    audio::IAudioService& service() { return container.Resolve<audio::IAudioService>(); }
    engine::Mixer& mixer() { return container.Resolve<audio::SoundSystem>().MasterMixer(); }
    // Each frame is a tenth of a second, so ten of them run through the one-second "Hello" clip.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            engine.Frame(0.1);
    }

    platform::VirtualClock clock{{}};
    engine::Engine engine{clock, nullptr, nullptr};
    fixtures::FakeAudio device;
    pause::PauseManager pauseManager;
    engine::Container container;
    std::unique_ptr<configs::AudioClipContainer> config;
    std::vector<std::string> sounds;
    // Declared last and so destroyed first: its callback writes to sounds through this, which must
    // still exist while the subscription lives.
    engine::Subscription started;
};

TEST_F(AudioServiceTest, SourcesAreLoadedFromTheFirstRecordOfTheirId)
{
    auto hello = service().GetSource("Hello");
    EXPECT_DOUBLE_EQ(hello->Clip()->Length(), 1.0);
    EXPECT_FLOAT_EQ(hello->Volume(), 0.8f);
    EXPECT_EQ(hello->Name(), "Hello");
    EXPECT_EQ(hello->Group(), MixerGroup::Voice);

    auto silent = service().GetSource("Silent");
    EXPECT_EQ(silent->Clip(), nullptr);
    EXPECT_FLOAT_EQ(silent->Volume(), 0.4f);
    EXPECT_EQ(silent->Name(), "Silent");

    // An id with no record still yields a usable source, without a clip and at volume 0.6, rather
    // than an error.
    auto unknown = service().GetSource("NoSuchId");
    EXPECT_EQ(unknown->Clip(), nullptr);
    EXPECT_FLOAT_EQ(unknown->Volume(), 0.6f);

    // Nothing to play: both complete at once and nothing is reported started.
    for (auto source : {silent, unknown}) {
        EXPECT_TRUE(service().PlayAudio(source, {}).Done());
        EXPECT_TRUE(service().WaitForAudioFinish(source, {}).Done());
    }
    EXPECT_TRUE(sounds.empty());
}

TEST_F(AudioServiceTest, PlayWaitsOutThePauseAndCompletesWhenTheSoundStarts)
{
    auto hello = service().GetSource("Hello");
    pauseManager.SetPause(true, pause::PauseCallType::Default);
    auto play = service().PlayAudio(hello, {});
    Frames(3);
    EXPECT_FALSE(play.Done());
    EXPECT_FALSE(hello->IsPlaying());
    pauseManager.SetPause(false, pause::PauseCallType::Default);
    // Lifting the pause does not start the sound by itself; the waiting task notices on the next
    // frame.
    Frames(1);
    EXPECT_TRUE(play.Done());
    EXPECT_TRUE(hello->IsPlaying());
    EXPECT_EQ(sounds, std::vector<std::string>{"Hello"});

    // A condition that says no is asked once, and nothing plays.
    auto other = service().GetSource("Hello");
    // The comma expression counts the call and then refuses. The task is done all the same, so a
    // finished play task does not prove that a sound started.
    int asked = 0;
    EXPECT_TRUE(service().PlayAudio(other, [&] { return ++asked, false; }).Done());
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(other->IsPlaying());
}

TEST_F(AudioServiceTest, WaitRunsTheClipLengthOnTheFrameClockAndHoldsWhilePaused)
{
    auto hello = service().GetSource("Hello");
    ASSERT_TRUE(service().PlayAudio(hello, {}).Done());
    auto wait = service().WaitForAudioFinish(hello, {});
    // Five frames make 0.5 s of a 1.0 s clip, so the wait is still open. The eight paused frames
    // below bring the total to 1.3 s, past the clip's end.
    Frames(5);
    EXPECT_FALSE(wait.Done());
    // The sound runs out while the app is paused: the wait stays open until the pause ends.
    pauseManager.SetPause(true, pause::PauseCallType::Default);
    Frames(8);
    EXPECT_FALSE(hello->IsPlaying());
    EXPECT_FALSE(wait.Done());
    // With IgnorePause::No a pause counts as not finished even though the sound is over; with Yes
    // only the sound itself decides.
    EXPECT_FALSE(service().CheckForAudioFinish(hello, IgnorePause::No, {}));
    EXPECT_TRUE(service().CheckForAudioFinish(hello, IgnorePause::Yes, {}));
    pauseManager.SetPause(false, pause::PauseCallType::Default);
    Frames(1);
    EXPECT_TRUE(wait.Done());
}

TEST_F(AudioServiceTest, AConditionEndsTheWaitOnTheNextCheckAndItsErrorEndsTheTask)
{
    auto hello = service().GetSource("Hello");
    ASSERT_TRUE(service().PlayAudio(hello, {}).Done());
    bool keepWaiting = true;
    auto wait = service().WaitForAudioFinish(hello, [&] { return keepWaiting; });
    Frames(2);
    EXPECT_FALSE(wait.Done());
    // True means keep waiting. After the change the wait ends within one frame, at about 0.3 s of
    // a 1.0 s clip, and the sound plays on: the condition ends the wait, not the playback.
    keepWaiting = false;
    Frames(1);
    EXPECT_TRUE(wait.Done());
    EXPECT_TRUE(hello->IsPlaying());

    bool fail = false;
    auto failing = service().WaitForAudioFinish(hello, [&]() -> bool {
        if (fail)
            throw std::runtime_error("gone");
        return true;
    });
    // Set only once the wait is under way, so the condition throws during a frame. Frame itself
    // returns normally; the error is held in the task and comes out of Result.
    fail = true;
    Frames(1);
    ASSERT_TRUE(failing.Done());
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

TEST_F(AudioServiceTest, AReleasedHandleIsDeadSoASecondReleaseMissesTheNextUser)
{
    auto first = service().GetSource("Hello");
    ASSERT_TRUE(service().PlayAudio(first, {}).Done());
    service().ReleaseSource(first);
    EXPECT_FALSE(first.Alive());
    auto next = service().GetSource("Hello");
    ASSERT_TRUE(service().PlayAudio(next, {}).Done());
    // The handle taken first is dead, so releasing or pausing through it must not touch the sound
    // now played through next. Asking whether it has finished answers yes at once, so nobody waits
    // on a source they gave up.
    service().ReleaseSource(first);
    service().PauseAudio(first);
    EXPECT_TRUE(next->IsPlaying());
    EXPECT_TRUE(service().CheckForAudioFinish(first, IgnorePause::No, {}));
    EXPECT_TRUE(service().WaitForAudioFinish(first, {}).Done());
}

TEST_F(AudioServiceTest, TheDeviceRestsWhileTheWindowIsMinimised)
{
    engine.Inject(engine::MinimizeEvent{true});
    Frames(1);
    EXPECT_TRUE(device.suspended);
    engine.Inject(engine::MinimizeEvent{false});
    Frames(1);
    EXPECT_FALSE(device.suspended);
}

TEST_F(AudioServiceTest, LevelsMapOntoTheMixerInDecibels)
{
    struct Case {
        float level;
        double decibels;
    };
    // The expected values fit 80 × (level − 1) once the level is held to 0..1: 0.5 gives −40, −3
    // counts as 0 and gives −80, 7 counts as 1 and gives 0. The effects level also drives the
    // voice group.
    for (auto [level, decibels] : {Case{0.5f, -40}, Case{1, 0}, Case{0, -80}, Case{-3, -80}, Case{7, 0}}) {
        service().SetMusicLevel(level);
        EXPECT_DOUBLE_EQ(mixer().Volume(MixerGroup::Music), decibels) << level;
        service().SetSFXLevel(level);
        EXPECT_DOUBLE_EQ(mixer().Volume(MixerGroup::Effects), decibels) << level;
        EXPECT_DOUBLE_EQ(mixer().Volume(MixerGroup::Voice), decibels) << level;
    }
    // The last case left music at 0 dB, so silencing the effects here shows that the two levels
    // are independent.
    service().SetSFXLevel(0);
    EXPECT_DOUBLE_EQ(mixer().Volume(MixerGroup::Music), 0);
}

} // namespace
