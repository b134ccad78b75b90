/*
 * Turns one video stream into RGBA pictures with times counted from the first picture. The
 * constructor decodes that picture ahead and holds it, and SeekBack holds the one it lands on, so
 * Next hands out a held picture before decoding another. Decode fills the shared frame and its
 * time, and Convert writes that frame into the caller's image. Reaching the end is remembered
 * until a seek clears it.
 */
#include "platform/video/PictureDecoder.h"

#include "engine/ports/Audio.h"

#include <fmt/format.h>

#include <cmath>

extern "C" {
#include <libswscale/swscale.h>
}

namespace mibble::platform {

using engine::MediaError;

namespace {
// The fast converter skips the last pixels of a row whose width is not a multiple of eight; these flags avoid it.
constexpr int kScaleFlags = SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT;
} // namespace

// Defined here because the header only declares SwsContext and does not include swscale.
void PictureDecoder::ScalerFree::operator()(SwsContext* context) const { sws_freeContext(context); }

PictureDecoder::PictureDecoder(const std::string& path) : _path(path), _format(ffmpeg::OpenFile(path))
{
    _index = av_find_best_stream(_format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (_index < 0)
        throw MediaError(fmt::format("video {} has no pictures", path));
    const AVStream& stream = *_format->streams[_index];
    _timeBase = av_q2d(stream.time_base);
    _codec = ffmpeg::OpenDecoder(stream, path);
    // The reader keeps references to the format and the codec, so both must exist before it is
    // made.
    _reader.emplace(*_format, *_codec, _index, path);
    if (_codec->width <= 0 || _codec->height <= 0)
        throw MediaError(fmt::format("video {} has no picture size", path));
    AVRational rate = stream.avg_frame_rate.num > 0 ? stream.avg_frame_rate : stream.r_frame_rate;
    // The length of a picture is the inverse of the rate: 25/1 gives 0.04 s. Without a known rate,
    // 1/30 s stands in.
    _frameSeconds = rate.num > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 30;
    // While _start is still zero, this leaves the raw stamp of the first picture in _time. A first
    // stamp of 1.4 s becomes _start, and a later one of 1.44 s then shows at 0.04 s.
    if (!Decode())
        throw MediaError(fmt::format("video {} has no pictures", path));
    _held = true;
    _start = _time;
    _time = 0;
    _firstStamp = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
    // Only the stream's own length is kept as a promise to check at the end. The container's
    // length, in units of AV_TIME_BASE, serves for Duration alone.
    if (stream.duration > 0 && stream.duration != AV_NOPTS_VALUE)
        _duration = _promised = static_cast<double>(stream.duration) * _timeBase;
    else if (_format->duration > 0)
        _duration = static_cast<double>(_format->duration) / AV_TIME_BASE;
}

PictureDecoder::~PictureDecoder() = default;

bool PictureDecoder::Next(engine::Image& into, double& time)
{
    if (!_held) {
        if (_ended)
            return false;
        // A failed Decode leaves _time at the last picture, which the check below relies on. At 25
        // pictures a second and 10 s promised, a last picture at 9.96 passes, as 9.96 + 0.06
        // reaches 10; one at 8 does not. As _ended is set first, a call after the throw returns
        // false.
        if (!Decode()) {
            _ended = true;
            // A file cut short still decodes to its cut: the length its picture stream promised tells.
            if (_promised > 0 && _time + 1.5 * _frameSeconds < _promised)
                throw MediaError(fmt::format("video {} is truncated: pictures end at {:.2f} of {:.2f} s", _path, _time, _promised));
            return false;
        }
    }
    _held = false;
    Convert(into);
    time = _time;
    return true;
}

bool PictureDecoder::Decode()
{
    av_frame_unref(_frame.get());
    if (!_reader->Next(*_frame))
        return false;
    auto stamp = _frame->best_effort_timestamp;
    // A picture without a stamp is placed one picture length after the one before it.
    _time = stamp == AV_NOPTS_VALUE ? _time + _frameSeconds : static_cast<double>(stamp) * _timeBase - _start;
    return true;
}

void PictureDecoder::SeekBack(double seconds)
{
    // Goes from seconds since the first picture back to the stream's own ticks, rounding down so
    // as not to aim past the wanted time. With _start at 0.5 and a time base of 1/1024, 2 s gives
    // 2560.
    auto target = static_cast<std::int64_t>(std::floor((std::max(0.0, seconds) + _start) / _timeBase));
    // The second try, from the stream's first stamp, runs only when the first lands too late. Its
    // picture is kept wherever it lands.
    for (auto stamp : {target, _firstStamp}) {
        if (int error = av_seek_frame(_format.get(), _index, stamp, AVSEEK_FLAG_BACKWARD); error < 0)
            throw MediaError(fmt::format("video {} does not seek: {}", _path, ffmpeg::ErrorText(error)));
        // The decoder must forget the old position before Decode, or frames from there could come
        // out first.
        _reader->Restart();
        _ended = false;
        if (!Decode())
            throw MediaError(fmt::format("video {} has no picture after a seek", _path));
        _held = true;
        // Landing after the wanted time means the key frame before it was missed: start over from the top.
        if (_time <= seconds + kTimeSlack)
            return;
    }
}

void PictureDecoder::Convert(engine::Image& out)
{
    const AVFrame& frame = *_frame;
    // The old scaler is given up with release because the call either returns it or frees it and
    // makes another. Taking size and format from the frame lets them change in mid-stream.
    _scaler.reset(sws_getCachedContext(_scaler.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                       frame.width, frame.height, AV_PIX_FMT_RGBA, kScaleFlags, nullptr, nullptr, nullptr));
    if (!_scaler)
        throw MediaError(fmt::format("video {} has pictures we cannot convert", _path));
    out.width = frame.width;
    out.height = frame.height;
    // Four bytes a pixel with no padding between rows: 640 by 360 takes 921600 bytes, 2560 a row.
    // Pixels passed in with enough capacity are reused.
    out.pixels.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 4);
    std::uint8_t* planes[1] = {out.pixels.data()};
    int strides[1] = {frame.width * 4};
    sws_scale(_scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
}

} // namespace mibble::platform
