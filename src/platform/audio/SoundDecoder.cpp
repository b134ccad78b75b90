#include "platform/audio/SoundDecoder.h"

#include "platform/video/SoundTrack.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <iterator>

namespace mibble::platform {

using engine::MediaError;
using engine::SoundBuffer;

namespace {

struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    sf_count_t position = 0;
};

sf_count_t Length(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size()); }

sf_count_t Seek(sf_count_t offset, int whence, void* user)
{
    auto& file = *static_cast<MemoryFile*>(user);
    sf_count_t base = whence == SEEK_CUR ? file.position : whence == SEEK_END ? Length(user) : 0;
    file.position = std::clamp<sf_count_t>(base + offset, 0, Length(user));
    return file.position;
}

sf_count_t Read(void* out, sf_count_t count, void* user)
{
    auto& file = *static_cast<MemoryFile*>(user);
    sf_count_t n = std::clamp<sf_count_t>(count, 0, Length(user) - file.position);
    if (n > 0)
        std::memcpy(out, file.bytes.data() + file.position, static_cast<std::size_t>(n));
    file.position += n;
    return n;
}

sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
sf_count_t Tell(void* user) { return static_cast<MemoryFile*>(user)->position; }

// WAV and AIFF readers take a short data chunk at face value, so compare the container's own size with the bytes.
void RequireWholeContainer(std::span<const std::uint8_t> bytes, const std::string& name)
{
    if (bytes.size() < 8)
        return;
    auto tag = std::string(bytes.begin(), bytes.begin() + 4);
    std::uint64_t size = 0;
    if (tag == "RIFF")
        size = bytes[4] | bytes[5] << 8 | bytes[6] << 16 | std::uint64_t(bytes[7]) << 24;
    else if (tag == "FORM")
        size = std::uint64_t(bytes[4]) << 24 | bytes[5] << 16 | bytes[6] << 8 | bytes[7];
    // Writers that stream leave the size at 0 or all ones.
    if (size == 0 || size == 0xFFFFFFFF)
        return;
    if (bytes.size() < size + 8)
        throw MediaError(fmt::format("sound {} is truncated: {} of {} bytes", name, bytes.size(), size + 8));
}

struct Closer {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

} // namespace

std::shared_ptr<SoundBuffer> DecodeSound(std::span<const std::uint8_t> bytes, const std::string& name)
{
    RequireWholeContainer(bytes, name);
    MemoryFile memory{bytes};
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    SF_INFO info{};
    std::unique_ptr<SNDFILE, Closer> file(sf_open_virtual(&io, SFM_READ, &info, &memory));
    if (!file)
        throw MediaError(fmt::format("sound {} does not open: {}", name, sf_strerror(nullptr)));
    // libsndfile stops an MP3 at the length it guessed from the first frame, which for one without a length header
    // is too short; FFmpeg reads on to the end.
    if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG) {
        file.reset();
        return DecodeSoundTrack(bytes, name);
    }
    if (info.samplerate < 1)
        throw MediaError(fmt::format("sound {} has no samples", name));
    // Our clips are mono or stereo, and that is all a voice plays.
    if (info.channels < 1 || info.channels > 2)
        throw MediaError(fmt::format("sound {} has {} channels; only mono and stereo play", name, info.channels));
    // Read as floats from -1 to 1 whatever the format, then kept as sixteen bits. Without this, integer formats come
    // back as floats a hair over 1.0.
    sf_command(file.get(), SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
    sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);

    auto buffer = std::make_shared<SoundBuffer>();
    buffer->name = name;
    buffer->sampleRate = info.samplerate;
    buffer->channels = info.channels;
    // The header's frame count is a promise that a truncated file breaks, so read until the decoder stops.
    constexpr sf_count_t kChunk = 4096;
    std::vector<float> chunk(static_cast<std::size_t>(kChunk * info.channels));
    // Every clip stays decoded for the app's life: room for what the header promises, so growing never doubles it.
    // A damaged header may promise anything: no compressed sound holds more than a few dozen samples a byte.
    if (info.frames > 0 && info.frames <= static_cast<sf_count_t>(bytes.size()) * 32)
        buffer->samples.reserve(static_cast<std::size_t>(info.frames * info.channels));
    for (;;) {
        sf_count_t got = sf_readf_float(file.get(), chunk.data(), kChunk);
        if (got <= 0)
            break;
        std::transform(chunk.begin(), chunk.begin() + got * info.channels, std::back_inserter(buffer->samples),
                       [](float sample) { return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f)); });
    }
    if (sf_error(file.get()) != SF_ERR_NO_ERROR)
        throw MediaError(fmt::format("sound {} is damaged: {}", name, sf_strerror(file.get())));
    bool knownLength = info.frames > 0 && info.frames != SF_COUNT_MAX;
    if (knownLength && static_cast<sf_count_t>(buffer->Frames()) < info.frames)
        throw MediaError(fmt::format("sound {} is truncated: {} of {} frames", name, buffer->Frames(), info.frames));
    if (buffer->samples.empty())
        throw MediaError(fmt::format("sound {} has no samples", name));
    buffer->samples.shrink_to_fit();
    return buffer;
}

} // namespace mibble::platform
