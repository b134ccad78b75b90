// Video files: frames by time, and the sound track decoded whole.
#pragma once
#include "engine/ports/Audio.h"
#include "engine/ports/Display.h"

#include <memory>
#include <string>

namespace mibble::engine {

class IVideoStream {
public:
    virtual ~IVideoStream() = default;
    virtual Size FrameSize() const = 0;
    // From the first frame to the end of the last one.
    virtual double Duration() const = 0;
    // Moves to the frame shown at `seconds` (decoding forward, or seeking back) and writes it into `out` when it
    // is not the frame written last; returns whether it wrote. Past the end the last frame stays.
    // Throws MediaError when the file turns out to be damaged.
    virtual bool FrameAt(double seconds, Image& out) = 0;
    // The sound track, or null when the file has none.
    virtual std::shared_ptr<const SoundBuffer> Sound() const = 0;
};

class IVideo {
public:
    virtual ~IVideo() = default;
    // Throws MediaError on a missing, corrupt or truncated file, or one without a picture.
    virtual std::unique_ptr<IVideoStream> Open(const std::string& path) = 0;
};

} // namespace mibble::engine
