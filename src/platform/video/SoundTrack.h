// A video's sound track decoded whole, for a sound source to play beside the pictures.
#pragma once
#include "engine/ports/Audio.h"

#include <memory>
#include <stop_token>
#include <string>

namespace mibble::platform {

// Sixteen-bit samples, mono or stereo (more channels are mixed down to two). Null when the file has no sound, or
// when stopped before the end.
std::shared_ptr<engine::SoundBuffer> DecodeSoundTrack(const std::string& path, const std::stop_token& stop = {});
// The same for a sound file in memory. Throws MediaError when it holds no sound.
std::shared_ptr<engine::SoundBuffer> DecodeSoundTrack(std::span<const std::uint8_t> bytes, const std::string& name);

} // namespace mibble::platform
