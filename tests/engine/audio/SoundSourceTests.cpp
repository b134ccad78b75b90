#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundPool.h"
#include "engine/tasks/Scheduler.h"

#include "FakeAudio.h"

#include <gtest/gtest.h>

using namespace mibble::engine;
using mibble::fixtures::FakeAudio;
using mibble::fixtures::Level;

namespace {

struct SoundSourceTest : ::testing::Test {
    Scheduler scheduler;
    FakeAudio audio;
    SoundPool pool{audio};

    Weak<SoundSource> SourceOf(double seconds)
    {
        auto source = pool.Acquire(MixerGroup::Effects);
        source->SetClip(std::make_shared<SoundClip>(Level(seconds)));
        return source;
    }
    void Steps(int count, double step = 0.1)
    {
        for (int i = 0; i < count; ++i)
            scheduler.Step(step);
    }
};

TEST_F(SoundSourceTest, PlaysTheClipsLengthOnTheFrameClockAndHoldsWhilePaused)
{
    auto source = SourceOf(1.0);
    source->Play();
    Steps(4);
    EXPECT_NEAR(source->Time(), 0.4, 1e-9);
    source->Pause();
    Steps(20);
    EXPECT_TRUE(source->IsPaused());
    EXPECT_NEAR(source->Time(), 0.4, 1e-9);
    source->Unpause();
    Steps(5);
    EXPECT_TRUE(source->IsPlaying());
    Steps(1); // ten steps of 0.1 played in all: rounding must not cost a frame
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
    // The device was told to go on from the held position, not from where its own clock had got to.
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"play 0.00", "pause", "play 0.40"}));
}

TEST_F(SoundSourceTest, LoopingNeverRunsOut)
{
    auto loop = SourceOf(1.0);
    loop->SetLooping(Looping::Forever);
    loop->Play(0.5);
    Steps(25);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_NEAR(loop->Time(), 0.0, 1e-6); // 0.5 + 2.5 seconds into a one-second loop
}

TEST_F(SoundSourceTest, AReleasedHandleIsDeadAndASecondReleaseSparesTheNextUser)
{
    auto first = SourceOf(1);
    pool.Release(first);
    EXPECT_FALSE(first.Alive());
    auto next = SourceOf(1);
    next->Play();
    pool.Release(first);
    EXPECT_TRUE(next.Alive());
    EXPECT_TRUE(next->IsPlaying());
    EXPECT_EQ(pool.InUse(), 1u);
    EXPECT_EQ(audio.voicesMade, 1); // the voice went round, the source did not
    pool.Release(next);
    auto fresh = pool.Acquire(MixerGroup::Effects);
    EXPECT_EQ(fresh->Clip(), nullptr);
    EXPECT_EQ(fresh->Volume(), 1.f);
}

} // namespace
