// A decoded sound, shared by every source that plays it.
#pragma once
#include "engine/ports/Audio.h"

#include <memory>

namespace mibble::engine {

class SoundClip {
public:
    explicit SoundClip(std::shared_ptr<const SoundBuffer> buffer);

    const std::shared_ptr<const SoundBuffer>& Buffer() const { return _buffer; }
    double Length() const { return _buffer->Length(); }

private:
    std::shared_ptr<const SoundBuffer> _buffer;
};

} // namespace mibble::engine
