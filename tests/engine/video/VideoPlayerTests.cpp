/*
 * Drives the video player over a fake stream whose pictures carry their own number, so a test can
 * tell from one pixel which picture is up. Time moves only when a test steps the scheduler;
 * UpdateFrame then fetches the picture for the new time and says whether it changed. Sound goes
 * through a real SoundPool into FakeAudio, whose list of calls shows when the track was started,
 * held or moved. Prepare must finish, which usually takes a frame, before Play has an effect.
 */
#include "engine/audio/SoundPool.h"
#include "engine/core/Log.h"
#include "engine/tasks/Scheduler.h"
#include "engine/video/VideoPlayer.h"

#include "../audio/FakeAudio.h"

#include <gtest/gtest.h>

using namespace mibble::engine;
using mibble::fixtures::FakeAudio;

namespace {

// Ten pictures a second, each a 1x1 image whose red is its number; "broken" fails at the sixth, "missing" at the
// first, as a stream that opens on its own thread does, and "bad sound" when its track is asked for.
class FakeVideo final : public IVideo {
public:
    struct Stream final : IVideoStream {
        int frames = 10;
        std::string path;
        std::shared_ptr<const SoundBuffer> sound;
        // No picture has this number, so even picture 0 counts as new the first time it is asked
        // for.
        int written = -1;
        double Duration() const override { return frames / 10.0; }
        std::shared_ptr<const SoundBuffer> Sound() const override
        {
            if (path == "bad sound")
                throw MediaError("sound damaged");
            return sound;
        }
        bool FrameAt(double seconds, Image& out) override
        {
            // The small addition makes up for rounding in summed frame times: 0.39999999999
            // seconds is meant as picture 4, not 3. The minimum holds the last picture at the end,
            // where 1.0 seconds would give index 10 of 10.
            int index = std::min(frames - 1, static_cast<int>(seconds * 10 + 1e-6));
            // Thrown before `written` and `out` are touched, so a failure leaves the caller's last
            // good picture as it was.
            if (path == "missing" || (path == "broken" && index >= 5))
                throw MediaError("damaged");
            if (index == written)
                return false;
            written = index;
            out = Image{1, 1, {static_cast<std::uint8_t>(index), 0, 0, 255}};
            return true;
        }
    };
    std::unique_ptr<IVideoStream> Open(const std::string& path) override
    {
        if (path == "unreadable")
            throw MediaError("unreadable");
        auto stream = std::make_unique<Stream>();
        stream->path = path;
        if (path == "with sound")
            stream->sound = mibble::fixtures::Level(0.93); // a track a little short of the pictures
        return stream;
    }
};

// The order of the members matters: the pool refers to the audio, and the player to the video and
// the pool. Destruction runs backwards, so the player goes first.
struct VideoPlayerTest : ::testing::Test {
    Scheduler scheduler;
    FakeAudio audio;
    SoundPool pool{audio};
    FakeVideo video;
    VideoPlayer player{video, pool, MixerGroup::Voice};

    // Ends at the next frame, however soon the stream has its first picture.
    void Prepare(const std::string& path)
    {
        auto task = player.Prepare(path);
        ASSERT_FALSE(task.Done());
        scheduler.Step(1.0 / 60);
        ASSERT_TRUE(task.Done());
        // Rethrows what the preparation failed with. A failed ASSERT above, by contrast, leaves
        // only this helper and not the test that called it.
        task.Result();
    }
    // Runs `seconds` of frames at 60 a second and counts the pictures that changed.
    int Run(double seconds)
    {
        int changed = 0;
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
            // The clock moves first, so UpdateFrame sees the time of this frame and not of the one
            // before.
            scheduler.Step(1.0 / 60);
            changed += player.UpdateFrame() ? 1 : 0;
        }
        return changed;
    }
    int Shown() const { return player.Frame().pixels.at(0); }
};

