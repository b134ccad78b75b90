#include "platform/video/FfmpegVideo.h"

#include "../Bytes.h"
#include "../TempFolder.h"
#include "../audio/Tone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace mibble;
using engine::Image;
using engine::MediaError;

namespace {

constexpr int kFrames = 10;
constexpr double kRate = 10;

// Ten flat grey pictures, each 24 levels brighter than the last and not a multiple of eight wide, with B-frames
// so the decoder holds the last ones back until it is flushed, and a key frame every fourth; and, when asked, a
// second of tone.
std::filesystem::path MakeVideo(const fixtures::TempFolder& folder, bool withSound, const std::string& size = "50x30")
{
    auto path = folder / ((withSound ? "with-sound-" : "silent-") + size + ".mp4");
    std::string command = "ffmpeg -v error -y -f lavfi -i \"color=c=black:s=" + size + ":r=10:d=1,format=gray,geq=lum='16+N*24'\"";
    if (withSound)
        command += " -f lavfi -i \"sine=frequency=440:duration=1:sample_rate=44100\" -c:a aac -shortest";
    command += " -c:v libx264 -bf 2 -g 4 -keyint_min 4 -sc_threshold 0 -crf 1 -pix_fmt yuv420p \"" + path.string() + "\"";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("ffmpeg did not make the test video");
    return path;
}

double MeanRed(const Image& image)
{
    double sum = 0;
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
        sum += image.pixels[i];
    return sum / (image.pixels.size() / 4.0);
}

// Grey goes through as it was drawn.
double Expected(int frame) { return 16 + 24 * frame; }

TEST(FfmpegVideo, YieldsEveryFrameIncludingTheLastTwoAndSeeksBack)
{
    fixtures::TempFolder folder;
    auto stream = platform::FfmpegVideo().Open(MakeVideo(folder, false).string());
    EXPECT_NEAR(stream->Duration(), 1.0, 1e-3);
    EXPECT_EQ(stream->Sound(), nullptr);
    Image image;
    for (int k = 0; k < kFrames; ++k) {
        ASSERT_TRUE(stream->FrameAt(k / kRate, image)) << k;
        ASSERT_EQ(image.pixels.size(), 50u * 30u * 4u);
        EXPECT_NEAR(MeanRed(image), Expected(k), 3) << k;
        EXPECT_FALSE(stream->FrameAt(k / kRate + 0.05, image)) << "the same picture is not written twice";
    }
    EXPECT_FALSE(stream->FrameAt(5.0, image)); // past the end the last picture stays
    EXPECT_NEAR(MeanRed(image), Expected(kFrames - 1), 3);
    ASSERT_TRUE(stream->FrameAt(0.35, image));
    EXPECT_NEAR(MeanRed(image), Expected(3), 3);
    ASSERT_TRUE(stream->FrameAt(0.0, image));
    EXPECT_NEAR(MeanRed(image), Expected(0), 3);
}

// The pictures are made ahead on the stream's thread: jumps back (past a key frame, to the start, to where it
// stands) and forward must still give exactly the picture due, never one made for the old position. Pictures large
// enough to keep the thread busy, so most jumps come while it is making one.
TEST(FfmpegVideo, GivesThePictureDueThroughJumpsWhileItDecodesAhead)
{
    fixtures::TempFolder folder;
    auto path = MakeVideo(folder, true, "854x480").string();
    struct Step {
        double seconds;
        int shown;
        bool written;
    };
    const std::vector<Step> steps = {
        {0.0, 0, true},   {0.35, 3, true},  {0.1, 1, true},  {0.1, 1, false}, {0.95, 9, true}, {0.62, 6, true},
        {0.59, 5, true},  {0.6, 6, true},   {0.3, 3, true},  {0.0, 0, true},  {0.7, 7, true},  {3.0, 9, true},
        {0.85, 8, true},  {0.2, 2, true},   {0.8, 8, true},  {0.4, 4, true},  {0.41, 4, false}, {0.45, 4, false},
    };
    for (int round = 0; round < 3; ++round) {
        auto stream = platform::FfmpegVideo().Open(path);
        Image image;
        for (const auto& step : steps) {
            ASSERT_EQ(stream->FrameAt(step.seconds, image), step.written) << step.seconds;
            ASSERT_EQ(image.pixels.size(), 854u * 480u * 4u);
            EXPECT_NEAR(MeanRed(image), Expected(step.shown), 3) << step.seconds;
        }
        EXPECT_NE(stream->Sound(), nullptr);
    }
}

// Closed right after opening, while it decodes its sound, while it runs ahead, or just after a seek: it stops where
// it is, without waiting for the end and without leaking.
TEST(FfmpegVideo, ClosesWhereverItsThreadHasGot)
{
    fixtures::TempFolder folder;
    auto path = MakeVideo(folder, true).string();
    const std::vector<std::vector<double>> visits = {{}, {0}, {0, 0.45}, {0, 0.45, 0.1}};
    for (const auto& times : visits) {
        auto stream = platform::FfmpegVideo().Open(path);
        Image image;
        for (double seconds : times)
            stream->FrameAt(seconds, image);
    }
}

TEST(FfmpegVideo, DecodesTheSoundTrackWhole)
{
    fixtures::TempFolder folder;
    auto stream = platform::FfmpegVideo().Open(MakeVideo(folder, true).string());
    auto sound = stream->Sound();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->sampleRate, 44100);
    EXPECT_EQ(sound->channels, 1);
    EXPECT_NEAR(sound->Length(), 1.0, 0.05);
    // The lavfi sine is at an eighth of full scale.
    EXPECT_NEAR(fixtures::Rms(sound->samples), 0.125 / std::sqrt(2.0), 0.01);
}

TEST(FfmpegVideo, MissingCorruptTruncatedOrSoundOnlyFilesThrow)
{
    fixtures::TempFolder folder;
    auto goodPath = MakeVideo(folder, true);
    auto good = fixtures::ReadBytes(goodPath);
    auto write = [&](const std::string& name, std::vector<std::uint8_t> bytes) {
        fixtures::WriteBytes(folder / name, bytes);
        return (folder / name).string();
    };
    auto corrupt = good;
    for (std::size_t i = corrupt.size() / 3; i < corrupt.size(); i += 7)
        corrupt[i] ^= 0x5a;
    // Moving the index to the front makes a cut file still open, so only its early end gives it away.
    auto faststart = folder / "faststart.mp4";
    auto remux = "ffmpeg -v error -y -i \"" + goodPath.string() + "\" -c copy -movflags +faststart \"" + faststart.string() + "\"";
    ASSERT_EQ(std::system(remux.c_str()), 0);
    auto front = fixtures::ReadBytes(faststart);
    front.resize(front.size() * 2 / 3);
    auto wav = "ffmpeg -v error -y -f lavfi -i sine=duration=0.2 \"" + (folder / "tone.wav").string() + "\"";
    ASSERT_EQ(std::system(wav.c_str()), 0);

    const std::vector<std::string> paths = {
        (folder / "missing.mp4").string(),
        write("empty.mp4", {}),
        write("half.mp4", std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))),
        write("corrupt.mp4", corrupt),
        write("cut-faststart.mp4", front),
        (folder / "tone.wav").string(),
    };
    for (const auto& path : paths) {
        EXPECT_THROW(
            {
                auto stream = platform::FfmpegVideo().Open(path);
                Image image;
                for (int k = 0; k <= kFrames; ++k)
                    stream->FrameAt(k / kRate, image);
                stream->Sound();
            },
            MediaError)
            << path;
    }
}

} // namespace
