// A decoded sound and how loud it is over time, shared by every source that plays it.
#pragma once
#include "engine/ports/Audio.h"

#include <memory>
#include <vector>

namespace mibble::engine {

class SoundClip {
public:
    explicit SoundClip(std::shared_ptr<const SoundBuffer> buffer);

    const std::shared_ptr<const SoundBuffer>& Buffer() const { return _buffer; }
    double Length() const { return _buffer->Length(); }
    // From 0 in a pause to 1 at the clip's loudest moment, so a mouth opens as wide for a quiet clip as a loud one.
    float LoudnessAt(double seconds) const;

private:
    std::shared_ptr<const SoundBuffer> _buffer;
    std::vector<float> _envelope; // one value a window
};

} // namespace mibble::engine
