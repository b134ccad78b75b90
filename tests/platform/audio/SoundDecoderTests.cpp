/*
 * Feeds encoded sound files to DecodeSound and checks what comes back. One parameterized test runs
 * the same stereo tone through four formats and compares name, rate, channels, length and
 * loudness. The others cover an MP3 whose length cannot be read from a header, and damaged input,
 * which must end in a MediaError rather than a shortened sound.
 */
#include "platform/audio/SoundDecoder.h"

#include "Tone.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace mibble;
using mibble::engine::MediaError;

namespace {

struct Format {
    const char* name;
    int format;
    double lengthSlack; // lossy coders pad their last block
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct, so it must stay in the same namespace as Format.
void PrintTo(const Format& format, std::ostream* out) { *out << format.name; }

class DecodeTone : public ::testing::TestWithParam<Format> {};

TEST_P(DecodeTone, KeepsLengthRateAndLevel)
{
    auto bytes = fixtures::EncodeTone(GetParam().format, {.seconds = 1.0, .amplitude = 0.5, .channels = 2});
    auto sound = platform::DecodeSound(bytes, "tone");
    EXPECT_EQ(sound->name, "tone");
    EXPECT_EQ(sound->sampleRate, 44100);
    EXPECT_EQ(sound->channels, 2);
    // With a slack of 0, WAV and FLAC must give exactly 44100 frames at 44100 Hz; the lossy
    // formats may differ by their padding.
    EXPECT_NEAR(sound->Length(), 1.0, GetParam().lengthSlack);
    // A sine of amplitude 0.5 has an RMS of 0.5 / sqrt 2.
    EXPECT_NEAR(fixtures::Rms(sound->samples, 4410, 4410 * 16), 0.5 / std::sqrt(2.0), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Formats, DecodeTone,
                         ::testing::Values(Format{"Wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0},
                                           Format{"Flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 0},
                                           Format{"Vorbis", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.001},
                                           Format{"Mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 0.06}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DecodeSound, AVariableRateMp3WithoutALengthHeaderPlaysToItsEnd)
{
    // Loud, then quiet: the length guessed from the first frame's rate would be far too short.
    fixtures::TempFolder folder;
    auto path = folder / "vbr.mp3";
    auto command = "ffmpeg -v error -y -f lavfi -i \"sine=frequency=300:duration=3,volume=enable='gte(t,1)':volume=0.05\" "
                   "-c:a libmp3lame -q:a 4 -write_xing 0 \"" + path.string() + "\"";
    // Needs ffmpeg with libmp3lame on the machine. Without this check, a failed command would show
    // up as a decoding error on a missing file.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_NEAR(platform::DecodeSound(fixtures::ReadBytes(path), "vbr")->Length(), 3.0, 0.06);
}

TEST(DecodeSound, DamagedBytesThrow)
{
    auto wav = fixtures::EncodeTone(SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    auto flac = fixtures::EncodeTone(SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    auto ogg = fixtures::EncodeTone(SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    auto mp3 = fixtures::EncodeTone(SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
    // Takes its argument by value, so the caller's bytes stay whole.
    auto half = [](std::vector<std::uint8_t> bytes) {
        bytes.resize(bytes.size() / 2);
        return bytes;
    };
    std::vector<std::uint8_t> noise(4000);
    // The same noise on each run, with values from 0 to 250: byte 1 is 7919 % 251 = 138. No byte
    // is 0xFF, so no MP3 frame can seem to start in it.
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<std::uint8_t>(i * 7919 % 251);
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"empty", {}},
        {"noise", noise},
        {"wav header only", std::vector<std::uint8_t>(wav.begin(), wav.begin() + 44)},
        {"half a wav", half(wav)},
        {"half a flac", half(flac)},
        {"half an ogg", half(ogg)},
        {"half an mp3", half(mp3)},
    };
    // The halved files keep their valid beginnings, so an intact header must not be enough for the
    // decoder to accept them.
    for (const auto& [name, bytes] : cases)
        EXPECT_THROW(platform::DecodeSound(bytes, name), MediaError) << name;
}

} // namespace
