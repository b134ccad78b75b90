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
    virtual double Duration() const = 0;
    // The frame shown at `seconds`, decoding forward (or seeking back) as needed. False past the end.
    virtual bool FrameAt(double seconds, Image& out) = 0;
    // The sound track, or null when the file has none.
    virtual std::shared_ptr<SoundBuffer> Sound() = 0;
};

class IVideo {
public:
    virtual ~IVideo() = default;
    // Throws on a missing, corrupt or truncated file.
    virtual std::unique_ptr<IVideoStream> Open(const std::string& path) = 0;
};

} // namespace mibble::engine
