// A video's sound track decoded whole, for a sound source to play beside the pictures.
#pragma once
#include "engine/ports/Audio.h"

#include <memory>
#include <string>

namespace mibble::platform {

// Float samples, mono or stereo (more channels are mixed down to two). Null when the file has no sound.
std::shared_ptr<engine::SoundBuffer> DecodeSoundTrack(const std::string& path);

} // namespace mibble::platform