TEST_F(VideoPlayerTest, PlaysOnTheFrameClockAndMarksOnlyChangedPictures)
{
    Prepare("silent");
    EXPECT_TRUE(player.Prepared());
    EXPECT_EQ(Shown(), 0);
    EXPECT_DOUBLE_EQ(player.Duration(), 1.0);
    EXPECT_EQ(Run(0.5), 0) << "nothing moves before Play";
    player.Play();
    // 27 frames reach 0.45 seconds, which brings pictures 1 to 4. Picture 0 is not counted, as
    // Prepare already fetched it.
    EXPECT_EQ(Run(0.45), 4);
    EXPECT_EQ(Shown(), 4);
    player.Pause();
    EXPECT_EQ(Run(1.0), 0);
    EXPECT_NEAR(player.Time(), 0.45, 1e-9);
    player.Play();
    // Pictures 5 to 9 are left. The video ends at 1.0, and the remaining frames change nothing.
    EXPECT_EQ(Run(2.0), 5);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_DOUBLE_EQ(player.Time(), 1.0);
    EXPECT_EQ(Shown(), 9) << "the last picture stays";
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    // Three frames stay within picture 0, so the one change is the jump back from picture 9.
    EXPECT_EQ(Run(0.05), 1);
    EXPECT_EQ(Shown(), 0) << "played once and ended, it starts again";
    player.SetTime(-1);
    EXPECT_EQ(player.Time(), 0);
    player.SetTime(0.72);
    player.UpdateFrame();
    EXPECT_EQ(Shown(), 7);
}

TEST_F(VideoPlayerTest, TheSoundTrackFollowsThePictureThroughPauseSeekAndLoop)
{
    Prepare("with sound");
    player.SetLooping(Looping::Forever);
    player.Play();
    Run(0.5);
    player.Pause();
    EXPECT_FALSE(pool.AnyPlaying(MixerGroup::Voice));
    player.Play();
    player.SetTime(0.2);
    // 0.2 + 2.0 = 2.2 seconds, which is 0.2 again after two rounds of one second.
    Run(2.0); // round the loop twice, past where the short track would have run out
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(pool.AnyPlaying(MixerGroup::Voice));
    EXPECT_NEAR(player.Time(), 0.2, 1e-6);
    // "play 0.50" is the resume after the pause and "play 0.20" the seek. The rounds of the loop
    // add no entry, so the voice is not started anew for them.
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"play 0.00", "pause", "play 0.50", "play 0.20"}));
    player.Stop();
    EXPECT_FALSE(pool.AnyPlaying(MixerGroup::Voice));
    // Stopping silences the source but keeps it; the next Prepare hands it back to the pool.
    EXPECT_EQ(pool.InUse(), 1u);
    Prepare("silent");
    EXPECT_EQ(pool.InUse(), 0u) << "a new video gives its old sound back";
}

TEST_F(VideoPlayerTest, BadFilesFailThePrepareOrStopThePlayer)
{
    // Here opening itself throws, so the task is done without a frame. "missing" opens well and
    // fails at its first picture, which is why it needs a step.
    auto unreadable = player.Prepare("unreadable");
    ASSERT_TRUE(unreadable.Done());
    EXPECT_THROW(unreadable.Result(), MediaError);
    auto missing = player.Prepare("missing");
    scheduler.Step(1.0 / 60);
    ASSERT_TRUE(missing.Done());
    EXPECT_THROW(missing.Result(), MediaError);
    EXPECT_FALSE(player.Prepared());
    player.Play();
    EXPECT_FALSE(player.IsPlaying());

    std::vector<std::string> errors;
    // The sink writes into a local vector by reference, so the previous one has to be put back
    // before the test returns.
    auto previous = Log::SetSink([&errors](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error)
            errors.emplace_back(text);
    });
    Prepare("broken");
    player.Play();
    Run(1.0);
    EXPECT_FALSE(player.Prepared());
    EXPECT_FALSE(player.IsPlaying());
    // Picture 5 failed at half a second, so picture 4 is still the one held, though the player is
    // no longer prepared.
    EXPECT_EQ(Shown(), 4);
    Prepare("bad sound");
    EXPECT_EQ(Shown(), 0);
    player.Play();
    Log::SetSink(previous);
    EXPECT_FALSE(player.Prepared());
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(pool.InUse(), 0u);
    EXPECT_EQ(errors, (std::vector<std::string>{"damaged", "sound damaged"}));
}

} // namespace
