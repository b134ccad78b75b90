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
    TaskScope scope;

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

Task<> Finish(Weak<SoundSource> source, bool* done)
{
    co_await source->WaitForFinish();
    *done = true;
}

TEST_F(SoundSourceTest, WaitForFinishEndsAfterTheClipsLengthAndHoldsWhilePaused)
{
    auto source = SourceOf(1.0);
    source->Play();
    bool done = false;
    scope.Start(Finish(source, &done));
    Steps(4);
    EXPECT_NEAR(source->Time(), 0.4, 1e-9);
    source->Pause();
    Steps(20);
    EXPECT_FALSE(done);
    EXPECT_TRUE(source->IsPaused());
    EXPECT_NEAR(source->Time(), 0.4, 1e-9);
    source->Unpause();
    Steps(5);
    EXPECT_FALSE(done);
    EXPECT_TRUE(source->IsPlaying());
    Steps(1); // ten steps of 0.1 played in all: rounding must not cost a frame
    EXPECT_TRUE(done);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
    // The device was told to go on from the held position, not from where its own clock had got to.
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"play 0.00", "pause", "play 0.40"}));
}

TEST_F(SoundSourceTest, StopReleaseOrNoClipEndTheWaitAndLoopingNeverRunsOut)
{
    bool stopped = false, released = false, empty = false;
    auto a = SourceOf(5), b = SourceOf(5), c = pool.Acquire(MixerGroup::Voice);
    a->Play();
    b->Play();
    c->Play();
    scope.Start(Finish(a, &stopped));
    scope.Start(Finish(b, &released));
    scope.Start(Finish(c, &empty));
    EXPECT_TRUE(empty);
    a->Stop();
    pool.Release(b);
    Steps(1);
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(released);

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

TEST_F(SoundSourceTest, LoudnessFollowsThePlayPosition)
{
    auto buffer = Level(0.5, 0.4f);
    buffer->samples.resize(1000, 0);        // then half a second of silence
    buffer->samples.resize(1500, buffer->samples.front() / 4); // then a quarter as loud
    auto source = pool.Acquire(MixerGroup::Voice);
    source->SetClip(std::make_shared<SoundClip>(buffer));
    EXPECT_EQ(source->Loudness(), 0.f);
    source->Play();
    Steps(2);
    EXPECT_FLOAT_EQ(source->Loudness(), 1.f);
    Steps(5);
    EXPECT_FLOAT_EQ(source->Loudness(), 0.f);
    Steps(5);
    EXPECT_NEAR(source->Loudness(), 0.25f, 1e-4);
    source->Pause();
    EXPECT_EQ(source->Loudness(), 0.f);
}

} // namespace
