/*
 * Refuses a null buffer up front, so that Length may read it without a check.
 */
#include "engine/audio/SoundClip.h"

#include <stdexcept>

namespace mibble::engine {

SoundClip::SoundClip(std::shared_ptr<const SoundBuffer> buffer) : _buffer(std::move(buffer))
{
    if (!_buffer)
        throw std::invalid_argument("a sound clip needs a buffer");
}

} // namespace mibble::engine
