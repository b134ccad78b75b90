// The FFmpeg pieces the video and its sound track share: owning handles, opening a file, opening a decoder.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace mibble::platform::ffmpeg {

struct FormatCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecCloser {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFree {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFree {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
using Format = std::unique_ptr<AVFormatContext, FormatCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecCloser>;
using Frame = std::unique_ptr<AVFrame, FrameFree>;
using Packet = std::unique_ptr<AVPacket, PacketFree>;

std::string ErrorText(int code);
// Throws MediaError naming the file when it does not open or its streams cannot be read.
Format OpenFile(const std::string& path);
Codec OpenDecoder(const AVStream& stream, const std::string& path);

// A file held in memory, read through FFmpeg. The bytes must outlive it.
class MemoryFile {
public:
    MemoryFile(std::span<const std::uint8_t> bytes, const std::string& name);
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    AVFormatContext& Get() { return *_format; }

private:
    static int Read(void* self, std::uint8_t* into, int size);
    static std::int64_t Seek(void* self, std::int64_t offset, int whence);

    std::span<const std::uint8_t> _bytes;
    std::int64_t _position = 0;
    AVIOContext* _io = nullptr;
    Format _format;
};
Frame NewFrame();
Packet NewPacket();

// Pulls decoded frames of one stream, flushing the decoder at the end of the file so its last frames come out.
class FrameReader {
public:
    FrameReader(AVFormatContext& format, AVCodecContext& codec, int streamIndex, std::string path)
        : _format(format), _codec(codec), _index(streamIndex), _path(std::move(path))
    {
    }
    // False at the end. Throws MediaError on a damaged file.
    bool Next(AVFrame& into);
    // After a seek: what the decoder held belongs to the old position.
    void Restart();

private:
    AVFormatContext& _format;
    AVCodecContext& _codec;
    int _index;
    std::string _path;
    Packet _packet = NewPacket();
    bool _draining = false;
};

} // namespace mibble::platform::ffmpeg
