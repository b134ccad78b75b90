#include "platform/video/FfmpegVideo.h"

#include "platform/video/Ffmpeg.h"
#include "platform/video/SoundTrack.h"

#include <fmt/format.h>

#include <cmath>

extern "C" {
#include <libswscale/swscale.h>
}

namespace mibble::platform {

using engine::Image;
using engine::MediaError;

namespace {

struct ScalerFree {
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};

// A decoded picture and when it shows, in seconds from the first picture.
struct Picture {
    ffmpeg::Frame frame = ffmpeg::NewFrame();
    double time = 0;
    std::uint64_t serial = 0;
};

// The fast converter skips the last pixels of a row whose width is not a multiple of eight; these flags avoid it.
constexpr int kScaleFlags = SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT;

// Timestamps are rounded to the stream's time base; a frame due a hair after `seconds` is due at it.
constexpr double kTimeSlack = 1e-4;

class FfmpegStream final : public engine::IVideoStream {
public:
    explicit FfmpegStream(const std::string& path) : _path(path), _format(ffmpeg::OpenFile(path))
    {
        _index = av_find_best_stream(_format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (_index < 0)
            throw MediaError(fmt::format("video {} has no pictures", path));
        const AVStream& stream = *_format->streams[_index];
        _timeBase = av_q2d(stream.time_base);
        _codec = ffmpeg::OpenDecoder(stream, path);
        _reader.emplace(*_format, *_codec, _index, path);
        if (_codec->width <= 0 || _codec->height <= 0)
            throw MediaError(fmt::format("video {} has no picture size", path));
        AVRational rate = stream.avg_frame_rate.num > 0 ? stream.avg_frame_rate : stream.r_frame_rate;
        _frameSeconds = rate.num > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 30;
        if (!Decode(_current))
            throw MediaError(fmt::format("video {} has no pictures", path));
        _start = _current.time;
        _firstStamp = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
        _current.time = 0;
        if (stream.duration > 0 && stream.duration != AV_NOPTS_VALUE)
            _duration = _promised = static_cast<double>(stream.duration) * _timeBase;
        else if (_format->duration > 0)
            _duration = static_cast<double>(_format->duration) / AV_TIME_BASE;
        _sound = DecodeSoundTrack(path);
    }

    engine::Size FrameSize() const override { return {_codec->width, _codec->height}; }
    double Duration() const override { return std::max(_duration, _current.time + _frameSeconds); }
    std::shared_ptr<const engine::SoundBuffer> Sound() const override { return _sound; }

    bool FrameAt(double seconds, Image& out) override
    {
        if (seconds + kTimeSlack < _current.time)
            SeekBack(seconds);
        while (Peek() && _next.time <= seconds + kTimeSlack) {
            std::swap(_current, _next);
            _hasNext = false;
        }
        if (_current.serial == _written)
            return false;
        Convert(*_current.frame, out);
        _written = _current.serial;
        return true;
    }

private:
    bool Decode(Picture& into)
    {
        av_frame_unref(into.frame.get());
        if (!_reader->Next(*into.frame))
            return false;
        auto stamp = into.frame->best_effort_timestamp;
        into.time = stamp == AV_NOPTS_VALUE ? _current.time + _frameSeconds : static_cast<double>(stamp) * _timeBase - _start;
        into.serial = ++_serials;
        return true;
    }

    bool Peek()
    {
        if (_hasNext || _ended)
            return _hasNext;
        _hasNext = Decode(_next);
        if (!_hasNext) {
            _ended = true;
            // A file cut short still decodes to its cut: the length its picture stream promised tells.
            if (_promised > 0 && _current.time + 1.5 * _frameSeconds < _promised)
                throw MediaError(fmt::format("video {} is truncated: pictures end at {:.2f} of {:.2f} s", _path, _current.time, _promised));
        }
        return _hasNext;
    }

    void SeekBack(double seconds)
    {
        auto target = static_cast<std::int64_t>(std::floor((std::max(0.0, seconds) + _start) / _timeBase));
        for (auto stamp : {target, _firstStamp}) {
            if (int error = av_seek_frame(_format.get(), _index, stamp, AVSEEK_FLAG_BACKWARD); error < 0)
                throw MediaError(fmt::format("video {} does not seek: {}", _path, ffmpeg::ErrorText(error)));
            _reader->Restart();
            _hasNext = _ended = false;
            if (!Decode(_current))
                throw MediaError(fmt::format("video {} has no picture after a seek", _path));
            // Landing after the wanted time means the key frame before it was missed: start over from the top.
            if (_current.time <= seconds + kTimeSlack)
                return;
        }
    }

    void Convert(const AVFrame& frame, Image& out)
    {
        _scaler.reset(sws_getCachedContext(_scaler.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                           frame.width, frame.height, AV_PIX_FMT_RGBA, kScaleFlags, nullptr, nullptr, nullptr));
        if (!_scaler)
            throw MediaError(fmt::format("video {} has pictures we cannot convert", _path));
        out.width = frame.width;
        out.height = frame.height;
        out.pixels.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 4);
        std::uint8_t* planes[1] = {out.pixels.data()};
        int strides[1] = {frame.width * 4};
        sws_scale(_scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    }

    std::string _path;
    ffmpeg::Format _format;
    ffmpeg::Codec _codec;
    std::optional<ffmpeg::FrameReader> _reader;
    std::unique_ptr<SwsContext, ScalerFree> _scaler;
    int _index = -1;
    double _timeBase = 0;
    double _frameSeconds = 0;
    double _start = 0;
    double _duration = 0;
    double _promised = 0; // what the picture stream itself says, when it says
    std::int64_t _firstStamp = 0;
    Picture _current, _next;
    bool _hasNext = false, _ended = false;
    std::uint64_t _serials = 0, _written = 0;
    std::shared_ptr<const engine::SoundBuffer> _sound;
};

} // namespace

std::unique_ptr<engine::IVideoStream> FfmpegVideo::Open(const std::string& path) { return std::make_unique<FfmpegStream>(path); }

} // namespace mibble::platform
