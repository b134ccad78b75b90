/*
 * Wraps FFmpeg's C calls so that handles are owned and failures become MediaError. A file is
 * opened by path or, through MemoryFile, from bytes in memory that FFmpeg reads by way of two
 * callbacks sharing one position. OpenDecoder then makes a decoder for a chosen stream, and
 * FrameReader feeds that stream's packets to it until a frame comes out. After the last packet the
 * decoder is drained, and a seek must be followed by Restart before more frames are asked for.
 */
#include "platform/video/Ffmpeg.h"

#include "engine/ports/Audio.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace mibble::platform::ffmpeg {

using engine::MediaError;

std::string ErrorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

Format OpenFile(const std::string& path)
{
    AVFormatContext* raw = nullptr;
    if (int error = avformat_open_input(&raw, path.c_str(), nullptr, nullptr); error < 0)
        throw MediaError(fmt::format("video {} does not open: {}", path, ErrorText(error)));
    // Owned before the streams are probed, so a throw below closes the file. When the open itself
    // fails, FFmpeg has already freed the context.
    Format format(raw);
    if (int error = avformat_find_stream_info(format.get(), nullptr); error < 0)
        throw MediaError(fmt::format("video {} cannot be read: {}", path, ErrorText(error)));
    return format;
}

MemoryFile::MemoryFile(std::span<const std::uint8_t> bytes, const std::string& name) : _bytes(bytes)
{
    // The buffer must come from av_malloc, because FFmpeg may free it and put another in its
    // place.
    constexpr int kBufferSize = 16384;
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kBufferSize));
    // FFmpeg keeps `this` and hands it to Read and Seek, so the object must stay at one address;
    // the deleted copy operations ensure that. The zero makes the context read-only.
    _io = buffer ? avio_alloc_context(buffer, kBufferSize, 0, this, Read, nullptr, Seek) : nullptr;
    if (!_io) {
        av_free(buffer);
        throw std::bad_alloc();
    }
    AVFormatContext* raw = avformat_alloc_context();
    if (!raw)
        throw std::bad_alloc();
    // With the reader set before the open, FFmpeg takes its data from the callbacks and opens no
    // file called `name`.
    raw->pb = _io;
    // On failure avformat_open_input frees the context, but never our reader.
    if (int error = avformat_open_input(&raw, name.c_str(), nullptr, nullptr); error < 0)
        throw MediaError(fmt::format("{} does not open: {}", name, ErrorText(error)));
    _format.reset(raw);
    if (int error = avformat_find_stream_info(raw, nullptr); error < 0)
        throw MediaError(fmt::format("{} cannot be read: {}", name, ErrorText(error)));
}

MemoryFile::~MemoryFile()
{
    // The context goes first, since it still points at the reader. Closing it leaves a reader
    // supplied by the caller alone, so the buffer and the reader are freed here. The buffer is
    // taken from the reader itself, as it may no longer be the one first allocated.
    _format.reset();
    if (_io) {
        av_freep(&_io->buffer);
        avio_context_free(&_io);
    }
}

// Copies what is left, up to `size`. With 20000 bytes and requests of 16384, the calls give 16384,
// then 3616, then AVERROR_EOF; the end is told by that code, not by a count of zero.
int MemoryFile::Read(void* self, std::uint8_t* into, int size)
{
    auto& file = *static_cast<MemoryFile*>(self);
    auto left = static_cast<std::int64_t>(file._bytes.size()) - file._position;
    if (left <= 0)
        return AVERROR_EOF;
    auto count = static_cast<int>(std::min<std::int64_t>(size, left));
    std::memcpy(into, file._bytes.data() + file._position, static_cast<std::size_t>(count));
    file._position += count;
    return count;
}

// Turns each kind of offset into one from the start. In 1000 bytes, SEEK_END with -100 gives 900.
// AVSEEK_SIZE only asks for the size and moves nothing.
std::int64_t MemoryFile::Seek(void* self, std::int64_t offset, int whence)
{
    auto& file = *static_cast<MemoryFile*>(self);
    auto size = static_cast<std::int64_t>(file._bytes.size());
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE: return size;
    case SEEK_SET: break;
    case SEEK_CUR: offset += file._position; break;
    case SEEK_END: offset += size; break;
    default: return -1;
    }
    // The position just past the last byte is allowed, and the next read there reports the end. A
    // refused seek leaves the old position in place.
    if (offset < 0 || offset > size)
        return -1;
    file._position = offset;
    return offset;
}

Codec OpenDecoder(const AVStream& stream, const std::string& path)
{
    const AVCodec* decoder = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!decoder)
        throw MediaError(fmt::format("video {} is in a format we cannot decode", path));
    Codec codec(avcodec_alloc_context3(decoder));
    if (!codec)
        throw std::bad_alloc();
    if (int error = avcodec_parameters_to_context(codec.get(), stream.codecpar); error < 0)
        throw MediaError(fmt::format("video {}: {}", path, ErrorText(error)));
    // One thread: frames come out in the same order and timing on every machine, and clips are small.
    codec->thread_count = 1;
    // Tells the decoder the unit of the packets' timestamps; it has to be set before the decoder
    // opens.
    codec->pkt_timebase = stream.time_base;
    if (int error = avcodec_open2(codec.get(), decoder, nullptr); error < 0)
        throw MediaError(fmt::format("video {}: the decoder does not open: {}", path, ErrorText(error)));
    return codec;
}

Frame NewFrame()
{
    Frame frame(av_frame_alloc());
    if (!frame)
        throw std::bad_alloc();
    return frame;
}

Packet NewPacket()
{
    Packet packet(av_packet_alloc());
    if (!packet)
        throw std::bad_alloc();
    return packet;
}

// Asks the decoder for a frame first and reads a packet only when it wants more input, since one
// packet may give no frame or several. The frame passed in is reused: receiving drops what it held
// before.
bool FrameReader::Next(AVFrame& into)
{
    for (;;) {
        int received = avcodec_receive_frame(&_codec, &into);
        if (received == 0)
            return true;
        if (received == AVERROR_EOF)
            return false;
        if (received != AVERROR(EAGAIN))
            throw MediaError(fmt::format("video {} is damaged: {}", _path, ErrorText(received)));
        int read = av_read_frame(&_format, _packet.get());
        if (read == AVERROR_EOF) {
            // Frames still sit in the decoder, waiting for pictures that come after them.
            if (!_draining && avcodec_send_packet(&_codec, nullptr) >= 0)
                _draining = true;
            else
                return false;
            continue;
        }
        if (read < 0)
            throw MediaError(fmt::format("video {} is damaged: {}", _path, ErrorText(read)));
        // Packets of other streams count as sent and are dropped. Each packet read holds its own
        // data, so it is released before the result is checked.
        int sent = _packet->stream_index == _index ? avcodec_send_packet(&_codec, _packet.get()) : 0;
        av_packet_unref(_packet.get());
        if (sent < 0 && sent != AVERROR(EAGAIN))
            throw MediaError(fmt::format("video {} is damaged: {}", _path, ErrorText(sent)));
    }
}

void FrameReader::Restart()
{
    // Flushing also lets a drained decoder take packets again, and clearing the flag lets the next
    // end of file drain it once more.
    avcodec_flush_buffers(&_codec);
    _draining = false;
}

} // namespace mibble::platform::ffmpeg
