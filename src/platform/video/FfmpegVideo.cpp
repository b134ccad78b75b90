#include "platform/video/FfmpegVideo.h"

#include "platform/video/PictureDecoder.h"
#include "platform/video/SoundTrack.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <malloc.h>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace mibble::platform {

using engine::Image;

namespace {

// Converted pictures waiting their turn: enough to ride out a slow one, few enough to keep the memory down.
constexpr std::size_t kAhead = 2;

struct Shot {
    Image image;
    double time = 0;
};

// Opens, decodes and converts on a thread of its own, a few pictures ahead of the one shown, so the frame thread only
// takes the picture due. Which picture that is never depends on how far ahead the thread has got: a picture is taken only
// once the one after it, or the end, is known, and the frame thread waits for that when it must.
class FfmpegStream final : public engine::IVideoStream {
public:
    explicit FfmpegStream(const std::string& path) : _path(path), _thread([this](std::stop_token stop) { Run(stop); }) {}

    double Duration() const override
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _opened; });
        return std::max(_length, _shownTime + _frameSeconds);
    }

    std::shared_ptr<const engine::SoundBuffer> Sound() const override
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _soundDone || _openFailure; });
        if (_openFailure || _soundFailure)
            std::rethrow_exception(_openFailure ? _openFailure : _soundFailure);
        return _sound;
    }

    bool FrameAt(double seconds, Image& out) override
    {
        // Before the first picture, the first shows.
        seconds = std::max(seconds, 0.0);
        std::unique_lock lock(_mutex);
        if (seconds + PictureDecoder::kTimeSlack < _shownTime) {
            for (auto& shot : _ready)
                _spare.push_back(std::move(shot.image.pixels));
            _ready.clear();
            _end = false;
            _failure = nullptr;
            _seekTo = seconds;
            ++_generation;
            _changed.notify_all();
        }
        std::optional<Shot> due;
        for (;;) {
            // A seek lands on the picture due or one before it, so the first picture after one is always taken.
            while (!_ready.empty() && _ready.front().time <= seconds + PictureDecoder::kTimeSlack) {
                if (due)
                    _spare.push_back(std::move(due->image.pixels));
                due = std::move(_ready.front());
                _ready.pop_front();
                _changed.notify_all();
            }
            if (!_ready.empty() || _end)
                break;
            if (_openFailure || _failure)
                std::rethrow_exception(_openFailure ? _openFailure : _failure);
            _changed.wait(lock);
        }
        if (!due)
            return false;
        _shownTime = due->time;
        // The caller's old pixels become the thread's next canvas: no picture is copied or allocated anew.
        _spare.push_back(std::move(out.pixels));
        out = std::move(due->image);
        return true;
    }

private:
    void Run(const std::stop_token& stop)
    {
        // The first picture before the sound track: the player shows it at once, and plays the sound later.
        if (Open() && Step(stop)) {
            DecodeSound(stop);
            while (Step(stop)) {
            }
        }
        // The decoder's memory came from this thread's own heap, which keeps what is freed unless told to give it back.
        _decoder.reset();
        malloc_trim(0);
    }

    bool Open()
    {
        try {
            _decoder.emplace(_path);
        } catch (...) {
            std::lock_guard lock(_mutex);
            _openFailure = std::current_exception();
            _opened = true;
            _changed.notify_all();
            return false;
        }
        std::lock_guard lock(_mutex);
        _length = _decoder->Duration();
        _frameSeconds = _decoder->FrameSeconds();
        _opened = true;
        _changed.notify_all();
        return true;
    }

    // Makes one picture when there is room for it, after a seek when one was asked for. False when stopped.
    bool Step(const std::stop_token& stop)
    {
        std::optional<double> seekTo;
        std::uint64_t generation = 0;
        Image image;
        {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, stop, [this] { return _seekTo || (!_end && !_failure && _ready.size() < kAhead); });
            if (stop.stop_requested())
                return false;
            seekTo = std::exchange(_seekTo, std::nullopt);
            generation = _generation;
            if (!_spare.empty()) {
                image.pixels = std::move(_spare.back());
                _spare.pop_back();
            }
        }
        double time = 0;
        bool made = false;
        std::exception_ptr failure;
        try {
            if (seekTo)
                _decoder->SeekBack(*seekTo);
            made = _decoder->Next(image, time);
        } catch (...) {
            failure = std::current_exception();
        }
        std::lock_guard lock(_mutex);
        if (generation != _generation) {
            // A seek came while this picture was made: it belongs to the old position.
            _spare.push_back(std::move(image.pixels));
            return true;
        }
        if (failure)
            _failure = failure;
        else if (made)
            _ready.push_back({std::move(image), time});
        else
            _end = true;
        _changed.notify_all();
        return true;
    }

    void DecodeSound(const std::stop_token& stop)
    {
        std::shared_ptr<const engine::SoundBuffer> sound;
        std::exception_ptr failure;
        try {
            sound = DecodeSoundTrack(_path, stop);
        } catch (...) {
            failure = std::current_exception();
        }
        std::lock_guard lock(_mutex);
        _sound = std::move(sound);
        _soundFailure = failure;
        _soundDone = true;
        _changed.notify_all();
    }

    const std::string _path;
    std::optional<PictureDecoder> _decoder; // the thread's alone

    // The frame thread's alone.
    double _shownTime = 0;

    // Shared, under the lock.
    mutable std::mutex _mutex;
    mutable std::condition_variable_any _changed;
    bool _opened = false;
    std::exception_ptr _openFailure; // ends the thread: no seek brings the stream back
    double _length = 0;
    double _frameSeconds = 0;
    std::deque<Shot> _ready;
    std::vector<std::vector<std::uint8_t>> _spare;
    std::optional<double> _seekTo;
    std::uint64_t _generation = 0;
    bool _end = false;
    std::exception_ptr _failure;
    bool _soundDone = false;
    std::shared_ptr<const engine::SoundBuffer> _sound;
    std::exception_ptr _soundFailure;

    // Last, so it stops and joins before anything it uses goes.
    std::jthread _thread;
};

} // namespace

std::unique_ptr<engine::IVideoStream> FfmpegVideo::Open(const std::string& path) { return std::make_unique<FfmpegStream>(path); }

} // namespace mibble::platform
