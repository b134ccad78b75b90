/*
 * Decodes the best audio stream of a file, on disk or in memory, into one buffer of interleaved
 * 16-bit samples. Both entry points open their source and share Decode, which runs each frame
 * through a resampler that appends to the buffer, then empties the resampler and compares the
 * length with what the stream promised. A video without sound gives null, whereas bytes in memory
 * without sound throw.
 */
#include "platform/video/SoundTrack.h"

#include "platform/video/Ffmpeg.h"

#include <fmt/format.h>

extern "C" {
#include <libswresample/swresample.h>
}

namespace mibble::platform {

using engine::MediaError;

namespace {
struct ResamplerFree {
    void operator()(SwrContext* context) const { swr_free(&context); }
};

// Appends one frame to `out`; a null frame brings out what the resampler still holds.
void Convert(SwrContext& resampler, const AVFrame* frame, engine::SoundBuffer& out)
{
    // An upper bound for each channel, counting samples held back from earlier calls. The buffer
    // grows to it and is then cut to what was made: with room for 1056 stereo samples and 1024
    // made, 2112 values are added and 64 taken off again.
    int room = swr_get_out_samples(&resampler, frame ? frame->nb_samples : 0);
    if (room <= 0)
        return;
    std::size_t used = out.samples.size();
    out.samples.resize(used + static_cast<std::size_t>(room * out.channels));
    // Taken after the resize, which may have moved the samples.
    auto* target = reinterpret_cast<std::uint8_t*>(out.samples.data() + used);
    int made = swr_convert(&resampler, &target, room, frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr,
                           frame ? frame->nb_samples : 0);
    if (made < 0)
        throw MediaError(fmt::format("sound of {} does not convert: {}", out.name, ffmpeg::ErrorText(made)));
    out.samples.resize(used + static_cast<std::size_t>(made * out.channels));
}

std::shared_ptr<engine::SoundBuffer> Decode(AVFormatContext& format, const std::string& path, const std::stop_token& stop)
{
    int index = av_find_best_stream(&format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0)
        return nullptr;
    auto codec = ffmpeg::OpenDecoder(*format.streams[index], path);

    auto sound = std::make_shared<engine::SoundBuffer>();
    sound->name = path;
    sound->sampleRate = codec->sample_rate;
    // Mono stays mono, and anything wider is mixed down to two channels, so 5.1 sound comes out as
    // stereo. The sample rate stays as it is.
    sound->channels = std::min(2, codec->ch_layout.nb_channels);
    if (sound->sampleRate <= 0 || sound->channels <= 0)
        throw MediaError(fmt::format("sound of {} has no samples", path));
    AVChannelLayout layout;
    av_channel_layout_default(&layout, sound->channels);
    SwrContext* raw = nullptr;
    int error = swr_alloc_set_opts2(&raw, &layout, AV_SAMPLE_FMT_S16, sound->sampleRate, &codec->ch_layout, codec->sample_fmt,
                                    codec->sample_rate, 0, nullptr);
    // Owned before the error check, so a resampler that fails to start is freed by the throw.
    std::unique_ptr<SwrContext, ResamplerFree> resampler(raw);
    if (error < 0 || (error = swr_init(resampler.get())) < 0)
        throw MediaError(fmt::format("sound of {} does not convert: {}", path, ffmpeg::ErrorText(error)));

    ffmpeg::FrameReader reader(format, *codec, index, path);
    auto frame = ffmpeg::NewFrame();
    while (reader.Next(*frame)) {
        Convert(*resampler, frame.get(), *sound);
        av_frame_unref(frame.get());
        // Checked after each frame, so a stop waits for one frame at most. The part decoded so far
        // is dropped and null returned, the same answer as for a file without sound.
        if (stop.stop_requested())
            return nullptr;
    }
    // The resampler may hold back a few samples, which must come out before the length is
    // measured.
    Convert(*resampler, nullptr, *sound);
    // A cut file decodes to its cut; the length the stream promised tells, unless it was only guessed from the
    // bit rate. Coders add or trim a block at the ends, hence the slack.
    const AVStream& stream = *format.streams[index];
    // A stream of 220500 ticks at 1/44100 promises 5 s: 4.95 s of sound passes, 4.8 s throws.
    constexpr double kSlackSeconds = 0.1;
    if (stream.duration > 0 && stream.duration != AV_NOPTS_VALUE && format.duration_estimation_method != AVFMT_DURATION_FROM_BITRATE) {
        double promised = static_cast<double>(stream.duration) * av_q2d(stream.time_base);
        if (sound->Length() + kSlackSeconds < promised)
            throw MediaError(fmt::format("sound of {} is truncated: {:.2f} of {:.2f} s", path, sound->Length(), promised));
    }
    return sound;
}
} // namespace

std::shared_ptr<engine::SoundBuffer> DecodeSoundTrack(const std::string& path, const std::stop_token& stop)
{
    // A file of its own, so reading the sound through to the end leaves the pictures where they are.
    auto format = ffmpeg::OpenFile(path);
    // The format lives until Decode returns, which outlasts the decoder and reader made from it.
    return Decode(*format, path, stop);
}

std::shared_ptr<engine::SoundBuffer> DecodeSoundTrack(std::span<const std::uint8_t> bytes, const std::string& name)
{
    ffmpeg::MemoryFile file(bytes, name);
    // An empty stop token never asks for a stop, so null here can only mean that there is no audio
    // stream. The bytes are needed only during this call, as the result holds samples of its own.
    auto sound = Decode(file.Get(), name, {});
    if (!sound || sound->samples.empty())
        throw MediaError(fmt::format("sound {} has no samples", name));
    return sound;
}

} // namespace mibble::platform
