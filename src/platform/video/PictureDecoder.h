// The pictures of one video file in order, decoded and converted to RGBA. Used by one thread at a time.
#pragma once
#include "engine/ports/Display.h"
#include "platform/video/Ffmpeg.h"

#include <optional>
#include <string>

struct SwsContext;

namespace mibble::platform {

class PictureDecoder {
public:
    // Timestamps are rounded to the stream's time base: a picture due a hair after a time is due at it.
    static constexpr double kTimeSlack = 1e-4;

    // Opens the file and decodes its first picture. Throws MediaError on a missing or corrupt file, or one without
    // pictures.
    explicit PictureDecoder(const std::string& path);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    engine::Size FrameSize() const { return {_codec->width, _codec->height}; }
    // What the file says of its length, or zero when it says nothing.
    double Duration() const { return _duration; }
    double FrameSeconds() const { return _frameSeconds; }

    // The next picture, and when it shows in seconds from the first; false after the last.
    // Throws MediaError when the file turns out to be damaged or cut short.
    bool Next(engine::Image& into, double& time);
    // From here on, pictures from the one shown at `seconds` (or a key frame before it).
    void SeekBack(double seconds);

private:
    struct ScalerFree {
        void operator()(SwsContext* context) const;
    };
    bool Decode();
    void Convert(engine::Image& out);

    std::string _path;
    ffmpeg::Format _format;
    ffmpeg::Codec _codec;
    std::optional<ffmpeg::FrameReader> _reader;
    std::unique_ptr<SwsContext, ScalerFree> _scaler;
    ffmpeg::Frame _frame = ffmpeg::NewFrame();
    int _index = -1;
    double _timeBase = 0;
    double _frameSeconds = 0;
    double _start = 0;
    double _duration = 0;
    double _promised = 0; // what the picture stream itself says, when it says
    std::int64_t _firstStamp = 0;
    double _time = 0; // of the picture in _frame
    bool _held = false; // _frame is decoded and not yet handed out
    bool _ended = false;
};

} // namespace mibble::platform
