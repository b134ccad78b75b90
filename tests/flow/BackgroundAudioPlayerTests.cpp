// The menu music: an endless playlist from a random track, each played to its end, a short silence between.
#include "flow/music/BackgroundAudioPlayer.h"
#include "services/ServiceFakes.h"

#include "engine/audio/SoundSource.h"
#include "platform/audio/NullAudio.h"
#include "engine/ports/Clock.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace mibble::flow {
namespace {

// Tracks that play until the test ends them.
class Tracks : public services::audio::IAudioService {
public:
    // The map owns the sources. Asking again for the same id destroys the earlier source and puts
    // a fresh one in its place, and an unknown id gives an empty handle.
    services::audio::SourceHandle GetSource(const std::string& id) override
    {
        if (id == "missing")
            return {};
        auto& source = sources[id];
        source = std::make_unique<engine::SoundSource>(silence.CreateVoice(engine::MixerGroup::Music), engine::MixerGroup::Music);
        source->SetName(id);
        return source.get();
    }
    void ReleaseSource(services::audio::SourceHandle) override {}
    // The task ends at once, not with the track. That a track is over shows only in
    // CheckForAudioFinish, which looks at `playing`.
    engine::Task<> PlayAudio(services::audio::SourceHandle source, services::audio::AdditionalCondition) override
    {
        played.push_back(source->Name());
        playing = source->Name();
        co_return;
    }
    void PauseAudio(services::audio::SourceHandle) override {}
    void UnpauseAudio(services::audio::SourceHandle) override {}
    engine::Task<> WaitForAudioFinish(services::audio::SourceHandle, services::audio::AdditionalCondition) override { co_return; }
    bool CheckForAudioFinish(services::audio::SourceHandle source, services::audio::IgnorePause,
                             services::audio::AdditionalCondition) override
    {
        // True once `playing` is cleared or names another track.
        return playing != source->Name();
    }
    void SetMusicLevel(float) override {}
    void SetSFXLevel(float) override {}
    engine::Subscription OnSoundStarted(std::function<void(const std::string&)>) override { return {}; }

    // Declared before the sources so that it is destroyed after them, since their voices come from
    // it.
    platform::NullAudio silence;
    std::map<std::string, std::unique_ptr<engine::SoundSource>> sources;
    std::vector<std::string> played;
    std::string playing;
};

// Draws the same number each time, which makes the "random" first track predictable.
struct Drawn : engine::IRandom {
    std::uint64_t value = 0;
    std::uint64_t Next() override { return value; }
};

struct PlayerTest : ::testing::Test {
    PlayerTest()
    {
        random.value = 2;
        player.Initialize(tracks, random);
        player.Enabled = true;
    }
    // The track playing ends, and the silence after it passes.
    void EndTrack()
    {
        // With no name in `playing`, the current track counts as finished. The quarter second that
        // follows is 15 frames, enough for the silence to pass; the next track then sets `playing`
        // again, so one call moves on by one track.
        tracks.playing.clear();
        run.Step(0.25, 1.0 / 60);
    }
    fixtures::RunningEngine run;
    Tracks tracks;
    Drawn random;
    // Comes last so that it is destroyed before the engine, tracks and random source it was given.
    // One id in the list is unknown on purpose.
    BackgroundAudioPlayer player{{"menuMusic1", "missing", "menuMusic2", "menuMusic3"}, 0.5f};
};

TEST_F(PlayerTest, PlaysOnFromItsRandomTrackRoundTheListPassingOverUnknownIds)
{
    player.Play();
    for (int i = 0; i < 3; ++i)
        EndTrack();
    // The draw of 2 starts at the third of the three known ids; counted over all four, the third
    // would be menuMusic2. From the end the list wraps to menuMusic1, and "missing" is passed over
    // without a gap.
    EXPECT_EQ(tracks.played, (std::vector<std::string>{"menuMusic3", "menuMusic1", "menuMusic2", "menuMusic3"}));
    EXPECT_FLOAT_EQ(tracks.sources["menuMusic1"]->Volume(), 0.5f);
}

TEST_F(PlayerTest, TakesItsSourcesAtTheFirstPlaySoThatTheStartNeedNotWaitForTheMusic)
{
    EXPECT_TRUE(tracks.sources.empty());
    player.Play();
    // Four ids were listed, but the unknown one leaves no entry.
    EXPECT_EQ(tracks.sources.size(), 3u);
}

TEST_F(PlayerTest, EnteringTheMenuAgainGoesOnWithoutARestart)
{
    player.Play();
    run.Step(1, 1.0 / 60);
    player.Play();
    EXPECT_EQ(tracks.played.size(), 1u);
}

TEST_F(PlayerTest, ClearedItLetsTheTrackEndAndHoldsTheNext)
{
    player.Play();
    // Clearing the flag does not cut the track short: it is EndTrack that ends it, and the second
    // after that shows that no other begins.
    player.Enabled = false;
    EndTrack();
    run.Step(1, 1.0 / 60);
    EXPECT_EQ(tracks.played.size(), 1u);
    // Setting the flag is enough to go on; Play is not called again.
    player.Enabled = true;
    run.Step(0.25, 1.0 / 60);
    EXPECT_EQ(tracks.played.size(), 2u);
}

} // namespace
} // namespace mibble::flow
