// Video files: frames by time, and the sound track decoded whole.
#pragma once
#include "engine/ports/Audio.h"
#include "engine/ports/Display.h"

#include <memory>
#include <string>

namespace mibble::engine {

// A stream may open, decode and convert on a thread of its own; its calls are made from one thread, and each waits
// for what it needs, so what they give never depends on how far that thread has got.
class IVideoStream {
public:
    virtual ~IVideoStream() = default;
    // From the first frame to the end of the last one.
    virtual double Duration() const = 0;
    // Moves to the frame shown at `seconds` (decoding forward, or seeking back) and writes it into `out` when it
    // is not the frame written last; returns whether it wrote. Past the end the last frame stays. May take the
    // pixels `out` held. Throws MediaError when the file does not open or turns out to be damaged or cut short.
    virtual bool FrameAt(double seconds, Image& out) = 0;
    // The sound track, or null when the file has none. Throws MediaError when it is damaged.
    virtual std::shared_ptr<const SoundBuffer> Sound() const = 0;
};

class IVideo {
public:
    virtual ~IVideo() = default;
    // A file found missing, corrupt or truncated, or one without a picture, throws MediaError here or from the
    // stream's first frame.
    virtual std::unique_ptr<IVideoStream> Open(const std::string& path) = 0;
};

} // namespace mibble::engine
