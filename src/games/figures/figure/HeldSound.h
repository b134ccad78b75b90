// Gives back a sound source a stage holds, once: the handle is emptied, so a later release of it does nothing.
#pragma once
#include "services/audio/IAudioService.h"

#include <utility>

namespace mibble::games::figures {

inline void ReleaseHeld(services::audio::IAudioService& audio, services::audio::SourceHandle& source)
{
    if (auto held = std::exchange(source, {}))
        audio.ReleaseSource(held);
}

} // namespace mibble::games::figures
